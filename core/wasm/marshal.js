// Appended to the module's loader. Documents cross between JavaScript and the module as one JSON
// text each way. Going in, every number moves into a side list of doubles and the text holds its
// index, so the module never parses a decimal number (slow in WebAssembly). Coming out, the text
// holds the numbers themselves, unless one is Infinity or NaN, which JSON cannot hold: then the
// side list carries them.

Module['__quorvelEncode'] = function (value) {
  var numbers = [];
  var text = JSON.stringify(value, function (key, member) {
    if (typeof member !== 'number') return member;
    numbers.push(member);
    return numbers.length - 1;
  });
  return { text: text === undefined ? 'null' : text, numbers: Float64Array.from(numbers) };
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
