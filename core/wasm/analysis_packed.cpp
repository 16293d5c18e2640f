// The packed form of the analysis that marshal.js uses on every keystroke: the fields the engine
// reads as one list of doubles (NaN: missing or not a number) and one JSON list of texts in UTF-8.

#include <emscripten/bind.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/analysis.hpp"
#include "model/limit_value.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

// Per row: 11 numbers (no, nominal, tolerance, direction, cp, then hole and shaft nominal,
// tolerance and cp) and 4 texts (id, item type, alignment, order). The specification comes first,
// with 8 numbers and 3 texts.
constexpr std::size_t kRowNumbers = 11;
constexpr std::size_t kSpecNumbers = 8;
constexpr std::size_t kRowTexts = 4;
constexpr std::size_t kSpecTexts = 3;

// NaN is how a missing number travels, so it becomes an empty optional.
std::optional<double> present(double value) {
  if (std::isnan(value)) return std::nullopt;
  return value;
}

// Any non-string entry, null included, reads as missing.
std::optional<std::string> text(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

NumberOrNA limit(double number, const Json& textForm) {
  // A NaN number means the limit was not numeric, so its text form is handed to toLimitValue
  // instead.
  return std::isnan(number) ? toLimitValue(textForm) : toLimitValue(Json(number));
}

ChainWorkingCopy unpack(const Json& texts, const std::vector<double>& numbers) {
  // Both lists must agree on one row count. For 2 rows, the texts need 3 + 2·4 = 11 entries and
  // the numbers 8 + 2·11 = 30. Text that failed to parse is not an array and is rejected here.
  if (!texts.is_array() || texts.size() < kSpecTexts || numbers.size() < kSpecNumbers ||
      (texts.size() - kSpecTexts) % kRowTexts != 0) {
    throw ArgumentError("analysis input is malformed");
  }
  const std::size_t rowCount = (texts.size() - kSpecTexts) / kRowTexts;
  if (numbers.size() != kSpecNumbers + rowCount * kRowNumbers) {
    throw ArgumentError("analysis input is malformed");
  }

  ChainWorkingCopy copy;
  Specification& spec = copy.specification;
  spec.objectiveType = text(texts[0]).value_or("");
  spec.lowerLimit = limit(numbers[0], texts[1]);
  spec.upperLimit = limit(numbers[1], texts[2]);
  spec.gasketNominalGap = present(numbers[2]);
  spec.gasketTolerance = present(numbers[3]);
  spec.stackUpVariation = present(numbers[4]);
  spec.gasketMinCompressionPct = present(numbers[5]);
  spec.gasketMaxCompressionPct = present(numbers[6]);
  spec.targetCpk = present(numbers[7]);

  copy.chainRows.resize(rowCount);
  for (std::size_t r = 0; r < rowCount; ++r) {
    ChainRow& row = copy.chainRows[r];
    const double* n = numbers.data() + kSpecNumbers + r * kRowNumbers;
    const std::size_t t = kSpecTexts + r * kRowTexts;
    row.id = text(texts[t]).value_or("");
    // Any item type other than "shaft-hole", missing included, is read as linear.
    row.itemType = text(texts[t + 1]) == "shaft-hole" ? "shaft-hole" : "linear";
    row.shaftHoleAlign = text(texts[t + 2]);
    row.shaftHoleOrder = text(texts[t + 3]);
    row.no = present(n[0]);
    row.nominalDim = present(n[1]);
    row.dimTolerance = present(n[2]);
    row.direction = present(n[3]);
    row.cp = present(n[4]);
    row.holeNominal = present(n[5]);
    row.holeTolerance = present(n[6]);
    row.holeCp = present(n[7]);
    row.shaftNominal = present(n[8]);
    row.shaftTolerance = present(n[9]);
    row.shaftCp = present(n[10]);
  }
  return copy;
}

double naAsNaN(const NumberOrNA& value) {
  // NA goes back as NaN, the same convention as on the way in.
  return value.isNA() ? std::nan("") : value.value();
}

double verdictCode(const Verdict& verdict) {
  // 0 for OK, 1 for NOT OK, 2 for any other verdict.
  if (verdict == kVerdictOk) return 0;
  if (verdict == kVerdictNotOk) return 1;
  return 2;
}

// Scalars in marshal.js's RESULT_NUMBER_FIELDS order, then three numbers per row in row order.
std::vector<double> pack(const AnalysisResult& r, const std::vector<double>& variances,
                         double totalVariance) {
  // Twenty scalars, so the first row's triple starts at index 20 and row r's at 20 + 3r.
  std::vector<double> out = {r.worstCaseTolerance,
                             r.rssTolerance,
                             r.nominalGap,
                             verdictCode(r.analysisOutcome),
                             naAsNaN(r.gasketCompressionWorstPct),
                             naAsNaN(r.gasketCompressionStatPct),
                             naAsNaN(r.gasketCompressionMinPct),
                             naAsNaN(r.gasketCompressionMidPct),
                             naAsNaN(r.gasketCompressionMaxPct),
                             r.sigmaTotal,
                             r.mean,
                             naAsNaN(r.cp),
                             naAsNaN(r.cpk),
                             r.targetCpk,
                             r.resultLowerWC,
                             r.resultUpperWC,
                             r.resultLowerRSS1Sigma,
                             r.resultUpperRSS1Sigma,
                             r.resultLowerRSS,
                             r.resultUpperRSS};
  out.reserve(out.size() + variances.size() * 3);
  for (double variance : variances) {
    // Each row's variance becomes its variance, standard deviation and effect on the total,
    // measured against totalVariance.
    const RowMetrics metrics = rowMetricsForVariance(variance, totalVariance);
    out.insert(out.end(), {metrics.variance, metrics.stdDeviation, metrics.effectOnTotal});
  }
  return out;
}

val analyzePacked(const val& textsJson, const val& numbers) {
  return guarded([&] {
    // Parsed without exceptions, so malformed text comes back as a non-array value that unpack
    // rejects with ArgumentError.
    const Json texts = Json::parse(utf8Bytes(textsJson), nullptr, false);
    const ChainWorkingCopy copy =
        unpack(texts, emscripten::convertJSArrayToNumberVector<double>(numbers));
    // The sums are computed once and used both for the analysis and for the per-row metrics.
    const ChainSums sums = sumChain(copy.chainRows);
    const AnalysisResult result = analyzeChainSums(copy.specification, copy.chainRows, sums);
    // marshal.js keys the per-row figures by id itself, so every row's figures travel in order.
    const std::vector<double> packed =
        pack(result, sums.variances, varianceMagnitudeTotal(sums.variances));
    // The memory view points into `packed`, which is freed when the lambda returns. Constructing a
    // new Float64Array from the view copies the values into JavaScript before that happens.
    return val::global("Float64Array")
        .new_(emscripten::typed_memory_view(packed.size(), packed.data()));
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_analysis_packed) {
  // Exposed to JavaScript under the name "__analyzePacked".
  emscripten::function("__analyzePacked", &analyzePacked);
}

}  // namespace quorvel::wasm
