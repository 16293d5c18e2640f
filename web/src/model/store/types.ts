// The shape of the application store: its data, its actions and what it needs from outside.
import type {
  AnalysisResult,
  ChainHeader,
  ChainRow,
  LocaleId,
  Project,
  ProjectFileContent,
  QuorvelCore,
  Specification,
  ToleranceChain,
} from '../../core';
import type { SaveOutcome } from '../project-file/flows';
import type { FieldPlace, UnreadableText } from '../unreadable-texts';

export type { Project, ToleranceChain, SaveOutcome };

export type ActiveView = 'explorer' | 'help';

/** The two panel flags as they were when the help view was entered. */
export interface LayoutMemory {
  sidebarVisible: boolean;
  previewOpen: boolean;
}

export interface AppData {
  project: Project;
  /** Texts of the project's number fields that read as no number; see unreadable-texts. */
  unreadableTexts: readonly UnreadableText[];
  activeChainId: string;
  locale: LocaleId;
  /** Target of Save: a path on the desktop, the last download's file name in a browser. */
  projectFilePath: string | undefined;
  isDirty: boolean;
  header: ChainHeader;
  specification: Specification;
  chainRows: ChainRow[];
  activeView: ActiveView;
  activeHelpTopic: string;
  layoutBeforeHelp: LayoutMemory | undefined;
  sidebarVisible: boolean;
  previewOpen: boolean;
  bottomPanelOpen: boolean;
  headerDialogOpen: boolean;
  projectSettingsOpen: boolean;
  layoutResetNonce: number;
  analysis: AnalysisResult;
}

export interface RowActions {
  setHeader(patch: Partial<ChainHeader>): void;
  setSpecification(patch: Partial<Specification>): void;
  updateChainRow(rowId: string, patch: Partial<ChainRow>): void;
  addChainRow(): void;
  removeChainRow(rowId: string): void;
  reorderChainRows(fromIndex: number, toIndex: number): void;
  /**
   * Keeps the text typed into a number field of the active chain that reads as no number, or
   * forgets it (undefined). Called after the field's value was written: a text is kept only
   * while its field holds no value.
   */
  setUnreadableText(place: FieldPlace, text: string | undefined): void;
}

export interface ViewActions {
  setActiveView(view: ActiveView): void;
  setActiveHelpTopic(topicId: string): void;
  setLocale(locale: LocaleId): void;
  toggleSidebar(): void;
  setSidebarVisible(visible: boolean): void;
  togglePreview(): void;
  setPreviewOpen(open: boolean): void;
  toggleBottomPanel(): void;
  setBottomPanelOpen(open: boolean): void;
  setHeaderDialogOpen(open: boolean): void;
  setProjectSettingsOpen(open: boolean): void;
  resetLayout(): void;
}

export interface ProjectActions {
  setProjectName(name: string): void;
  selectChain(chainId: string): void;
  addToleranceChain(): void;
  removeToleranceChain(chainId: string): void;
  newProject(name: string): void;
  /** `unreadableTexts`: the texts the file held in the project's number fields. */
  loadProject(path: string | undefined | null, project: Project, unreadableTexts?: readonly UnreadableText[]): void;
  recompute(): void;
}

export interface SaveActions {
  saveProject(): Promise<SaveOutcome>;
  saveProjectAs(): Promise<SaveOutcome>;
}

export type AppActions = RowActions & ViewActions & ProjectActions & SaveActions;
export type AppState = AppData & AppActions;

/** The fields kept in web storage, in the order they are written. */
export interface PersistedAppState {
  project: Project;
  /** Beside the project, never in its file; a stored state without them restores none. */
  unreadableTexts: readonly UnreadableText[];
  /** The project holds edits never saved to a file; a stored state without it counts as saved. */
  isDirty: boolean;
  activeChainId: string;
  locale: LocaleId;
  projectFilePath: string | null;
  previewOpen: boolean;
  sidebarVisible: boolean;
  bottomPanelOpen: boolean;
  activeView: ActiveView;
  activeHelpTopic: string;
}

/** What the store needs from the core module's data model and engine. */
export type StoreCore = Pick<
  QuorvelCore,
  | 'analyzeChain'
  | 'createUntitledProject'
  | 'createProject'
  | 'createChain'
  | 'normalizeChainRow'
  | 'normalizeProject'
  | 'chainWorkingCopy'
>;

/** The project-file operations behind Save and Save As: the project with its unreadable texts. */
export interface StoreFiles {
  saveProjectFile(path: string | undefined, content: ProjectFileContent, locale: LocaleId): Promise<SaveOutcome>;
  saveProjectFileAs(content: ProjectFileContent, locale: LocaleId): Promise<SaveOutcome>;
}

/** Everything a store is built from; tests replace any of it. */
export interface StoreDeps {
  core: StoreCore;
  files: StoreFiles;
  /** The current time as ISO 8601 UTC text. */
  now: () => string;
}
