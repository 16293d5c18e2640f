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
var NO_RECORD = Object.freeze({});
var crossingLayouts = null;

function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

// Anything that is not a record reads as one without members, as the module reads documents.
function recordOr(value) {
  return isRecord(value) ? value : NO_RECORD;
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

// function (heap, at, record): writes the record's fields from heap[at] on, returns the next at.
// Plain numbers, the most common kind, are converted in line.
function compileWriter(fields) {
  var lines = fields.map(function (field, i) {
    var value = 'record.' + identifier(field.name);
    if (field.kind === 'number') {
      return 'v = ' + value + '; heap[at + ' + i + "] = typeof v === 'number' ? v : NaN;";
    }
    return 'heap[at + ' + i + '] = c[' + i + '](' + value + ');';
  });
  var source = 'return function (heap, at, record) { var v;' + lines.join('') + 'return at + ' + fields.length + '; };';
  return new Function('c', source)(convertersOf(fields, ENCODERS));
}

// function (heap, at, inserted): the record whose fields start at heap[at]; `inserted` goes in
// under insertedName before the field at insertedAt.
function compileReader(fields, insertedAt, insertedName) {
  var members = fields.map(function (field, i) {
    return identifier(field.name) + ': c[' + i + '](heap[at + ' + i + '])';
  });
  if (insertedName !== undefined) members.splice(insertedAt, 0, identifier(insertedName) + ': inserted');
  var source = 'return function (heap, at, inserted) { return {' + members.join(',') + '}; };';
  return new Function('c', source)(convertersOf(fields, DECODERS));
}

// function (record): the record's key member as keyText gives it.
function compileKey(name) {
  var source = "return function (record) { var key = record." + identifier(name) +
    "; return typeof key === 'string' ? key : keyText(key); };";
  return new Function('keyText', source)(keyText);
}

function compileLayout(name, layout) {
  var rows = layout.output.rows;
  return {
    name: name,
    id: layout.id,
    input: layout.input.map(function (group) {
      return { from: group.from, each: group.each === true, width: group.fields.length, write: compileWriter(group.fields) };
    }),
    width: layout.output.fields.length,
    read: compileReader(layout.output.fields, rows && rows.at, rows && rows.name),
    rows: rows && { keyOf: compileKey(rows.key), width: rows.fields.length, read: compileReader(rows.fields) },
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

function readRows(heap, at, layout, records) {
  var keyed = {};
  for (var r = 0; r < records.length; r += 1) {
    keyed[layout.keyOf(recordOr(records[r]))] = layout.read(heap, at);
    at += layout.width;
  }
  return keyed;
}

function runCrossing(layout, source) {
  var groups = layout.input;
  var records = [];
  var size = 0;
  var g;
  for (g = 0; g < groups.length; g += 1) {
    var value = source[groups[g].from];
    if (groups[g].each) {
      var list = Array.isArray(value) ? value : [];
      records.push(list);
      size += 1 + list.length * groups[g].width;
    } else {
      records.push(recordOr(value));
      size += groups[g].width;
    }
  }

  var at = Module['_quorvel_crossing_input'](size) >> 3;
  var heap = HEAPF64;
  var each = [];
  for (g = 0; g < groups.length; g += 1) {
    var write = groups[g].write;
    if (!groups[g].each) {
      at = write(heap, at, records[g]);
      continue;
    }
    each = records[g];
    heap[at++] = each.length;
    for (var r = 0; r < each.length; r += 1) at = write(heap, at, recordOr(each[r]));
  }

  var address = Module['_quorvel_crossing_run'](layout.id);
  if (address === 0) throw new TypeError(layout.name + ': the module could not read its input');
  heap = HEAPF64; // the call may have grown the memory
  at = address >> 3;
  var rows = layout.rows && readRows(heap, at + layout.width, layout.rows, each);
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
