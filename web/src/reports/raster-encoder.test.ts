// The workers that compress drawings: the same bytes as the page's own compression, the page
// taking over when a worker fails, and no more than two drawings a worker held at a time.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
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
    // As a transfer does: the page's array is emptied.
    this.received.push({ id: job.id, rgba: job.rgba.slice() });
    Object.defineProperty(job.rgba, 'length', { value: 0 });
  }
  answer(): void {
    const job = this.received.shift()!;
    this.onmessage?.({ data: { id: job.id, deflated: deflateRgb(job.rgba) } } as MessageEvent<DeflateAnswer>);
  }
  terminate(): void {
    this.terminated = true;
  }
}

/** Lets the workers answer, in this order, until none holds a drawing. */
function answerAll(workers: readonly HandWorker[]): void {
  while (workers.some((worker) => worker.received.length > 0)) {
    for (const worker of workers) if (worker.received.length > 0) worker.answer();
  }
}

function pixels(seed: number) {
  const drawn = () => new Uint8ClampedArray(64 * 4).map((_, i) => (i * seed) % 251);
  const redraw = vi.fn(drawn);
  return { rgba: drawn(), redraw, expected: deflateRgb(drawn()) };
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
    const drawings = [pixels(3), pixels(5), pixels(7)];
    const results = drawings.map((drawing) => encoder.encodeRaster(drawing));
    expect(HandWorker.started).toHaveLength(2);
    expect(HandWorker.started.map((worker) => worker.received.length)).toEqual([1, 1]);
    // The later worker answers first; the third drawing then goes to it.
    answerAll([...HandWorker.started].reverse());
    expect(await Promise.all(results)).toEqual(drawings.map((drawing) => drawing.expected));
    expect(drawings.every((drawing) => drawing.redraw.mock.calls.length === 0)).toBe(true);
  });

  it('a failing worker: the page draws again what the workers held, compresses it and all that follows', async () => {
    const drawings = [pixels(3), pixels(5), pixels(7)];
    const results = drawings.map((drawing) => encoder.encodeRaster(drawing));
    HandWorker.started[0]!.onerror!();
    const later = pixels(11);
    expect(await Promise.all([...results, encoder.encodeRaster(later)])).toEqual([...drawings, later].map((drawing) => drawing.expected));
    // The two handed to the workers were drawn again; the queued one still had its pixels.
    expect(drawings.map((drawing) => drawing.redraw.mock.calls.length)).toEqual([1, 1, 0]);
    expect(HandWorker.started.every((worker) => worker.terminated)).toBe(true);
  });

  it('holds at most two drawings a worker: the next waits until one is done', async () => {
    const results = [1, 2, 3, 4].map((seed) => encoder.encodeRaster(pixels(seed)));
    let room = false;
    const waiting = encoder.encoderRoom().then(() => (room = true));
    await Promise.resolve();
    expect(room).toBe(false);
    HandWorker.started[0]!.answer();
    await waiting;
    expect(room).toBe(true);
    answerAll(HandWorker.started);
    await Promise.all(results);
  });
});
