import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { appStoreStart, useAppStore } from '../model/store';
import { TooltipProvider } from '../ui';
import { AppRoot } from './app-root';
import { ThemeController } from './theme/theme-controller';
import { syncTitleAfterHydration } from './window-title';

/**
 * Starts the page once the store exists: the title for the restored language first, then the
 * theme controller around the tooltip context around the application root.
 */
export function mountApplication(container: HTMLElement): void {
  syncTitleAfterHydration(appStoreStart, () => useAppStore.getState().locale);
  createRoot(container).render(
    <StrictMode>
      <ThemeController>
        <TooltipProvider>
          <AppRoot />
        </TooltipProvider>
      </ThemeController>
    </StrictMode>,
  );
}
