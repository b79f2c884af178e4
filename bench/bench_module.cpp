// The drill's per-word cycle: bind the look-up by index (load LEXOMAT1, take
// ordinal 5), look one word up, release the binding; against the same look-up
// with the module kept loaded, which shows what loading and releasing cost.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "LibraryProcedure.h"

namespace {

void BM_DrillWordCycle(benchmark::State& state) {
  char word[31];
  char definition[71];
  std::uint32_t index = 0;
  for (auto _ : state) {
    char name[libraryNameSize];
    libraryNameForRange(0, name);
    LibraryProcedure<LookupWordProcedure> binding(procedureOrdinal(0, lookupWordOffset), name);
    binding.address()(0, index, word, definition);
    benchmark::DoNotOptimize(word);
    benchmark::DoNotOptimize(definition);
    index = (index + 1) % 75;
  }
}
BENCHMARK(BM_DrillWordCycle);

void BM_LookupWithModuleLoaded(benchmark::State& state) {
  LibraryProcedure<LookupWordProcedure> binding(5, "LEXOMAT1");
  char word[31];
  char definition[71];
  std::uint32_t index = 0;
  for (auto _ : state) {
    binding.address()(0, index, word, definition);
    benchmark::DoNotOptimize(word);
    benchmark::DoNotOptimize(definition);
    index = (index + 1) % 75;
  }
}
BENCHMARK(BM_LookupWithModuleLoaded);

}  // namespace
