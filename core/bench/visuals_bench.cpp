// The drawings natively: the chain diagram's markup (3, 200 and 2,000 rows; also all one way, one
// drawing row crowded with labels), the distribution chart's SVG text and its on-screen view for a
// 200-row chain (web/bench/visuals-cases.mjs builds the same rows for the module), and one number
// text.

#include <benchmark/benchmark.h>

#include "bench_chains.hpp"
#include "engine/analysis.hpp"
#include "i18n/js_number.hpp"
#include "visuals/chart_svg.hpp"
#include "visuals/diagram_drawing.hpp"

namespace quorvel::bench {
namespace {

// Linear rows of mixed directions with a pair every tenth row; with `oneWay`, linear rows only,
// all one way: one drawing row whose labels crowd it.
ChainWorkingCopy visualsChainOf(std::size_t rowCount, bool oneWay = false) {
  ChainWorkingCopy copy;
  for (std::size_t i = 0; i < rowCount; ++i) {
    ChainRow row;
    row.id = uuidOf(i);
    row.no = static_cast<double>(i + 1);
    row.partCode = "P-" + std::to_string(i + 1);
    row.description = "bench row";
    row.dimTolerance = 0.05;
    row.direction = i % 3 == 0 && !oneWay ? -1 : 1;
    if (i % 10 == 5 && !oneWay) {
      row.itemType = "shaft-hole";
      row.holeNominal = 10;
      row.shaftNominal = 9.8;
      row.shaftHoleAlign = "left";
      row.shaftHoleOrder = "hole-first";
    } else {
      row.nominalDim = 1.25 + static_cast<double>(i % 7) * 0.1;
    }
    copy.chainRows.push_back(row);
  }
  return copy;
}

void BM_ChainDiagramMarkup(benchmark::State& state) {
  const ChainWorkingCopy copy = visualsChainOf(static_cast<std::size_t>(state.range(0)));
  const ChainDiagramInput input{copy.chainRows, copy.specification,
                                diagramAnalysis(analyzeChain(copy)), "en-US"};
  for (auto _ : state) benchmark::DoNotOptimize(renderChainDiagramMarkup(input));
}
BENCHMARK(BM_ChainDiagramMarkup)
    ->Arg(3)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

void BM_ChainDiagramMarkupOneWay(benchmark::State& state) {
  const ChainWorkingCopy copy = visualsChainOf(static_cast<std::size_t>(state.range(0)), true);
  const ChainDiagramInput input{copy.chainRows, copy.specification,
                                diagramAnalysis(analyzeChain(copy)), "en-US"};
  for (auto _ : state) benchmark::DoNotOptimize(renderChainDiagramMarkup(input));
}
BENCHMARK(BM_ChainDiagramMarkupOneWay)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_DistributionChartSvg(benchmark::State& state) {
  const ChainWorkingCopy copy = visualsChainOf(200);
  const ChartAnalysis analysis = chartAnalysis(analyzeChain(copy));
  for (auto _ : state) {
    benchmark::DoNotOptimize(renderDistributionChartSvg(analysis, copy.specification.lowerLimit,
                                                        copy.specification.upperLimit, "en-US"));
  }
}
BENCHMARK(BM_DistributionChartSvg)->Unit(benchmark::kMicrosecond);

// The chart as the results panel shows it, on every keystroke: its shapes and its labels placed
// for a 245 px wide panel.
void BM_DistributionChartView(benchmark::State& state) {
  const ChainWorkingCopy copy = visualsChainOf(200);
  const ChartAnalysis analysis = chartAnalysis(analyzeChain(copy));
  for (auto _ : state) {
    benchmark::DoNotOptimize(distributionChartView(analysis, copy.specification.lowerLimit,
                                                   copy.specification.upperLimit, "en-US", 245));
  }
}
BENCHMARK(BM_DistributionChartView)->Unit(benchmark::kMicrosecond);

void BM_JsNumberText(benchmark::State& state) {
  double x = 116.00000000000004;
  for (auto _ : state) {
    benchmark::DoNotOptimize(jsNumberText(x));
    x += 0.0137;
  }
}
BENCHMARK(BM_JsNumberText);

}  // namespace
}  // namespace quorvel::bench
