// In one warm process on the offscreen platform: building the trainer's two
// windows and setting up the main window, against building a bare Qt window
// with a list of 53 icons. A check of the code's own cost between changes,
// not what a learner waits for: that is a process launched into a real X
// server, measured by bench/launch-into-x.sh.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <filesystem>

#include "BenchApplication.h"
#include "IPlatformTest.h"
#include "IResources.h"
#include "IntroWindow.h"
#include "MainWindow.h"
#include "ResourceTables.h"
#include "ResourceIds.h"

namespace {

namespace fs = std::filesystem;

// One application for the whole run, working in a folder of its own so that
// no profile of the machine is read.
void prepareApplication() {
  prepareBenchApplication();
  static const bool ready = [] {
    const fs::path folder = fs::temp_directory_path() / "lexomire-bench-startup";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
    return true;
  }();
  static_cast<void>(ready);
}

void BM_InProcessOffscreenTrainerWindowsBuiltAndSetUp(benchmark::State& state) {
  prepareApplication();
  for (auto _ : state) {
    auto* mainWindow = new MainWindow(IResourceId(WindowId::mainFrame), IString("/UBench"));
    auto* intro = new IntroWindow(IResourceId(WindowId::introFrame), mainWindow);
    IPlatformTest::clickButton(intro, ButtonId::introContinue);
    IPlatformTest::processPostedRequests();
    benchmark::DoNotOptimize(mainWindow->isVisible());

    state.PauseTiming();
    delete intro;
    delete mainWindow;
    IPlatformTest::processPostedRequests();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InProcessOffscreenTrainerWindowsBuiltAndSetUp)->Unit(benchmark::kMillisecond);

void BM_InProcessOffscreenBareWindowBuilt(benchmark::State& state) {
  prepareApplication();
  const QIcon icon = IResources::instance().pointer(PointerId::level0);
  for (auto _ : state) {
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto* list = new QListWidget(window);
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setIconSize(QSize(11, 11));
    layout->addWidget(list);
    for (int i = 0; i < 53; ++i) list->addItem(new QListWidgetItem(icon, resources::rangeLabels[i]));
    window->resize(1024, 768);
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->isVisible());

    deleteBareWindowUntimed(state, window);
  }
}
BENCHMARK(BM_InProcessOffscreenBareWindowBuilt)->Unit(benchmark::kMillisecond);

}  // namespace
