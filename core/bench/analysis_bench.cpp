#include <benchmark/benchmark.h>

#include "engine/analysis.hpp"

namespace quorvel {
namespace {

ChainWorkingCopy chainOf(std::size_t rowCount) {
  ChainWorkingCopy copy;
  for (std::size_t i = 0; i < rowCount; ++i) {
    ChainRow row;
    row.id = "row-" + std::to_string(i);
    if (i % 3 == 2) {
      row.itemType = "shaft-hole";
      row.holeNominal = 3.4;
      row.holeTolerance = 0.05;
      row.shaftNominal = 3;
      row.shaftTolerance = 0.05;
      row.shaftHoleAlign = "center";
    } else {
      row.nominalDim = 8 + 0.1 * static_cast<double>(i % 7);
      row.dimTolerance = 0.05;
      row.direction = i % 2 == 0 ? 1 : -1;
    }
    copy.chainRows.push_back(row);
  }
  return copy;
}

void BM_AnalyzeChain(benchmark::State& state) {
  const ChainWorkingCopy copy = chainOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(analyzeChain(copy));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnalyzeChain)->Arg(10)->Arg(1000)->Arg(100000);

}  // namespace
}  // namespace quorvel
