// The two paths through which the working copy changes: an edit of the active chain, and a
// switch to another chain.
import type { ChainWorkingCopy } from '../../core';
import { copyKeepingTexts, keepStanding, type UnreadableText } from '../unreadable-texts';
import type { AppData, Project, StoreDeps, ToleranceChain } from './types';

export function workingCopyOf(state: AppData): ChainWorkingCopy {
  return { header: state.header, specification: state.specification, chainRows: state.chainRows };
}

/**
 * The project with the copy written into the chain `chainId` (the first chain when none has
 * that id) and `updatedAt` = now. Written here rather than through the core so that every other
 * chain keeps its object identity and an edit does not copy the whole project across the
 * module boundary. A project without chains comes back as it is.
 */
export function commitWorkingCopy(
  project: Project,
  chainId: string,
  copy: ChainWorkingCopy,
  now: string,
): Project {
  if (project.chains.length === 0) return project;
  const found = project.chains.findIndex((chain) => chain.id === chainId);
  const index = found < 0 ? 0 : found;
  const chains = project.chains.slice();
  chains[index] = {
    ...(chains[index] as ToleranceChain),
    header: copy.header,
    specification: copy.specification,
    chainRows: copy.chainRows,
  };
  return { ...project, updatedAt: now, chains };
}

/**
 * The state change of an edit: one part of the working copy replaced, committed, analysed; the
 * chain's unreadable texts that the edit overtook (a value typed, a row removed, a type or mode
 * changed) are forgotten.
 */
export function editWorkingCopy(
  state: AppData,
  part: Partial<ChainWorkingCopy>,
  deps: StoreDeps,
): Partial<AppData> {
  const copy: ChainWorkingCopy = { ...workingCopyOf(state), ...part };
  return {
    ...part,
    project: commitWorkingCopy(state.project, state.activeChainId, copy, deps.now()),
    isDirty: true,
    analysis: deps.core.analyzeChain(copy),
    unreadableTexts: keepStanding(state.unreadableTexts, state.activeChainId, copy),
  };
}

/**
 * The working copy of a chain that the core has just normalised (a restored or opened project):
 * its parts as they are. Normalising a row twice changes nothing, and this way a long chain
 * does not cross into the module and back once more at start.
 */
export function normalizedChainCopy(chain: ToleranceChain): ChainWorkingCopy {
  return { header: chain.header, specification: chain.specification, chainRows: chain.chainRows };
}

/**
 * The working copy of a chain of the project, with the fields of its standing unreadable texts
 * kept empty: the copy completes an empty Cp or target with its default.
 */
export function chainCopyKeepingTexts(chain: ToleranceChain, texts: readonly UnreadableText[], deps: StoreDeps): ChainWorkingCopy {
  return copyKeepingTexts(deps.core.chainWorkingCopy(chain), chain.id, chain, texts);
}

/**
 * The state change that makes `chain` (a chain of `project`) the active one; `copy` is its
 * working copy, to pass when it is known without the core.
 */
export function activeChainState(
  project: Project,
  chain: ToleranceChain,
  deps: StoreDeps,
  extra: Partial<AppData> = {},
  copy: ChainWorkingCopy = deps.core.chainWorkingCopy(chain),
): Partial<AppData> {
  return {
    project,
    activeChainId: chain.id,
    header: copy.header,
    specification: copy.specification,
    chainRows: copy.chainRows,
    analysis: deps.core.analyzeChain(copy),
    ...extra,
  };
}
