// Compresses the pixels of rasterised drawings off the page's thread: a few workers, each taking
// the next drawing in turn, while the page goes on laying out the report. Where no worker can be
// started, or one fails, the page compresses the drawings itself; the result is the same.
// The workers hand each drawing's buffer back, and a later drawing is copied into it: touching
// fresh memory for every drawing costs more than copying its pixels.
import type { CanvasPixels } from './canvas-pixels';
import { deflateRgb } from './deflate-rgb';
import type { DeflateAnswer, DeflateJob } from './deflate-rgb-worker';

/** The pixels of one drawing (opaque) and how to draw them again. */
interface RasterPixels {
  pixels: CanvasPixels;
  /** The same pixels anew: the first ones go to a worker, and come back only compressed. */
  redraw(): Promise<CanvasPixels>;
}

interface Job extends RasterPixels {
  resolve(deflated: Uint8Array): void;
  reject(failure: unknown): void;
}

/** Held until compressed: still queued, or handed to a worker. */
const jobs = new Map<number, Job>();
const queue: number[] = [];
const waitingForRoom: Array<() => void> = [];
let nextId = 0;
let workers: Worker[] | undefined;
let idle: Worker[] = [];
let failed = false;
/** Buffers the workers handed back, for later drawings' pixels. */
let spareBuffers: Uint8Array[] = [];

/**
 * One worker per spare core, up to two: two keep up with the page's drawing, and each more
 * would compress its first drawings cold, before the engine has optimised the compressor.
 */
function poolSize(): number {
  return Math.max(1, Math.min(2, (navigator.hardwareConcurrency || 2) - 1));
}

function startWorkers(): Worker[] {
  if (workers) return workers;
  workers = [];
  if (typeof Worker === 'undefined') return workers;
  try {
    for (let i = 0; i < poolSize(); i += 1) {
      const worker = new Worker(new URL('./deflate-rgb-worker.ts', import.meta.url), { type: 'module' });
      worker.onmessage = ({ data }: MessageEvent<DeflateAnswer>) => finish(worker, data);
      worker.onerror = worker.onmessageerror = () => fail();
      workers.push(worker);
    }
    idle = [...workers];
  } catch {
    fail();
  }
  return workers;
}

/** From a worker that cannot run on, every drawing is compressed here, the held ones first. */
function fail(): void {
  failed = true;
  for (const worker of workers ?? []) worker.terminate();
  workers = [];
  idle = [];
  queue.length = 0;
  // Pixels handed to a worker were moved there: those drawings are drawn again.
  for (const job of jobs.values()) {
    const pixels = job.pixels.bytes.byteLength > 0 ? Promise.resolve(job.pixels) : job.redraw();
    pixels.then(deflateRgb).then(job.resolve, job.reject);
  }
  jobs.clear();
  for (const go of waitingForRoom.splice(0)) go();
}

function dispatch(): void {
  while (idle.length > 0 && queue.length > 0) {
    const id = queue.shift()!;
    const { pixels } = jobs.get(id)!;
    idle.pop()!.postMessage({ id, pixels } satisfies DeflateJob, [pixels.bytes.buffer]);
  }
}

function finish(worker: Worker, { id, deflated, bytes }: DeflateAnswer): void {
  spareBuffers.push(new Uint8Array(bytes.buffer));
  // No more than may be held at a time; the oldest go first.
  if (spareBuffers.length > 2 * (workers?.length ?? 1)) spareBuffers.shift();
  jobs.get(id)?.resolve(deflated);
  jobs.delete(id);
  idle.push(worker);
  dispatch();
  if (hasRoom()) waitingForRoom.shift()?.();
}

function hasRoom(): boolean {
  const count = workers?.length ?? 0;
  return failed || count === 0 || jobs.size < 2 * count;
}

/**
 * Resolves once another drawing can be handed over without pixels piling up: at most two a
 * worker are held at a time.
 */
export function encoderRoom(): Promise<void> {
  startWorkers();
  if (hasRoom()) return Promise.resolve();
  return new Promise((resolve) => waitingForRoom.push(resolve));
}

/**
 * The smallest buffer a worker handed back that holds `size` bytes, taken from the spares; or
 * none. The smallest, so that a chart does not take the buffer the next diagram needs.
 */
export function spareBuffer(size: number): Uint8Array | undefined {
  let best = -1;
  spareBuffers.forEach((buffer, index) => {
    if (buffer.byteLength >= size && (best < 0 || buffer.byteLength < spareBuffers[best]!.byteLength)) best = index;
  });
  return best < 0 ? undefined : spareBuffers.splice(best, 1)[0];
}

/** Lets the spare buffers go, once a document's images are done. */
export function releaseSpareBuffers(): void {
  spareBuffers = [];
}

/** The pixels as zlib-compressed RGB. */
export function encodeRaster(pixels: RasterPixels): Promise<Uint8Array> {
  if (failed || startWorkers().length === 0) return deflateRgb(pixels.pixels);
  return new Promise((resolve, reject) => {
    const id = (nextId += 1);
    jobs.set(id, { ...pixels, resolve, reject });
    queue.push(id);
    dispatch();
  });
}
