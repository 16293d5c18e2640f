// The data model and the project file as the page sees them. Functions that need the current
// time take an ISO 8601 time stamp as an optional last argument (`now`) and otherwise read the
// clock. Functions that take a record throw a TypeError when it is not an object; the
// normalisers and parseProjectFile throw a TypeError carrying the failure's own message.

import type { ChainHeader, ChainRow, ChainWorkingCopy, LocaleId, NumberOrNA, Specification } from './engine';

export interface ToleranceChain {
  id: string;
  header: ChainHeader;
  specification: Specification;
  chainRows: ChainRow[];
}

export interface Project {
  version: number;
  projectName: string;
  createdAt: string;
  updatedAt: string;
  chains: ToleranceChain[];
}

/**
 * A text typed into a number field that reads as no number; the field itself holds no value.
 * `rowId` for a row's field, absent for one of the specification.
 */
export interface FieldText {
  chainId: string;
  rowId?: string;
  field: string;
  text: string;
}

/** What a project file holds: the project, and the texts of its number fields (see FieldText). */
export interface ProjectFileContent {
  project: Project;
  unreadableTexts: readonly FieldText[];
}

export type ProjectFileDialogMode = 'open' | 'save' | 'save-as';

export interface ProjectFileFilter {
  name: string;
  extensions: string[];
}

export interface ProjectFileDialogOptions {
  title: string;
  filters: ProjectFileFilter[];
}

/** How large a project may be; the reader, the writer and the restore from web storage share it. */
export interface ProjectFileLimits {
  /** Bytes of UTF-8 in a project file. */
  maxBytes: number;
  /** JSON values (texts, numbers, lists, objects...) in a project file's text. */
  maxValues: number;
  maxChains: number;
  /** Rows in all the chains of a project together. */
  maxRows: number;
}

export type ProjectLimitName = 'bytes' | 'values' | 'chains' | 'rows';

/**
 * What a TypeError of the model carries when a project or a text is beyond a limit: which one,
 * how much it holds (absent when only "more than `maximum`" is known, as when the reader stops at
 * the first row too many) and the limit.
 */
export interface ProjectLimitExcess {
  limit: ProjectLimitName;
  count?: number;
  maximum: number;
}

export type ProjectFileFaultName = 'notJson' | 'tooDeep' | 'notProject' | 'chainNotObject' | 'rowNotObject';

/**
 * What a TypeError of parseProjectFile carries for a text that holds no project: why, and where,
 * counted from 1 (0 where it does not apply): the line and column of a text that is not JSON, the
 * chain and the row within it that is not an object. `maximum` is the deepest nesting read.
 */
export interface ProjectFileFault {
  fault: ProjectFileFaultName;
  line: number;
  column: number;
  chain: number;
  row: number;
  maximum: number;
}

export interface ModelExports {
  /** Frozen: copy it before changing anything. */
  readonly defaultSpecification: Readonly<Specification>;
  /** ".quorvel.json" */
  readonly projectFileExtension: string;
  /** Frozen. */
  readonly projectFileLimits: Readonly<ProjectFileLimits>;
  newId(): string;
  defaultChainHeader(interfaceId?: string, now?: string): ChainHeader;
  seedChainRows(locale?: LocaleId | string): ChainRow[];
  createChain(interfaceId?: string, seed?: boolean, locale?: LocaleId | string, now?: string): ToleranceChain;
  createProject(name: string, seed?: boolean, locale?: LocaleId | string, now?: string): Project;
  createUntitledProject(seed?: boolean, locale?: LocaleId | string, now?: string): Project;
  formatChainLabel(chain: Pick<ToleranceChain, 'header'>, locale?: LocaleId | string): string;
  chainWorkingCopy(chain: ToleranceChain): ChainWorkingCopy;
  /** The copy goes into the chain of that id, else the first; a project without chains comes back unchanged. */
  commitWorkingCopy(project: Project, chainId: string, copy: ChainWorkingCopy, now?: string): Project;
  toLimitValue(value: unknown): NumberOrNA;
  normalizeChainHeader(header: unknown, now?: string): ChainHeader;
  /** Throws when the row is not an object. */
  normalizeChainRow(row: unknown): ChainRow;
  /** Throws when the chain or one of its rows is not an object. */
  normalizeChain(chain: unknown, now?: string): ToleranceChain;
  /**
   * Every chain through normalizeChain; a chain whose id an earlier one already has gets a new
   * id. Throws when the list is not one, or a chain or one of its rows is not an object, and with
   * `projectLimit` for more chains or rows than `projectFileLimits` allows.
   */
  normalizeChains(chains: unknown[], now?: string): ToleranceChain[];
  /**
   * A project record read as a file's project is: its own fields by the rules of
   * parseProjectFile (a number or flag where a text belongs becomes its text) and its chains
   * through normalizeChains, which may throw as there.
   */
  normalizeProject(project: unknown, now?: string): Project;
  /**
   * The project of a file's text, or of its bytes as UTF-8 (read as TextDecoder decodes them, a
   * byte-order mark skipped). Every field of the result has its own type (see
   * core/model/normalize.hpp). Throws for a text beyond `projectFileLimits` an error carrying
   * `projectLimit`, and for any other text that holds no project one carrying `projectFileFault`.
   */
  parseProjectFile(text: string | Uint8Array, now?: string): Project;
  /**
   * JSON.stringify(the project as parseProjectFile would read it back, with version 6 and
   * updatedAt = now, null, 2): the same text whatever the project's history. Throws with
   * `projectLimit`, before any text is returned, for a project the reader would refuse.
   */
  serializeProject(project: Project, now?: string): string;
  /**
   * parseProjectFile's project with every number field that the project shows and that holds a
   * value reading as no number (a text, a number beyond the doubles, a flag) left empty, and
   * those values as texts, in the order of the file.
   */
  readProjectFile(text: string | Uint8Array, now?: string): ProjectFileContent;
  /**
   * serializeProject's text with each of the texts in its field, where the project shows that
   * field and leaves it empty, and the text reads back as the same text: not one that spells a
   * number, nor a limit's "NA". readProjectFile reads the text back to the same content.
   */
  writeProjectFile(content: ProjectFileContent, now?: string): string;
  defaultProjectFileName(project: Project, locale?: LocaleId | string): string;
  projectFileDialogOptions(locale: LocaleId | string, mode: ProjectFileDialogMode): ProjectFileDialogOptions;
}
