// A worker that compresses the pixels of rasterised drawings, so that the page goes on laying out
// the report meanwhile. A message is { id, rgba }; the answer { id, deflated }, both buffers moved.
import { deflateRgb } from './deflate-rgb';

export interface DeflateJob {
  id: number;
  rgba: Uint8ClampedArray;
}

export interface DeflateAnswer {
  id: number;
  deflated: Uint8Array;
}

const scope = self as unknown as {
  onmessage: ((event: MessageEvent<DeflateJob>) => void) | null;
  postMessage(answer: DeflateAnswer, transfer: Transferable[]): void;
};

scope.onmessage = ({ data: { id, rgba } }) => {
  const deflated = deflateRgb(rgba);
  scope.postMessage({ id, deflated }, [deflated.buffer]);
};
