// The drill's per-word cycle: bind the look-up by index (load the range's
// word module, take its ordinal), look one word up, release the binding;
// for a range of LEXOMAT1 (ordinal 5) and one of LEXOMAT2 (ordinal 6), whose
// table is seventeen times as large. Against them the same look-up with the
// module kept loaded, which shows what loading and releasing cost.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "LibraryProcedure.h"

namespace {

// Argument: the range index (0 for LEXOMAT1, 27 for LEXOMAT2).
void BM_DrillWordCycle(benchmark::State& state) {
  const auto range = static_cast<std::uint32_t>(state.range(0));
  char word[31];
  char definition[71];
  std::uint32_t index = 0;
  for (auto _ : state) {
    char name[libraryNameSize];
    libraryNameForRange(range, name);
    LibraryProcedure<LookupWordProcedure> binding(procedureOrdinal(range, lookupWordOffset), name);
    binding.address()(range, index, word, definition);
    benchmark::DoNotOptimize(word);
    benchmark::DoNotOptimize(definition);
    index = (index + 1) % 75;
  }
}
BENCHMARK(BM_DrillWordCycle)->ArgName("range")->Arg(0)->Arg(27);

void BM_LookupWithModuleLoaded(benchmark::State& state) {
  const auto range = static_cast<std::uint32_t>(state.range(0));
  char name[libraryNameSize];
  libraryNameForRange(range, name);
  LibraryProcedure<LookupWordProcedure> binding(procedureOrdinal(range, lookupWordOffset), name);
  char word[31];
  char definition[71];
  std::uint32_t index = 0;
  for (auto _ : state) {
    binding.address()(range, index, word, definition);
    benchmark::DoNotOptimize(word);
    benchmark::DoNotOptimize(definition);
    index = (index + 1) % 75;
  }
}
BENCHMARK(BM_LookupWithModuleLoaded)->ArgName("range")->Arg(0)->Arg(27);

}  // namespace
