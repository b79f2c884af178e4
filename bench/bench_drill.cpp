// The drill as the learner waits for it, in process on the offscreen
// platform: one grade and the next word (Incorrect, which writes the miss
// count and the level, then the next word, which binds the word module anew)
// with 4,000 missed words in the profile; and the drill window's construction
// against a bare Qt window with the same five texts and six buttons, built in
// the same run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchApplication.h"
#include "DrillWindow.h"
#include "IPlatformTest.h"
#include "IProfile.h"
#include "IntroWindow.h"
#include "MainWindow.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned long okButton = 5488;
constexpr unsigned long incorrectButton = 5492;
constexpr char user[] = "Bench";


// A fresh working folder for the profile files; with missedWords > 0 the
// user has that many missed words, all of ranges after range 0, so that each
// review the drill starts reads them all and reviews none.
void prepareFolder(const char* name, int missedWords) {
  const fs::path folder = fs::temp_directory_path() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::current_path(folder);
  if (missedWords == 0) return;
  // Written in one go, as the store's own format, through one opening.
  IProfile missed("LEXOMMST.INI");
  for (int i = 0; i < missedWords; ++i) {
    missed.addOrReplaceElementWithKey(("missed" + std::to_string(10000 + i)).c_str(), 1L, user);
  }
}

// The main window set up for the user, as Continue leaves it.
struct Program {
  Program() {
    main = std::make_unique<MainWindow>(IResourceId(2062), IString("/UBench"));
    intro = std::make_unique<IntroWindow>(IResourceId(2050), main.get());
    IPlatformTest::clickButton(intro.get(), 5888);
    IPlatformTest::processPostedRequests();
  }
  ~Program() {
    intro.reset();
    main.reset();
    IPlatformTest::processPostedRequests();
  }
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<IntroWindow> intro;
};

void BM_DrillIncorrectAndNextWord(benchmark::State& state) {
  prepareBenchApplication();
  prepareFolder("lexomire-bench-drill-grade", 4000);
  {
    Program program;
    auto* drill = new DrillWindow(2144, program.main.get(), true, 0);
    drill->setAutoDeleteObject();
    for (auto _ : state) {
      state.PauseTiming();
      IPlatformTest::clickButton(drill, okButton);  // the answer on show
      state.ResumeTiming();
      IPlatformTest::clickButton(drill, incorrectButton);
      IPlatformTest::processPostedRequests();
    }
    drill->close();
    IPlatformTest::processPostedRequests();
  }
}
BENCHMARK(BM_DrillIncorrectAndNextWord)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(150)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DrillWindowConstruction(benchmark::State& state) {
  prepareBenchApplication();
  prepareFolder("lexomire-bench-drill-window", 0);
  Program program;
  for (auto _ : state) {
    auto* drill = new DrillWindow(2144, program.main.get(), true, 0);
    QApplication::processEvents();
    benchmark::DoNotOptimize(drill->isVisible());

    state.PauseTiming();
    delete drill;
    IPlatformTest::processPostedRequests();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrillWindowConstruction)->Unit(benchmark::kMillisecond);

// The same five texts and six buttons in plain Qt: label, text, prompt,
// line edit and answer stacked with the drill's shares, and the button row
// below, shown at the drill's size.
void BM_BareQtWindowWithFiveTextsAndSixButtons(benchmark::State& state) {
  prepareBenchApplication();
  const char* const buttons[] = {"&Ok", "&Quit", "&Help", "&Correct", "&Incorrect", "i&Gnore"};
  for (auto _ : state) {
    auto* window = new QWidget;
    window->setWindowTitle("abase - adage");
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel("the definition:"), 10);
    layout->addWidget(new QLabel("to lower in position or reputation; to humble."), 30);
    layout->addWidget(new QLabel("enter the word:"), 15);
    auto* answer = new QLineEdit;
    answer->setMaxLength(79);
    layout->addWidget(answer, 12);
    layout->addWidget(new QLabel, 33);
    auto* row = new QWidget;
    row->setFixedHeight(60);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(5, 5, 5, 5);
    rowLayout->setSpacing(10);
    for (const char* text : buttons) rowLayout->addWidget(new QPushButton(text));
    rowLayout->addStretch();
    layout->addWidget(row);
    window->resize(640, 480);
    window->show();
    answer->setFocus();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->isVisible());

    deleteBareWindowUntimed(state, window);
  }
}
BENCHMARK(BM_BareQtWindowWithFiveTextsAndSixButtons)->Unit(benchmark::kMillisecond);

}  // namespace
