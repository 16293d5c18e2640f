// @ts-check
// Appended to the module's loader (--post-js, after marshal.js). Crossings (crossing.hpp): the
// values are written as doubles straight into the module's memory, texts as UTF-8 bytes beside
// them, by the layouts that the module published when it started. Nothing on the way is a
// document, so nothing is parsed. A call crossing also runs in the module and has its result read
// back; a record list is packed for an exported function that takes it as an embind value.
//
// Each layout is compiled once into small functions that name every field, as embind compiles
// its own invokers: a loop over field names would make every property access a dynamic lookup,
// which cost more than the analysis itself. The names come from the module's own tables and are
// checked to be plain identifiers before they are written into code.

/**
 * @typedef {{name: string, kind: 'number' | 'limit' | 'code' | 'text' | 'numberOrNA', codes?: string[]}} Field
 * @typedef {{from?: string, each?: boolean, fields: Field[]}} InputGroup
 * @typedef {{fields: Field[], rows?: {name: string, at: number, key: string, fields: Field[]}}} OutputLayout
 * @typedef {{input: InputGroup[], output?: OutputLayout}} PublishedLayout
 * @typedef {(heap: Float64Array, at: number, value: any) => number} Writer
 * @typedef {{from: string | undefined, each: boolean, width: number, write: Writer}} CompiledGroup
 * @typedef {{
 *   name: string,
 *   id: number,
 *   input: CompiledGroup[],
 *   width: number,
 *   read: ((heap: Float64Array, at: number, inserted: unknown) => Record<string, unknown>) | undefined,
 *   readRows: ((heap: Float64Array, at: number, records: unknown[]) => Record<string, unknown>) | undefined,
 * }} CompiledLayout
 */

/** @type {{name: string, layout: PublishedLayout}[]} */
var publishedLayouts = [];
/** @type {CompiledLayout[]} */
var compiledLayouts = [];

/* exported defineCrossingLayout */
// Called by the module while it starts (js_glue.hpp), once a layout.
/**
 * @param {string} name
 * @param {number} id
 * @param {string} layout
 */
function defineCrossingLayout(name, id, layout) {
  publishedLayouts[id] = { name: name, layout: JSON.parse(layout) };
}

// Anything that is not a record reads as one without members, as the module reads documents.
var NO_RECORD = Object.freeze({});
var NOT_A_RECORD = 'record === null || typeof record !== "object" || Array.isArray(record)';

/** @param {unknown} value */
function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

/** @param {unknown} value */
function numberOrNaN(value) {
  return typeof value === 'number' ? value : NaN;
}

// A limit that is neither a number nor "NA" is read by the core's own toLimitValue first.
/** @param {unknown} value */
function limitNumber(value) {
  if (typeof value === 'number') return value;
  if (value === undefined || value === null || value === 'NA') return NaN;
  var limit = Module['toLimitValue'](value);
  return typeof limit === 'number' ? limit : NaN;
}

/** @param {number} value */
function sameNumber(value) {
  return value;
}

/** @param {number} value */
function naForNaN(value) {
  return Number.isNaN(value) ? 'NA' : value;
}

/** @type {Record<string, (field: Field) => (value: any) => unknown>} */
var ENCODERS = {
  number: function () { return numberOrNaN; },
  limit: function () { return limitNumber; },
  code: function (field) {
    var codes = field.codes || [];
    return function (value) {
      return value === undefined || value === null ? NaN : codes.indexOf(value);
    };
  },
  text: function () { return textLength; },
};

/** @type {Record<string, (field: Field) => (value: any) => unknown>} */
var DECODERS = {
  number: function () { return sameNumber; },
  numberOrNA: function () { return naForNaN; },
  code: function (field) {
    var codes = field.codes || [];
    return function (value) { return codes[value]; };
  },
};

// --- texts ---

// The UTF-8 bytes of the texts of the values being written, copied into the module after them.
var textBytes = new Uint8Array(1 << 16);
var textBytesUsed = 0;

/**
 * Adds a text's bytes; its count of bytes, the value its field holds.
 * @param {string} text
 * @returns {number}
 */
function addText(text) {
  var length = text.length;
  if (textBytes.length - textBytesUsed < 3 * length) {
    var larger = new Uint8Array(Math.max(2 * textBytes.length, textBytesUsed + 3 * length));
    larger.set(textBytes.subarray(0, textBytesUsed));
    textBytes = larger;
  }
  // Most texts are short and ASCII, which a loop copies faster than a call of the encoder.
  var i = 0;
  while (i < length) {
    var unit = text.charCodeAt(i);
    if (unit >= 0x80) break;
    textBytes[textBytesUsed + i] = unit;
    i += 1;
  }
  var written = i === length ? length : utf8.encodeInto(text, textBytes.subarray(textBytesUsed)).written;
  textBytesUsed += written;
  return written;
}

// A text field's value: its byte count; numbers and flags as String() writes them.
/** @param {unknown} value */
function textLength(value) {
  if (typeof value === 'string') return addText(value);
  return typeof value === 'number' || typeof value === 'boolean' ? addText(String(value)) : NaN;
}

// --- compiling layouts ---

/** @param {string} name */
function identifier(name) {
  if (!/^[A-Za-z_$][\w$]*$/.test(name)) throw new Error('crossing field name is no identifier: ' + name);
  return name;
}

/**
 * @param {Field[]} fields
 * @param {Record<string, (field: Field) => (value: any) => unknown>} coders
 */
function convertersOf(fields, coders) {
  return fields.map(function (field) { return coders[field.kind](field); });
}

/**
 * @param {string} source the body of a function that returns the compiled function
 * @param {Array<(value: any) => unknown>} converters
 * @returns {any}
 */
function compile(source, converters) {
  return new Function('c', 'NO_RECORD', 'keyText', source)(converters, NO_RECORD, keyText);
}

// The position of `v` among the codes as a conditional expression's text (see ENCODERS.code).
/** @param {string[]} codes */
function codeExpression(codes) {
  var choices = codes.map(function (code, at) { return 'v === ' + JSON.stringify(code) + ' ? ' + at + ' : '; });
  return 'v === undefined || v === null ? NaN : ' + choices.join('') + '-1';
}

// Statements that write `record`'s fields from heap[at] on. Numbers and codes, the kinds of
// every field the analysis reads, are converted in line.
/** @param {Field[]} fields */
function writeStatements(fields) {
  return fields.map(function (field, i) {
    var load = 'v = record.' + identifier(field.name) + '; heap[at + ' + i + '] = ';
    if (field.kind === 'number') return load + "typeof v === 'number' ? v : NaN;";
    if (field.kind === 'code') return load + codeExpression(field.codes || []) + ';';
    return load + 'c[' + i + '](v);';
  }).join('\n');
}

// The members of a record read from heap[at] on, as an object literal's text.
/** @param {Field[]} fields */
function readMembers(fields) {
  return fields.map(function (field, i) {
    var value = 'heap[at + ' + i + ']';
    if (field.kind === 'number') return identifier(field.name) + ': ' + value;
    return identifier(field.name) + ': c[' + i + '](' + value + ')';
  });
}

// function (heap, at, record): writes one record, returns the next at.
/**
 * @param {Field[]} fields
 * @returns {Writer}
 */
function compileWriter(fields) {
  return compile('return function (heap, at, record) { var v;\n' +
    'if (' + NOT_A_RECORD + ') record = NO_RECORD;\n' + writeStatements(fields) +
    '\nreturn at + ' + fields.length + '; };', convertersOf(fields, ENCODERS));
}

// function (heap, at, records): writes the count and then each record, returns the next at.
/**
 * @param {Field[]} fields
 * @returns {Writer}
 */
function compileEachWriter(fields) {
  return compile('return function (heap, at, records) { var v, record;\n' +
    'heap[at++] = records.length;\n' +
    'for (var r = 0; r < records.length; r += 1, at += ' + fields.length + ') {\n' +
    'record = records[r]; if (' + NOT_A_RECORD + ') record = NO_RECORD;\n' + writeStatements(fields) +
    '\n}\nreturn at; };', convertersOf(fields, ENCODERS));
}

// function (heap, at, inserted): the record whose fields start at heap[at]; `inserted` goes in
// under insertedName before the field at insertedAt.
/**
 * @param {Field[]} fields
 * @param {number | undefined} insertedAt
 * @param {string | undefined} insertedName
 */
function compileReader(fields, insertedAt, insertedName) {
  var members = readMembers(fields);
  if (insertedName !== undefined) members.splice(insertedAt || 0, 0, identifier(insertedName) + ': inserted');
  return compile('return function (heap, at, inserted) { return {' + members.join(', ') + '}; };',
    convertersOf(fields, DECODERS));
}

// function (heap, at, records): an object that holds, under each record's key member as keyText
// gives it, that record's fields from heap[at] on.
/**
 * @param {Field[]} fields
 * @param {string} key
 */
function compileKeyedReader(fields, key) {
  return compile('return function (heap, at, records) { var keyed = {}, record, key;\n' +
    'for (var r = 0; r < records.length; r += 1, at += ' + fields.length + ') {\n' +
    'record = records[r]; key = ' + NOT_A_RECORD + ' ? undefined : record.' + identifier(key) + ';\n' +
    "keyed[typeof key === 'string' ? key : keyText(key)] = {" + readMembers(fields).join(', ') + '};\n' +
    '}\nreturn keyed; };', convertersOf(fields, DECODERS));
}

/**
 * @param {number} id
 * @returns {CompiledLayout}
 */
function crossingLayout(id) {
  var compiled = compiledLayouts[id];
  if (compiled) return compiled;
  var published = publishedLayouts[id];
  var output = published.layout.output;
  var rows = output && output.rows;
  compiled = {
    name: published.name,
    id: id,
    input: published.layout.input.map(function (group) {
      var each = group.each === true;
      return {
        from: group.from,
        each: each,
        width: group.fields.length,
        write: each ? compileEachWriter(group.fields) : compileWriter(group.fields),
      };
    }),
    width: output ? output.fields.length : 0,
    read: output && compileReader(output.fields, rows && rows.at, rows && rows.name),
    readRows: rows && compileKeyedReader(rows.fields, rows.key),
  };
  compiledLayouts[id] = compiled;
  return compiled;
}

/** @param {string} name */
function crossingId(name) {
  for (var id = 0; id < publishedLayouts.length; id += 1) {
    if (publishedLayouts[id] && publishedLayouts[id].name === name) return id;
  }
  throw new Error('no crossing named ' + name);
}

// A row's key as the module's own text reading gives it: texts as they are, numbers and flags
// as String() writes them, anything else empty.
/** @param {unknown} value */
function keyText(value) {
  if (typeof value === 'string') return value;
  return typeof value === 'number' || typeof value === 'boolean' ? String(value) : '';
}

// --- packing and running ---

/**
 * Writes the values of the layout's groups into the module's input buffers.
 * @param {CompiledLayout} layout
 * @param {unknown[]} values one a group; a list for an `each` group (anything else: none)
 */
function writeInput(layout, values) {
  var groups = layout.input;
  var size = 0;
  var g;
  for (g = 0; g < groups.length; g += 1) {
    if (groups[g].each) {
      if (!Array.isArray(values[g])) values[g] = [];
      size += 1 + /** @type {unknown[]} */ (values[g]).length * groups[g].width;
    } else {
      size += groups[g].width;
    }
  }

  var at = Module['_quorvel_crossing_input'](size) >> 3;
  var heap = HEAPF64;
  textBytesUsed = 0;
  for (g = 0; g < groups.length; g += 1) at = groups[g].write(heap, at, values[g]);
  // The texts come last: reserving room for them may grow the memory.
  if (textBytesUsed > 0) {
    var texts = Module['_quorvel_crossing_texts'](textBytesUsed);
    HEAPU8.set(textBytes.subarray(0, textBytesUsed), texts);
  }
}

/**
 * @param {CompiledLayout} layout
 * @param {Record<string, unknown>} source the record whose members are the input's groups
 */
function runCrossing(layout, source) {
  var groups = layout.input;
  var values = [];
  for (var g = 0; g < groups.length; g += 1) values.push(source[groups[g].from || '']);
  writeInput(layout, values);
  /** @type {unknown[]} */
  var each = [];
  for (g = 0; g < groups.length; g += 1) if (groups[g].each) each = /** @type {unknown[]} */ (values[g]);

  var address = Module['_quorvel_crossing_run'](layout.id);
  if (address === 0) throw new TypeError(layout.name + ': the module could not read its input');
  var heap = HEAPF64; // the call may have grown the memory
  var at = address >> 3;
  var rows = layout.readRows && layout.readRows(heap, at + layout.width, each);
  return /** @type {NonNullable<CompiledLayout['read']>} */ (layout.read)(heap, at, rows);
}

// Called by the bindings (crossing.cpp) for a record list that an exported function takes.
/**
 * @param {number} id
 * @param {unknown[]} records
 */
Module['__quorvelPackRecords'] = function (id, records) {
  writeInput(crossingLayout(id), [records]);
};

/** @type {CompiledLayout | undefined} */
var analysisLayout;

/**
 * @param {unknown} copy
 * @param {string} functionName
 * @param {string} what
 */
function analyze(copy, functionName, what) {
  if (!isRecord(copy)) throw new TypeError(functionName + ': ' + what + ' must be an object');
  analysisLayout = analysisLayout || crossingLayout(crossingId('analysis'));
  return runCrossing(analysisLayout, /** @type {Record<string, unknown>} */ (copy));
}

/** @param {unknown} copy */
Module['analyzeChain'] = function (copy) {
  return analyze(copy, 'analyzeChain', 'working copy');
};

/** @param {unknown} state */
Module['analyzeWorkingCopy'] = function (state) {
  return analyze(state, 'analyzeWorkingCopy', 'state');
};
