// What every family of actions is built from.
import type { AppState, StoreDeps } from './types';

/** An update: a partial state merged over the current one, or the current state itself. */
type StateUpdate = AppState | Partial<AppState>;

export interface ActionContext {
  set(update: StateUpdate | ((state: AppState) => StateUpdate)): void;
  get(): AppState;
  deps: StoreDeps;
  /**
   * Raised whenever another document replaces the project (new or loaded), so that a save that
   * finishes later can tell whether the file it wrote still belongs to the open project.
   */
  documentGeneration: { current: number };
}
