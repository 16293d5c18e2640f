#include <benchmark/benchmark.h>

#include "engine/analysis.hpp"

namespace quorvel {
namespace {

// Row ids as the page makes them: 36-character UUID texts, too long for the short-string buffer.
std::string uuidOf(std::size_t i) {
  std::string digits = std::to_string(i);
  return "6f1c2a9e-4b7d-4c1e-9a3f-" + std::string(12 - digits.size(), '0') + digits;
}

ChainWorkingCopy chainOf(std::size_t rowCount) {
  ChainWorkingCopy copy;
  for (std::size_t i = 0; i < rowCount; ++i) {
    ChainRow row;
    row.id = uuidOf(i);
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
BENCHMARK(BM_AnalyzeChain)->Arg(10)->Arg(200)->Arg(1000)->Arg(100000);

// The same without keying the rows by id: the path the page's module takes.
void BM_AnalyzeChainInRowOrder(benchmark::State& state) {
  const ChainWorkingCopy copy = chainOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(analyzeChainInRowOrder(copy.specification, copy.chainRows));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnalyzeChainInRowOrder)->Arg(10)->Arg(200)->Arg(1000);

}  // namespace
}  // namespace quorvel
