// Opening the user selection window over a scores file of 1,000 and 10,000
// users (the list read from the file, sorted into the name box, the window
// shown), in process on the offscreen platform. Goal: under 50 ms at 10,000.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <string>

#include "BenchApplication.h"
#include "IPlatformTest.h"
#include "IProfile.h"
#include "IntroWindow.h"
#include "MainWindow.h"
#include "ResourceIds.h"
#include "UserSelectionWindow.h"

namespace {

namespace fs = std::filesystem;

// A working folder per user count, in memory where the machine has it (the
// store flushes every write, and the file is written once per user).
void enterFolderWithUsers(long users) {
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path folder = base / ("lexomire-bench-users-" + std::to_string(users));
  fs::create_directories(folder);
  fs::current_path(folder);
  IProfile scores("LEXOMSCO.INI");
  if (static_cast<long>(scores.numberOfApplications()) >= users) return;
  // Names in no order, as learners come.
  for (long i = static_cast<long>(scores.numberOfApplications()); i < users; ++i) {
    const std::string name = "Learner" + std::to_string((i * 7919) % users);
    scores.addOrReplaceElementWithKey("Tests", 0L, name.c_str());
  }
}

void BM_UserSelectionWindowOpens(benchmark::State& state) {
  prepareBenchApplication();
  const fs::path previous = fs::current_path();
  enterFolderWithUsers(state.range(0));
  auto* mainWindow = new MainWindow(IResourceId(WindowId::mainFrame), IString("/UBench"));
  auto* intro = new IntroWindow(IResourceId(WindowId::introFrame), mainWindow);
  IPlatformTest::clickButton(intro, ButtonId::introContinue);
  IPlatformTest::processPostedRequests();
  for (auto _ : state) {
    auto* selection = new UserSelectionWindow(&mainWindow->userName, mainWindow);
    QApplication::processEvents();
    benchmark::DoNotOptimize(selection->isVisible());
    state.PauseTiming();
    delete selection;
    IPlatformTest::processPostedRequests();
    state.ResumeTiming();
  }
  delete intro;
  delete mainWindow;
  IPlatformTest::processPostedRequests();
  fs::current_path(previous);
}
BENCHMARK(BM_UserSelectionWindowOpens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
