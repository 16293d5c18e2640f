import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { core } from './core';
import { useAppStore } from './model/store';
import { appVersion, productConfig } from './platform';

// A bare root until the application frame is mounted here.
function BareRoot() {
  const locale = useAppStore((state) => state.locale);
  return (
    <main data-core-ready={core.defaultLocale} lang={locale}>
      {productConfig.productName} {appVersion}
    </main>
  );
}

const container = document.getElementById('root');
if (container) {
  createRoot(container).render(
    <StrictMode>
      <BareRoot />
    </StrictMode>,
  );
}
