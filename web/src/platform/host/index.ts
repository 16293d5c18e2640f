// Typed page-side bindings of the desktop host. This folder is the only page code that knows
// command keys.
export { invoke } from './invoke';
export type { CloseRequest, HostBridge, InvokeOptions } from './bridge';
export * as dialog from './dialog';
export * as fs from './fs';
export * as opener from './opener';
export * as window from './window';
export { httpGetJson } from './http';
export type { FileFilter, MessageKind, OpenDialogOptions, SaveDialogOptions } from './dialog';
