import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { core } from './core';

function BareRoot() {
  return <main data-core-ready={core.defaultLocale} />;
}

const container = document.getElementById('root');
if (container) {
  createRoot(container).render(
    <StrictMode>
      <BareRoot />
    </StrictMode>,
  );
}
