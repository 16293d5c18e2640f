#include <benchmark/benchmark.h>

#include "bench_chains.hpp"
#include "engine/analysis.hpp"
#include "model/engine_records.hpp"

namespace quorvel {
namespace {

using bench::chainOf;

// Objects with a key per row: each must cost the same per row at any length.
void BM_RowMetricsDocument(benchmark::State& state) {
  const ChainWorkingCopy copy = chainOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(toJson(chainRowMetrics(copy.chainRows)));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RowMetricsDocument)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

void BM_AnalysisDocument(benchmark::State& state) {
  const ChainWorkingCopy copy = chainOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(toJson(analyzeChain(copy)));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnalysisDocument)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace quorvel
