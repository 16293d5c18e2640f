// @ts-check
// Appended to the module's loader (--post-js, with crossing.js): the module's own script. Its
// functions are called by the bindings, through Module (js_value.cpp) or from the EM_JS lines
// of js_glue.cpp; core/wasm/README.md says which road each exported function takes.
//
// Documents cross between JavaScript and the module as one JSON text each way. Going in, every
// number moves into a side list of doubles and the text holds its index, so the module never
// parses a decimal number (slow in WebAssembly). Coming out, the text holds the numbers
// themselves, unless one is Infinity or NaN, which JSON cannot hold: then the side list carries
// them.

// Texts cross as UTF-8 bytes: the loader's own string conversion walks every character in script.
var utf8 = new TextEncoder();
var utf8Decoder = new TextDecoder();

/**
 * @param {unknown} value
 * @returns {{text: Uint8Array, numbers: Float64Array}}
 */
Module['__quorvelEncode'] = function (value) {
  /** @type {number[]} */
  var numbers = [];
  var text = JSON.stringify(value, function (_key, member) {
    if (typeof member !== 'number') return member;
    numbers.push(member);
    return numbers.length - 1;
  });
  return { text: utf8.encode(text === undefined ? 'null' : text), numbers: Float64Array.from(numbers) };
};

// TextEncoder writes a lone surrogate as U+FFFD, as String.prototype.toWellFormed does.
/** @param {string} text */
Module['__quorvelUtf8'] = function (text) {
  return utf8.encode(text);
};

/** @param {string} text */
Module['__quorvelParse'] = function (text) {
  return JSON.parse(text);
};

/**
 * @param {string} text
 * @param {Float64Array} numbersView a view of the module's memory, copied before it can move
 */
Module['__quorvelDecode'] = function (text, numbersView) {
  var numbers = numbersView.slice();
  return JSON.parse(text, function (_key, member) {
    return typeof member === 'number' ? numbers[member] : member;
  });
};

/* exported defineFrozenConstant, assembleMarkup, assembleDrawing */
// Called from js_glue.cpp: constants that are objects, set while the module starts.
/**
 * @param {string} name
 * @param {string} json
 */
function defineFrozenConstant(name, json) {
  Module[name] = Object.freeze(JSON.parse(json));
}

// Called from js_glue.cpp.
/**
 * A drawing's markup from the module's memory (markupText in bindings_visuals.cpp): its ASCII
 * bytes, then the other characters and where they go back in.
 * @param {number} ascii address of the ASCII bytes
 * @param {number} asciiLength
 * @param {number} others address of the other characters' UTF-8 bytes
 * @param {number} othersLength
 * @param {number} inserts address of the pairs (position in the ASCII text, length in UTF-16 units)
 * @param {number} insertCount
 * @returns {string}
 */
function assembleMarkup(ascii, asciiLength, others, othersLength, inserts, insertCount) {
  var text = utf8Decoder.decode(HEAPU8.subarray(ascii, ascii + asciiLength));
  if (insertCount === 0) return text;
  var inserted = utf8Decoder.decode(HEAPU8.subarray(others, others + othersLength));
  var parts = [];
  var from = 0;
  var taken = 0;
  for (var i = 0; i < insertCount; i++) {
    var at = HEAP32[(inserts >> 2) + 2 * i];
    var length = HEAP32[(inserts >> 2) + 2 * i + 1];
    parts.push(text.slice(from, at), inserted.slice(taken, taken + length));
    from = at;
    taken += length;
  }
  parts.push(text.slice(from));
  return parts.join('');
}

// The memory of element trees, used over and over: a large buffer made afresh for every drawing
// has the system map and clear new memory each time, which on a busy machine costs more than the
// drawing. Trees take the slots in turn, so a tree keeps its memory until this many more have
// been made, and says whether it still holds it.
var treeSlotCount = 8;
/** @type {{buffer: ArrayBuffer, generation: number}[]} */
var treeSlots = [];
var nextTreeSlot = 0;

/**
 * A slot with room for `size` bytes, and its new generation.
 * @param {number} size
 */
function treeSlot(size) {
  var slot = treeSlots[nextTreeSlot] || (treeSlots[nextTreeSlot] = { buffer: new ArrayBuffer(0), generation: 0 });
  nextTreeSlot = (nextTreeSlot + 1) % treeSlotCount;
  slot.generation += 1;
  // Room to grow, so that the next drawings of a chain being edited fit in it too.
  if (slot.buffer.byteLength < size) slot.buffer = new ArrayBuffer(Math.ceil((size * 1.25) / 4096) * 4096);
  return slot;
}

// Called from js_glue.cpp.
/**
 * An element tree from the module's memory (drawingTree in drawing_crossing.cpp), copied into a
 * tree slot. Its text is ASCII; its shape starts with the count of kinds and each kind's count of
 * attribute names, and its text with their pieces (a tag, then its names), each followed by a
 * NUL; the elements follow.
 * @param {number} text address of the text's bytes
 * @param {number} textLength
 * @param {number} shape address of the shape's numbers
 * @param {number} shapeLength
 * @returns {{kinds: {tag: string, names: string[]}[], bytes: Uint8Array, shape: Int32Array, isCurrent: () => boolean}}
 */
function assembleDrawing(text, textLength, shape, shapeLength) {
  var numbers = shape >> 2;
  var kindCount = HEAP32[numbers];
  var kinds = [];
  var at = text;
  // Tags and names are ASCII, and short: a decoder's call costs more than the loop.
  var next = function () {
    var piece = '';
    while (HEAPU8[at] !== 0) piece += String.fromCharCode(HEAPU8[at++]);
    at += 1;
    return piece;
  };
  for (var k = 0; k < kindCount; k++) {
    var tag = next();
    var names = [];
    for (var n = 0; n < HEAP32[numbers + 1 + k]; n++) names.push(next());
    kinds.push({ tag: tag, names: names });
  }
  var elementsLength = shapeLength - 1 - kindCount;
  var bytesLength = text + textLength - at;
  var slot = treeSlot(4 * elementsLength + bytesLength);
  var generation = slot.generation;
  var elements = new Int32Array(slot.buffer, 0, elementsLength);
  elements.set(HEAP32.subarray(numbers + 1 + kindCount, numbers + shapeLength));
  var bytes = new Uint8Array(slot.buffer, 4 * elementsLength, bytesLength);
  bytes.set(HEAPU8.subarray(at, text + textLength));
  return {
    kinds: kinds,
    bytes: bytes,
    shape: elements,
    isCurrent: function () {
      return slot.generation === generation;
    },
  };
}
