// Opening the mistakes window with 4,000 missed words, against a bare Qt
// window with a list of the same 4,000 texts read from the same file, built
// in the same run; and opening the scores window. Both sides of the
// comparison read the user's keys and values from "LEXOMMST.INI", build a
// desktop-sized window with the list and show it: what a learner waits for
// after choosing Mistakes. The ratio of the two is printed at the end.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchApplication.h"
#include "IPlatformTest.h"
#include "IProfile.h"
#include "IntroWindow.h"
#include "MainWindow.h"
#include "MistakesWindow.h"
#include "ScoresWindow.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int missedWordCount = 4000;
constexpr char user[] = "Bench";

// The mean time of one opening on each side, for the closing note.
struct Means {
  double mistakes = 0;
  double bareList = 0;
  ~Means() {
    if (mistakes > 0 && bareList > 0) {
      std::printf(
          "\nOpening with %d missed words: mistakes window %.2f ms, bare Qt list %.2f ms, "
          "ratio %.2f\n",
          missedWordCount, mistakes, bareList, mistakes / bareList);
    }
  }
} means;

double milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// One application for the whole run, offscreen, with the program's resources;
// a folder of its own holding the user's 4,000 missed words and score entries.
void prepare() {
  static const fs::path folder = [] {
    prepareBenchApplication();
    const fs::path path = fs::temp_directory_path() / "lexomire-bench-mistakes";
    fs::remove_all(path);
    fs::create_directories(path);
    fs::current_path(path);
    IProfile missed("LEXOMMST.INI");
    for (int i = 0; i < missedWordCount; ++i) {
      missed.addOrReplaceElementWithKey(("word" + std::to_string(100000 + i)).c_str(), 1L + i % 5,
                                        user);
    }
    IProfile scores("LEXOMSCO.INI");
    scores.addOrReplaceElementWithKey("Tests", 4L, user);
    scores.addOrReplaceElementWithKey("Correct", 45L, user);
    scores.addOrReplaceElementWithKey("Answered", 52L, user);
    return path;
  }();
  fs::current_path(folder);
}

// The main window set up for the user, as after Continue.
struct Program {
  Program() {
    mainWindow = new MainWindow(IResourceId(2062), IString(std::string("/U") + user));
    intro = new IntroWindow(IResourceId(2050), mainWindow);
    IPlatformTest::clickButton(intro, 5888);
    IPlatformTest::processPostedRequests();
  }
  ~Program() {
    delete intro;
    delete mainWindow;
    IPlatformTest::processPostedRequests();
  }
  MainWindow* mainWindow;
  IntroWindow* intro;
};

void BM_OpenMistakesWindow4000Words(benchmark::State& state) {
  prepare();
  Program program;
  Clock::duration total{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto* window = new MistakesWindow(IString(user), program.mainWindow);
    IPlatformTest::processPostedRequests();
    benchmark::DoNotOptimize(window->isVisible());
    total += Clock::now() - start;

    state.PauseTiming();
    delete window;
    IPlatformTest::processPostedRequests();
    state.ResumeTiming();
  }
  means.mistakes = milliseconds(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenMistakesWindow4000Words)->Unit(benchmark::kMillisecond);

void BM_BareQtList4000Words(benchmark::State& state) {
  prepare();
  Clock::duration total{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto* window = new QWidget;
    auto* layout = new QHBoxLayout(window);
    auto* list = new QListWidget(window);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    auto* dropImage = new QListWidget(window);
    dropImage->setViewMode(QListView::IconMode);
    dropImage->addItem(user);
    layout->addWidget(list, 80);
    layout->addWidget(dropImage, 20);
    {
      IProfile missed("LEXOMMST.INI");
      IProfile::Cursor keys(missed, user);
      for (keys.setToFirst(); keys.isValid(); keys.setToNext()) {
        const IString word = missed.applicationOrKeyAt(keys);
        auto* item = new QListWidgetItem(QString::fromUtf8(word.c_str()));
        item->setData(Qt::UserRole, static_cast<qlonglong>(missed.integerWithKey(word, user)));
        list->addItem(item);
      }
    }
    window->resize(1024, 768);
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->isVisible());
    total += Clock::now() - start;

    deleteBareWindowUntimed(state, window);
  }
  means.bareList = milliseconds(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareQtList4000Words)->Unit(benchmark::kMillisecond);

void BM_OpenScoresWindow(benchmark::State& state) {
  prepare();
  Program program;
  for (auto _ : state) {
    auto* window = new ScoresWindow(program.mainWindow);
    IPlatformTest::processPostedRequests();
    benchmark::DoNotOptimize(window->isVisible());

    state.PauseTiming();
    delete window;
    IPlatformTest::processPostedRequests();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenScoresWindow)->Unit(benchmark::kMillisecond);

}  // namespace
