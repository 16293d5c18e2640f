// Cuts a font down to the characters of one document, through HarfBuzz's subsetter (WebAssembly).
// The PDF writer keeps a slot for every glyph of the file it is given, so the report font
// (about 20,000 ideographs) goes in only as the few hundred glyphs a report prints.
import subsetWasmUrl from 'harfbuzzjs/dist/harfbuzz-subset.wasm?url';

interface HarfBuzzSubset {
  memory: WebAssembly.Memory;
  _initialize(): void;
  malloc(bytes: number): number;
  free(pointer: number): void;
  hb_blob_create(data: number, length: number, mode: number, userData: number, destroy: number): number;
  hb_blob_destroy(blob: number): void;
  hb_blob_get_data(blob: number, length: number): number;
  hb_blob_get_length(blob: number): number;
  hb_face_create(blob: number, index: number): number;
  hb_face_destroy(face: number): void;
  hb_face_reference_blob(face: number): number;
  hb_set_add(set: number, value: number): void;
  hb_subset_input_create_or_fail(): number;
  hb_subset_input_destroy(input: number): void;
  hb_subset_input_get_flags(input: number): number;
  hb_subset_input_set_flags(input: number, flags: number): void;
  hb_subset_input_set(input: number, which: number): number;
  hb_subset_input_unicode_set(input: number): number;
  hb_subset_or_fail(face: number, input: number): number;
}

const memoryModeWritable = 2;
const dropTableSet = 3;
const noHintingFlag = 0x1;
const noLayoutClosureFlag = 0x200;
/** The writer reads none of these: it neither shapes nor sets vertical text. */
const droppedTables = ['GSUB', 'GPOS', 'GDEF', 'BASE', 'vhea', 'vmtx', 'VORG', 'DSIG'];

const tag = (name: string) => [...name].reduce((value, char) => (value << 8) | char.charCodeAt(0), 0) >>> 0;

let harfBuzz: Promise<HarfBuzzSubset> | undefined;

/** The subsetter, instantiated once per page life on first use. */
function loadHarfBuzz(): Promise<HarfBuzzSubset> {
  harfBuzz ??= (async () => {
    const response = await fetch(subsetWasmUrl);
    if (!response.ok) throw new Error(`font subsetter: HTTP ${response.status}`);
    const { instance } = await WebAssembly.instantiate(await response.arrayBuffer());
    const exports = instance.exports as unknown as HarfBuzzSubset;
    exports._initialize();
    return exports;
  })();
  // A failed load is not kept, so the next export tries again.
  harfBuzz.catch(() => (harfBuzz = undefined));
  return harfBuzz;
}

/** A font held inside the subsetter for the life of the page, cut anew for each document. */
interface SubsettableFont {
  /** The font with the glyphs of these code points only (and the .notdef glyph). */
  subset(codePoints: Iterable<number>): Uint8Array;
}

export async function openSubsettableFont(bytes: Uint8Array): Promise<SubsettableFont> {
  const hb = await loadHarfBuzz();
  const data = hb.malloc(bytes.byteLength);
  new Uint8Array(hb.memory.buffer).set(bytes, data);
  const blob = hb.hb_blob_create(data, bytes.byteLength, memoryModeWritable, 0, 0);
  const face = hb.hb_face_create(blob, 0);
  hb.hb_blob_destroy(blob); // the face keeps its own reference; the bytes stay for good
  return {
    subset(codePoints) {
      const input = hb.hb_subset_input_create_or_fail();
      if (input === 0) throw new Error('font subsetter: no memory for the input');
      let subsetFace: number;
      try {
        hb.hb_subset_input_set_flags(input, hb.hb_subset_input_get_flags(input) | noHintingFlag | noLayoutClosureFlag);
        const dropped = hb.hb_subset_input_set(input, dropTableSet);
        for (const name of droppedTables) hb.hb_set_add(dropped, tag(name));
        const unicodes = hb.hb_subset_input_unicode_set(input);
        for (const codePoint of codePoints) hb.hb_set_add(unicodes, codePoint);
        subsetFace = hb.hb_subset_or_fail(face, input);
      } finally {
        hb.hb_subset_input_destroy(input);
      }
      if (subsetFace === 0) throw new Error('font subsetter: the font could not be cut');
      const result = hb.hb_face_reference_blob(subsetFace);
      try {
        const at = hb.hb_blob_get_data(result, 0);
        const length = hb.hb_blob_get_length(result);
        if (length === 0) throw new Error('font subsetter: the cut font is empty');
        return new Uint8Array(hb.memory.buffer, at, length).slice();
      } finally {
        hb.hb_blob_destroy(result);
        hb.hb_face_destroy(subsetFace);
      }
    },
  };
}
