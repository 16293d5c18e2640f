// The analysis as it crosses on every keystroke (see crossing.hpp): the fields the engine reads
// go in as numbers and codes (their names and codes from the records' field tables), the figures
// and each row's metrics come back as numbers in row order, and crossing.js keys the rows by the
// page's own ids.

#include <emscripten/bind.h>

#include <string_view>
#include <vector>

#include "engine/analysis.hpp"
#include "wasm/crossing.hpp"

namespace quorvel::wasm {
namespace {

namespace in = crossing::in;
namespace out = crossing::out;

constexpr std::string_view kVerdictTexts[] = {"OK", "NOT OK", "NA"};
constexpr crossing::Codes kVerdicts{kVerdictTexts};

// The specification fields that the engine reads.
constexpr crossing::InputField<Specification> kSpecificationInputs[] = {
    in::limit<&Specification::lowerLimit>(),        in::limit<&Specification::upperLimit>(),
    in::number<&Specification::gasketNominalGap>(), in::number<&Specification::stackUpVariation>(),
    in::code<&Specification::objectiveType>(),      in::number<&Specification::targetCpk>(),
};

// The row fields that the engine reads.
constexpr crossing::InputField<ChainRow> kRowInputs[] = {
    in::code<&ChainRow::itemType>(),
    in::number<&ChainRow::nominalDim>(),
    in::number<&ChainRow::dimTolerance>(),
    in::number<&ChainRow::direction>(),
    in::number<&ChainRow::cp>(),
    in::number<&ChainRow::holeNominal>(),
    in::number<&ChainRow::holeTolerance>(),
    in::number<&ChainRow::holeCp>(),
    in::number<&ChainRow::shaftNominal>(),
    in::number<&ChainRow::shaftTolerance>(),
    in::number<&ChainRow::shaftCp>(),
    in::code<&ChainRow::shaftHoleAlign>(),
};

// The result's fields in the order of AnalysisResult; rowMetrics goes in at kRowMetricsAt.
constexpr crossing::OutputField<AnalysisFigures> kFigureFields[] = {
    out::number<&AnalysisFigures::worstCaseTolerance>("worstCaseTolerance"),
    out::number<&AnalysisFigures::rssTolerance>("rssTolerance"),
    out::number<&AnalysisFigures::nominalGap>("nominalGap"),
    out::code<&AnalysisFigures::analysisOutcome, kVerdicts>("analysisOutcome"),
    out::numberOrNA<&AnalysisFigures::gasketCompressionWorstPct>("gasketCompressionWorstPct"),
    out::numberOrNA<&AnalysisFigures::gasketCompressionStatPct>("gasketCompressionStatPct"),
    out::numberOrNA<&AnalysisFigures::gasketCompressionMinPct>("gasketCompressionMinPct"),
    out::numberOrNA<&AnalysisFigures::gasketCompressionMidPct>("gasketCompressionMidPct"),
    out::numberOrNA<&AnalysisFigures::gasketCompressionMaxPct>("gasketCompressionMaxPct"),
    out::number<&AnalysisFigures::sigmaTotal>("sigmaTotal"),
    out::number<&AnalysisFigures::mean>("mean"),
    out::numberOrNA<&AnalysisFigures::cp>("cp"),
    out::numberOrNA<&AnalysisFigures::cpk>("cpk"),
    out::number<&AnalysisFigures::targetCpk>("targetCpk"),
    out::number<&AnalysisFigures::resultLowerWC>("resultLowerWC"),
    out::number<&AnalysisFigures::resultUpperWC>("resultUpperWC"),
    out::number<&AnalysisFigures::resultLowerRSS1Sigma>("resultLowerRSS1Sigma"),
    out::number<&AnalysisFigures::resultUpperRSS1Sigma>("resultUpperRSS1Sigma"),
    out::number<&AnalysisFigures::resultLowerRSS>("resultLowerRSS"),
    out::number<&AnalysisFigures::resultUpperRSS>("resultUpperRSS"),
};
constexpr int kRowMetricsAt = 2;

constexpr crossing::OutputField<RowMetrics> kRowMetricFields[] = {
    out::number<&RowMetrics::variance>("variance"),
    out::number<&RowMetrics::stdDeviation>("stdDeviation"),
    out::number<&RowMetrics::effectOnTotal>("effectOnTotal"),
};

void analyze(crossing::Input& input, crossing::Output& output) {
  // Kept between calls: the rows' texts keep their buffers, so reading a chain allocates nothing.
  static std::vector<ChainRow> rows;
  Specification specification;
  input.read<kSpecificationInputs>(specification);
  input.readEach<kRowInputs>(rows);
  const RowOrderAnalysis analysis = analyzeChainInRowOrder(specification, rows);
  output.write<kFigureFields>(analysis.figures);
  output.writeEach<kRowMetricFields>(analysis.rowMetrics);
}

crossing::Layout analysisLayout() {
  using crossing::describe;
  const Json input = Json::array({
      {{"from", "specification"}, {"fields", describe(kSpecificationInputs)}},
      {{"from", "chainRows"}, {"each", true}, {"fields", describe(kRowInputs)}},
  });
  const Json output = {
      {"fields", describe(kFigureFields)},
      {"rows",
       {{"name", "rowMetrics"},
        {"at", kRowMetricsAt},
        {"key", "id"},
        {"fields", describe(kRowMetricFields)}}},
  };
  return {"analysis", input, output, &analyze};
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_analysis_crossing) {
  crossing::publish(analysisLayout());
}

}  // namespace quorvel::wasm
