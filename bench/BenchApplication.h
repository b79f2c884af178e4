#pragma once
// The one application of a benchmark run, on the offscreen platform, with the
// program's resources registered; made by the first benchmark that needs it.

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
