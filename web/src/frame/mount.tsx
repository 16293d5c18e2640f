import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { appStoreStart, useAppStore } from '../model/store';
import { TooltipProvider } from '../ui';
import { AppRoot } from './app-root';
import { limitUndoToFocusedField } from './focused-field-undo';
import { ThemeController } from './theme/theme-controller';
import { syncTitleAfterHydration } from './window-title';

/**
 * Starts the page once the store exists: the title for the restored language first, the limit on
 * the browser's undo, then the theme controller around the tooltip context around the
 * application root.
 */
export function mountApplication(container: HTMLElement): void {
  syncTitleAfterHydration(appStoreStart, () => useAppStore.getState().locale);
  limitUndoToFocusedField(document);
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
