// A worker that compresses the pixels of rasterised drawings, so that the page goes on laying out
// the report meanwhile. A message is { id, pixels }; the answer { id, deflated, bytes }: the
// pixels' buffer goes back to the page, which copies the next drawing into it. Buffers are moved.
import type { CanvasPixels } from './canvas-pixels';
import { deflateRgb } from './deflate-rgb';

export interface DeflateJob {
  id: number;
  pixels: CanvasPixels;
}

export interface DeflateAnswer {
  id: number;
  deflated: Uint8Array;
  bytes: Uint8Array;
}

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<DeflateJob>) => void) | null;
  postMessage(answer: DeflateAnswer, transfer: Transferable[]): void;
};

scope.onmessage = ({ data: { id, pixels } }) => {
  deflateRgb(pixels).then(
    (deflated) => scope.postMessage({ id, deflated, bytes: pixels.bytes }, [deflated.buffer, pixels.bytes.buffer]),
    // As an uncaught error: the page hears of it as the worker's error and compresses itself.
    (failure: unknown) => reportError(failure),
  );
};
