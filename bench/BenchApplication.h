#pragma once
// The one application of a benchmark run, on the offscreen platform, with the
// program's resources registered; made by the first benchmark that needs it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "IPlatformTest.h"
#include "ResourceTables.h"

inline void prepareBenchApplication() {
  static const bool ready = [] {
    static int argc = 1;
    static char name[] = "lexomire_bench";
    static char* argv[] = {name, nullptr};
    IPlatformTest::initialize(argc, argv);
    resources::registerResources();
    return true;
  }();
  static_cast<void>(ready);
}

// Deletes a bare Qt window and lets its events run out, outside the timing.
inline void deleteBareWindowUntimed(benchmark::State& state, QWidget* window) {
  state.PauseTiming();
  delete window;
  QApplication::processEvents();
  state.ResumeTiming();
}
