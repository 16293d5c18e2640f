// The workers that compress drawings: the same bytes as the page's own compression, the page
// taking over when a worker fails, no more than two drawings a worker held at a time, and the
// buffers the workers hand back used again.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { CanvasPixels } from './canvas-pixels';
import { deflateRgb } from './deflate-rgb';
import type { DeflateAnswer, DeflateJob } from './deflate-rgb-worker';

/** A worker run by hand: it answers (or fails) when the test says so. */
class HandWorker {
  static started: HandWorker[] = [];
  onmessage: ((event: MessageEvent<DeflateAnswer>) => void) | null = null;
  onerror: (() => void) | null = null;
  onmessageerror: (() => void) | null = null;
  readonly received: DeflateJob[] = [];
  terminated = false;
  constructor() {
    HandWorker.started.push(this);
  }
  postMessage(job: DeflateJob): void {
    // As a transfer does: the page's buffer is emptied.
    const bytes = job.pixels.bytes.slice();
    this.received.push({ id: job.id, pixels: { ...job.pixels, bytes } });
    Object.defineProperty(job.pixels.bytes, 'byteLength', { value: 0 });
  }
  async answer(): Promise<void> {
    const { id, pixels } = this.received.shift()!;
    const deflated = await deflateRgb(pixels);
    this.onmessage?.({ data: { id, deflated, bytes: pixels.bytes } } as MessageEvent<DeflateAnswer>);
  }
  terminate(): void {
    this.terminated = true;
  }
}

/** Lets the workers answer, in this order, until none holds a drawing. */
async function answerAll(workers: readonly HandWorker[]): Promise<void> {
  while (workers.some((worker) => worker.received.length > 0)) {
    for (const worker of workers) if (worker.received.length > 0) await worker.answer();
  }
}

/** A drawing of 8 × 8 pixels (`size` bytes of buffer), how to draw it again and its bytes once compressed. */
async function pixels(seed: number, size = 64 * 4) {
  const drawn = async (): Promise<CanvasPixels> => ({
    bytes: new Uint8Array(size).map((_, i) => (i * seed) % 251),
    width: 8,
    height: 8,
    stride: 32,
    order: 'rgba',
  });
  const redraw = vi.fn(drawn);
  return { pixels: await drawn(), redraw, expected: await deflateRgb(await drawn()) };
}

let encoder: typeof import('./raster-encoder');
beforeEach(async () => {
  HandWorker.started = [];
  vi.stubGlobal('Worker', HandWorker);
  vi.stubGlobal('navigator', { hardwareConcurrency: 3 }); // two workers
  vi.resetModules();
  encoder = await import('./raster-encoder');
});
afterEach(() => vi.unstubAllGlobals());

describe('compressing drawings in workers', () => {
  it('gives each drawing the bytes the page itself would, whichever worker answers first', async () => {
    const drawings = await Promise.all([pixels(3), pixels(5), pixels(7)]);
    const results = drawings.map((drawing) => encoder.encodeRaster(drawing));
    expect(HandWorker.started).toHaveLength(2);
    expect(HandWorker.started.map((worker) => worker.received.length)).toEqual([1, 1]);
    // The later worker answers first; the third drawing then goes to it.
    await answerAll([...HandWorker.started].reverse());
    expect(await Promise.all(results)).toEqual(drawings.map((drawing) => drawing.expected));
    expect(drawings.every((drawing) => drawing.redraw.mock.calls.length === 0)).toBe(true);
  });

  it('a failing worker: the page draws again what the workers held, compresses it and all that follows', async () => {
    const drawings = await Promise.all([pixels(3), pixels(5), pixels(7)]);
    const results = drawings.map((drawing) => encoder.encodeRaster(drawing));
    HandWorker.started[0]!.onerror!();
    const later = await pixels(11);
    expect(await Promise.all([...results, encoder.encodeRaster(later)])).toEqual([...drawings, later].map((drawing) => drawing.expected));
    // The two handed to the workers were drawn again; the queued one still had its pixels.
    expect(drawings.map((drawing) => drawing.redraw.mock.calls.length)).toEqual([1, 1, 0]);
    expect(HandWorker.started.every((worker) => worker.terminated)).toBe(true);
  });

  it('holds at most two drawings a worker: the next waits until one is done', async () => {
    const drawings = await Promise.all([1, 2, 3, 4].map((seed) => pixels(seed)));
    const results = drawings.map((drawing) => encoder.encodeRaster(drawing));
    let room = false;
    const waiting = encoder.encoderRoom().then(() => (room = true));
    await Promise.resolve();
    expect(room).toBe(false);
    await HandWorker.started[0]!.answer();
    await waiting;
    expect(room).toBe(true);
    await answerAll(HandWorker.started);
    await Promise.all(results);
  });

  it('hands out the smallest buffer a worker gave back that holds a drawing, each once', async () => {
    const drawings = await Promise.all([pixels(3, 4096), pixels(5, 1024), pixels(7, 2048)]);
    const results = drawings.map((drawing) => encoder.encodeRaster(drawing));
    await answerAll(HandWorker.started);
    await Promise.all(results);
    expect(encoder.spareBuffer(1500)?.byteLength).toBe(2048);
    expect(encoder.spareBuffer(1500)?.byteLength).toBe(4096);
    expect(encoder.spareBuffer(1500)).toBeUndefined();
    expect(encoder.spareBuffer(1024)?.byteLength).toBe(1024);
    encoder.releaseSpareBuffers();
  });
});
