/*
 * Times the stack-up analysis on generated chains, once with each row's metrics keyed by row id
 * and once left in row order, reporting throughput in rows.
 */
#include <benchmark/benchmark.h>

#include "bench_chains.hpp"
#include "engine/analysis.hpp"

namespace quorvel {
namespace {

using bench::chainOf;

void BM_AnalyzeChain(benchmark::State& state) {
  // The chain is built once, outside the timed loop, so only the analysis is measured.
  const ChainWorkingCopy copy = chainOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(analyzeChain(copy));
  // Items are rows: 200 rows over 1,000 iterations counts 200,000 items.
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
// The row-order variant stops at 1,000 rows.
BENCHMARK(BM_AnalyzeChainInRowOrder)->Arg(10)->Arg(200)->Arg(1000);

}  // namespace
}  // namespace quorvel
