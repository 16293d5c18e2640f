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

// The analysis runs on every keystroke, so its input skips documents altogether: the few fields
// the engine reads are packed into one list of doubles (NaN for anything that is not a number)
// and one JSON list of texts, and the result comes back the same way.
var ROW_NUMBER_FIELDS = ['no', 'nominalDim', 'dimTolerance', 'direction', 'cp', 'holeNominal',
  'holeTolerance', 'holeCp', 'shaftNominal', 'shaftTolerance', 'shaftCp'];
var SPEC_NUMBER_FIELDS = ['gasketNominalGap', 'gasketTolerance', 'stackUpVariation',
  'gasketMinCompressionPct', 'gasketMaxCompressionPct', 'targetCpk'];
var RESULT_NUMBER_FIELDS = ['worstCaseTolerance', 'rssTolerance', 'nominalGap', 'outcome',
  'gasketCompressionWorstPct', 'gasketCompressionStatPct', 'gasketCompressionMinPct',
  'gasketCompressionMidPct', 'gasketCompressionMaxPct', 'sigmaTotal', 'mean', 'cp', 'cpk',
  'targetCpk', 'resultLowerWC', 'resultUpperWC', 'resultLowerRSS1Sigma', 'resultUpperRSS1Sigma',
  'resultLowerRSS', 'resultUpperRSS'];
var VERDICTS = ['OK', 'NOT OK', 'NA'];

function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function numberOrNaN(value) {
  return typeof value === 'number' ? value : NaN;
}

function textOrNull(value) {
  if (value === undefined || value === null) return null;
  return typeof value === 'string' ? value : String(value);
}

// A limit crosses as a number, or as its text for the module to read (null when missing).
function limitText(value) {
  return typeof value === 'number' ? null : textOrNull(value);
}

function packWorkingCopy(copy) {
  var spec = isRecord(copy.specification) ? copy.specification : {};
  var rows = Array.isArray(copy.chainRows) ? copy.chainRows : [];
  var numbers = new Float64Array(2 + SPEC_NUMBER_FIELDS.length + rows.length * ROW_NUMBER_FIELDS.length);
  var texts = [textOrNull(spec.objectiveType), limitText(spec.lowerLimit), limitText(spec.upperLimit)];
  numbers[0] = numberOrNaN(spec.lowerLimit);
  numbers[1] = numberOrNaN(spec.upperLimit);
  var at = 2;
  for (var s = 0; s < SPEC_NUMBER_FIELDS.length; s += 1) numbers[at++] = numberOrNaN(spec[SPEC_NUMBER_FIELDS[s]]);
  for (var r = 0; r < rows.length; r += 1) {
    var row = isRecord(rows[r]) ? rows[r] : {};
    for (var f = 0; f < ROW_NUMBER_FIELDS.length; f += 1) numbers[at++] = numberOrNaN(row[ROW_NUMBER_FIELDS[f]]);
    texts.push(String(row.id), textOrNull(row.itemType), textOrNull(row.shaftHoleAlign), textOrNull(row.shaftHoleOrder));
  }
  return { texts: utf8.encode(JSON.stringify(texts)), numbers: numbers, rows: rows };
}

function numberOrNA(value) {
  return Number.isNaN(value) ? 'NA' : value;
}

function unpackAnalysis(packed, rows) {
  var result = {};
  var metrics = {};
  var rowsAt = RESULT_NUMBER_FIELDS.length;
  for (var r = 0; r < rows.length; r += 1) {
    var at = rowsAt + r * 3;
    metrics[String(isRecord(rows[r]) ? rows[r].id : undefined)] = {
      variance: packed[at], stdDeviation: packed[at + 1], effectOnTotal: packed[at + 2],
    };
  }
  result.worstCaseTolerance = packed[0];
  result.rssTolerance = packed[1];
  result.rowMetrics = metrics;
  result.nominalGap = packed[2];
  result.analysisOutcome = VERDICTS[packed[3]];
  for (var i = 4; i < 9; i += 1) result[RESULT_NUMBER_FIELDS[i]] = numberOrNA(packed[i]);
  result.sigmaTotal = packed[9];
  result.mean = packed[10];
  result.cp = numberOrNA(packed[11]);
  result.cpk = numberOrNA(packed[12]);
  for (var j = 13; j < RESULT_NUMBER_FIELDS.length; j += 1) result[RESULT_NUMBER_FIELDS[j]] = packed[j];
  return result;
}

function analyzePacked(copy, functionName, what) {
  if (!isRecord(copy)) throw new TypeError(functionName + ': ' + what + ' must be an object');
  var input = packWorkingCopy(copy);
  return unpackAnalysis(Module['__analyzePacked'](input.texts, input.numbers), input.rows);
}

Module['analyzeChain'] = function (copy) {
  return analyzePacked(copy, 'analyzeChain', 'working copy');
};

Module['analyzeWorkingCopy'] = function (state) {
  return analyzePacked(state, 'analyzeWorkingCopy', 'state');
};
