#include <benchmark/benchmark.h>

#include <string>

#include "model/json_reader.hpp"
#include "model/json_text.hpp"
#include "model/normalize.hpp"
#include "model/random_source.hpp"

namespace quorvel {
namespace {

// A chain's text as a project file holds it, with `rows` rows.
std::string chainText(std::size_t rows) {
  Json chain = Json::object();
  chain["id"] = "chain";
  Json list = Json::array();
  for (std::size_t i = 0; i < rows; ++i) {
    list.push_back(Json{{"id", "row-" + std::to_string(i)},
                        {"itemType", "linear"},
                        {"no", i + 1},
                        {"partCode", "P-" + std::to_string(i)},
                        {"description", "Part to base edge"},
                        {"nominalDim", 12.5 + i},
                        {"dimTolerance", 0.05},
                        {"direction", i % 2 ? -1 : 1},
                        {"cp", 1.33}});
  }
  chain["chainRows"] = std::move(list);
  return jsonText(Json::array({std::move(chain)}));
}

// An object with a member per row, as a stored state with many unknown members is.
std::string wideObjectText(std::size_t members) {
  std::string text = "{";
  for (std::size_t i = 0; i < members; ++i)
    text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
  return text + "}";
}

// Reading must cost the same per row at any length.
void BM_ReadRows(benchmark::State& state) {
  const std::string text = chainText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(readJson(text));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRows)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

void BM_ReadWideObject(benchmark::State& state) {
  const std::string text = wideObjectText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(readJson(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadWideObject)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// Reading and normalising, as a restore from web storage does.
void BM_ReadAndNormalizeRows(benchmark::State& state) {
  const std::string text = chainText(static_cast<std::size_t>(state.range(0)));
  RandomSource& random = systemRandomSource();
  for (auto _ : state)
    benchmark::DoNotOptimize(normalizeChains(readJson(text), "2026-12-14T13:13:24.123Z", random));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadAndNormalizeRows)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace quorvel
