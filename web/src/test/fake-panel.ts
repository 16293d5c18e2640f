// A collapsible panel that stays as it is and records what it was asked to do, as a panel group
// leaves a panel it never saw open.
import type { CollapsiblePanel } from '../ui';

export function fakeCollapsiblePanel(collapsed: boolean): CollapsiblePanel & { calls: string[] } {
  const calls: string[] = [];
  return {
    calls,
    isCollapsed: () => collapsed,
    collapse: () => void calls.push('collapse'),
    expand: () => void calls.push('expand'),
    resize: (size) => void calls.push(`resize ${size}`),
  };
}
