// Appended to the module's loader. Documents cross between JavaScript and the module as one JSON
// text each way. Going in, every number moves into a side list of doubles and the text holds its
// index, so the module never parses a decimal number (slow in WebAssembly). Coming out, the text
// holds the numbers themselves, unless one is Infinity or NaN, which JSON cannot hold: then the
// side list carries them.

// Texts cross as UTF-8 bytes: the loader's own string conversion walks every character in script.
var utf8 = new TextEncoder();

Module['__quorvelEncode'] = function (value) {
  var numbers = [];
  var text = JSON.stringify(value, function (key, member) {
    if (typeof member !== 'number') return member;
    numbers.push(member);
    return numbers.length - 1;
  });
  return { text: utf8.encode(text === undefined ? 'null' : text), numbers: Float64Array.from(numbers) };
};

// TextEncoder writes a lone surrogate as U+FFFD, as String.prototype.toWellFormed does.
Module['__quorvelUtf8'] = function (text) {
  return utf8.encode(text);
};

Module['__quorvelParse'] = function (text) {
  return JSON.parse(text);
};

Module['__quorvelDecode'] = function (text, numbersView) {
  var numbers = numbersView.slice();
  return JSON.parse(text, function (key, member) {
    return typeof member === 'number' ? numbers[member] : member;
  });
};

// Crossings (core/wasm/crossing.hpp): the arguments are written as doubles straight into the
// module's memory and the result is read from it, both by the layout that the module published
// when it started. Nothing on the way is a text, so nothing is parsed.
//
// Each layout is compiled once into small functions that name every field, as embind compiles
// its own invokers: a loop over field names would make every property access a dynamic lookup,
// which cost more than the analysis itself. The names come from the module's own tables and are
// checked to be plain identifiers before they are written into code.
var crossingLayouts = null;

// Anything that is not a record reads as one without members, as the module reads documents.
var NO_RECORD = Object.freeze({});
var NOT_A_RECORD = 'record === null || typeof record !== "object" || Array.isArray(record)';

function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function numberOrNaN(value) {
  return typeof value === 'number' ? value : NaN;
}

// A limit that is neither a number nor "NA" is read by the core's own toLimitValue first.
function limitNumber(value) {
  if (typeof value === 'number') return value;
  if (value === undefined || value === null || value === 'NA') return NaN;
  var limit = Module['toLimitValue'](value);
  return typeof limit === 'number' ? limit : NaN;
}

function sameNumber(value) {
  return value;
}

function naForNaN(value) {
  return Number.isNaN(value) ? 'NA' : value;
}

var ENCODERS = {
  number: function () { return numberOrNaN; },
  limit: function () { return limitNumber; },
  code: function (field) {
    var codes = field.codes;
    return function (value) {
      return value === undefined || value === null ? NaN : codes.indexOf(value);
    };
  },
};

var DECODERS = {
  number: function () { return sameNumber; },
  numberOrNA: function () { return naForNaN; },
  code: function (field) {
    var codes = field.codes;
    return function (value) { return codes[value]; };
  },
};

function identifier(name) {
  if (!/^[A-Za-z_$][\w$]*$/.test(name)) throw new Error('crossing field name is no identifier: ' + name);
  return name;
}

function convertersOf(fields, coders) {
  return fields.map(function (field) { return coders[field.kind](field); });
}

function compile(source, converters) {
  return new Function('c', 'NO_RECORD', 'keyText', source)(converters, NO_RECORD, keyText);
}

// The position of `v` among the codes as a conditional expression's text (see ENCODERS.code).
function codeExpression(codes) {
  var choices = codes.map(function (code, at) { return 'v === ' + JSON.stringify(code) + ' ? ' + at + ' : '; });
  return 'v === undefined || v === null ? NaN : ' + choices.join('') + '-1';
}

// Statements that write `record`'s fields from heap[at] on. Numbers and codes, the kinds of
// every row field, are converted in line.
function writeStatements(fields) {
  return fields.map(function (field, i) {
    var load = 'v = record.' + identifier(field.name) + '; heap[at + ' + i + '] = ';
    if (field.kind === 'number') return load + "typeof v === 'number' ? v : NaN;";
    if (field.kind === 'code') return load + codeExpression(field.codes) + ';';
    return load + 'c[' + i + '](v);';
  }).join('\n');
}

// The members of a record read from heap[at] on, as an object literal's text.
function readMembers(fields) {
  return fields.map(function (field, i) {
    var value = 'heap[at + ' + i + ']';
    if (field.kind === 'number') return identifier(field.name) + ': ' + value;
    return identifier(field.name) + ': c[' + i + '](' + value + ')';
  });
}

// function (heap, at, record): writes one record, returns the next at.
function compileWriter(fields) {
  return compile('return function (heap, at, record) { var v;\n' +
    'if (' + NOT_A_RECORD + ') record = NO_RECORD;\n' + writeStatements(fields) +
    '\nreturn at + ' + fields.length + '; };', convertersOf(fields, ENCODERS));
}

// function (heap, at, records): writes the count and then each record, returns the next at.
function compileEachWriter(fields) {
  return compile('return function (heap, at, records) { var v, record;\n' +
    'heap[at++] = records.length;\n' +
    'for (var r = 0; r < records.length; r += 1, at += ' + fields.length + ') {\n' +
    'record = records[r]; if (' + NOT_A_RECORD + ') record = NO_RECORD;\n' + writeStatements(fields) +
    '\n}\nreturn at; };', convertersOf(fields, ENCODERS));
}

// function (heap, at, inserted): the record whose fields start at heap[at]; `inserted` goes in
// under insertedName before the field at insertedAt.
function compileReader(fields, insertedAt, insertedName) {
  var members = readMembers(fields);
  if (insertedName !== undefined) members.splice(insertedAt, 0, identifier(insertedName) + ': inserted');
  return compile('return function (heap, at, inserted) { return {' + members.join(', ') + '}; };',
    convertersOf(fields, DECODERS));
}

// function (heap, at, records): an object that holds, under each record's key member as keyText
// gives it, that record's fields from heap[at] on.
function compileKeyedReader(fields, key) {
  return compile('return function (heap, at, records) { var keyed = {}, record, key;\n' +
    'for (var r = 0; r < records.length; r += 1, at += ' + fields.length + ') {\n' +
    'record = records[r]; key = ' + NOT_A_RECORD + ' ? undefined : record.' + identifier(key) + ';\n' +
    "keyed[typeof key === 'string' ? key : keyText(key)] = {" + readMembers(fields).join(', ') + '};\n' +
    '}\nreturn keyed; };', convertersOf(fields, DECODERS));
}

function compileLayout(name, layout) {
  var rows = layout.output.rows;
  return {
    name: name,
    id: layout.id,
    input: layout.input.map(function (group) {
      var each = group.each === true;
      return {
        from: group.from,
        each: each,
        width: group.fields.length,
        write: each ? compileEachWriter(group.fields) : compileWriter(group.fields),
      };
    }),
    width: layout.output.fields.length,
    read: compileReader(layout.output.fields, rows && rows.at, rows && rows.name),
    readRows: rows && compileKeyedReader(rows.fields, rows.key),
  };
}

function crossingLayout(name) {
  if (crossingLayouts === null) {
    crossingLayouts = {};
    var published = Module['__crossings'];
    Object.keys(published).forEach(function (key) {
      crossingLayouts[key] = compileLayout(key, published[key]);
    });
  }
  return crossingLayouts[name];
}

// A row's key as the module's own text reading gives it: texts as they are, numbers and flags
// as String() writes them, anything else empty.
function keyText(value) {
  if (typeof value === 'string') return value;
  return typeof value === 'number' || typeof value === 'boolean' ? String(value) : '';
}

function runCrossing(layout, source) {
  var groups = layout.input;
  var values = [];
  var size = 0;
  var g;
  for (g = 0; g < groups.length; g += 1) {
    var value = source[groups[g].from];
    if (groups[g].each) {
      value = Array.isArray(value) ? value : [];
      size += 1 + value.length * groups[g].width;
    } else {
      size += groups[g].width;
    }
    values.push(value);
  }

  var at = Module['_quorvel_crossing_input'](size) >> 3;
  var heap = HEAPF64;
  var each = [];
  for (g = 0; g < groups.length; g += 1) {
    at = groups[g].write(heap, at, values[g]);
    if (groups[g].each) each = values[g];
  }

  var address = Module['_quorvel_crossing_run'](layout.id);
  if (address === 0) throw new TypeError(layout.name + ': the module could not read its input');
  heap = HEAPF64; // the call may have grown the memory
  at = address >> 3;
  var rows = layout.readRows && layout.readRows(heap, at + layout.width, each);
  return layout.read(heap, at, rows);
}

function analyze(copy, functionName, what) {
  if (!isRecord(copy)) throw new TypeError(functionName + ': ' + what + ' must be an object');
  return runCrossing(crossingLayout('analysis'), copy);
}

Module['analyzeChain'] = function (copy) {
  return analyze(copy, 'analyzeChain', 'working copy');
};

Module['analyzeWorkingCopy'] = function (state) {
  return analyze(state, 'analyzeWorkingCopy', 'state');
};
