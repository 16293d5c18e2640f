// Actions on the project as a whole: its name, its chains, replacing it, and the analysis.
import { standingTexts, textsOfChains } from '../unreadable-texts';
import type { ActionContext } from './context';
import { activeChainState, chainCopyKeepingTexts, commitWorkingCopy, workingCopyOf } from './working-copy';
import type { AppData, ProjectActions } from './types';

/** The project with the working copy written back into its active chain. */
function committedProject(s: AppData, now: string) {
  return commitWorkingCopy(s.project, s.activeChainId, workingCopyOf(s), now);
}

export function createProjectActions(ctx: ActionContext): ProjectActions {
  const { set, deps } = ctx;
  return {
    setProjectName: (name) =>
      set((s) => ({
        project: { ...s.project, projectName: name, updatedAt: deps.now() },
        isDirty: true,
      })),

    selectChain: (chainId) =>
      set((s) => {
        const project = committedProject(s, deps.now());
        const chain = project.chains.find((c) => c.id === chainId);
        // An unknown id drops the commit too: nothing changes at all.
        return chain ? activeChainState(project, chain, deps, {}, chainCopyKeepingTexts(chain, s.unreadableTexts, deps)) : s;
      }),

    addToleranceChain: () =>
      set((s) => {
        const now = deps.now();
        const committed = committedProject(s, now);
        const interfaceId = String(committed.chains.length + 1);
        const chain = deps.core.createChain(interfaceId, false, s.locale, now);
        const project = { ...committed, chains: [...committed.chains, chain], updatedAt: now };
        return activeChainState(project, chain, deps, { isDirty: true });
      }),

    removeToleranceChain: (chainId) =>
      set((s) => {
        if (s.project.chains.length <= 1) return s;
        const now = deps.now();
        const committed = committedProject(s, now);
        const chains = committed.chains.filter((c) => c.id !== chainId);
        // Chains sharing one id could all match; a project is never left without chains.
        if (chains.length === 0) return s;
        const project = { ...committed, chains, updatedAt: now };
        const unreadableTexts = textsOfChains(s.unreadableTexts, (id) => id !== chainId);
        const stillActive = chains.some((c) => c.id === s.activeChainId);
        return stillActive
          ? { project, isDirty: true, unreadableTexts }
          : activeChainState(project, chains[0]!, deps, { isDirty: true, unreadableTexts }, chainCopyKeepingTexts(chains[0]!, unreadableTexts, deps));
      }),

    newProject: (name) =>
      set((s) => {
        const project = deps.core.createProject(name, true, s.locale, deps.now());
        ctx.documentGeneration.current += 1;
        return activeChainState(project, project.chains[0]!, deps, {
          projectFilePath: undefined,
          isDirty: true,
          unreadableTexts: [],
        });
      }),

    loadProject: (path, project, texts = []) => {
      const first = Array.isArray(project?.chains) ? project.chains[0] : undefined;
      // A project without chains is not opened, and nothing is written.
      if (!first) return;
      ctx.documentGeneration.current += 1;
      // The file's texts stand as if typed: the fields hold no value and show them, marked.
      const unreadableTexts = standingTexts(texts, project.chains);
      const extra = { projectFilePath: path ?? undefined, isDirty: false, unreadableTexts };
      set(activeChainState(project, first, deps, extra, chainCopyKeepingTexts(first, unreadableTexts, deps)));
    },

    recompute: () => set((s) => ({ analysis: deps.core.analyzeChain(workingCopyOf(s)) })),
  };
}
