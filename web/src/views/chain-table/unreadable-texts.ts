// The number fields' link to the store's unreadable texts: a field reads its kept text when it
// is mounted, and writes what it holds after every keystroke.
import { useAppStore } from '../../model/store';
import { textAt, type FieldPlace } from '../../model/unreadable-texts';

export type { FieldPlace };

/** The text kept for a field of the active chain, if any. */
export function unreadableText(place: FieldPlace | undefined): string | undefined {
  if (!place) return undefined;
  const { unreadableTexts, activeChainId } = useAppStore.getState();
  return textAt(unreadableTexts, activeChainId, place);
}

/** Keeps `text` for the field, or forgets the field's text when `text` is undefined. */
export function keepUnreadableText(place: FieldPlace | undefined, text: string | undefined): void {
  if (place) useAppStore.getState().setUnreadableText(place, text);
}
