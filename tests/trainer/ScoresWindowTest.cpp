// The scores window: the figures of its three counters, the texts and arms
// it shows, its size and focus, the main menu while it is open, a user
// without entries, and user names too long for one 360-pixel line.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "ICommandEvent.h"
#include "IFont.h"
#include "IProgressIndicator.h"
#include "IPushButton.h"
#include "IStaticText.h"
#include "ScoresWindow.h"
#include "ResourceIds.h"
#include "TrainerFixture.h"

namespace trainertest {
namespace {

struct FiguresCase {
  std::int32_t tests, correct, answered;
  unsigned long pixelRange;
  std::int32_t percentAnswered, percentAttempted, armAnswered, armAttempted;
};

TEST(ScoreFiguresTest, EveryRowOfTheTable) {
  const FiguresCase cases[] = {
      {0, 0, 0, 300, 0, 0, 0, 0},
      {1, 12, 14, 300, 85, 80, 256, 239},
      {2, 30, 30, 300, 100, 100, 299, 299},
      {3, 1, 1, 300, 100, 2, 299, 5},
      {4, 45, 52, 300, 86, 75, 258, 224},
      {1, 1, 14, 15, 7, 6, 0, 0},
      {1, 0, 15, 300, 0, 0, 0, 0},
      // Without a test the attempted divisor is 1, not 15.
      {0, 3, 3, 300, 100, 300, 299, 899},
      // Counters no graded test records: arms beyond the scale, negative
      // values, and products beyond 32 bits, which stop at the 32-bit limit.
      {1, 20, 15, 300, 133, 133, 399, 399},
      {1, -15, 15, 300, -100, -100, -301, -301},
      {0, INT_MAX, 1, 65535, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
  };
  for (const FiguresCase& c : cases) {
    const ScoreFigures f = computeScoreFigures(c.tests, c.correct, c.answered, c.pixelRange);
    const std::string row = std::to_string(c.tests) + ", " + std::to_string(c.correct) + ", " +
                            std::to_string(c.answered) + ", " + std::to_string(c.pixelRange);
    EXPECT_EQ(f.percentAnswered, c.percentAnswered) << row;
    EXPECT_EQ(f.percentAttempted, c.percentAttempted) << row;
    EXPECT_EQ(f.armAnswered, c.armAnswered) << row;
    EXPECT_EQ(f.armAttempted, c.armAttempted) << row;
  }
}

class ScoresWindowTest : public TrainerTest {
protected:
  // Starts the program for the user (whose score entries the test has
  // written, or which the start creates) and chooses Scores.
  ScoresWindow* startAndOpen(const std::string& user) {
    program_ = std::make_unique<Program>(std::vector<std::string>{"LEXOM00", "/U" + user});
    program_->pressContinue();
    EXPECT_TRUE(program_->choose(MenuId::scores));
    return window();
  }
  ScoresWindow* window() { return findTopLevel<ScoresWindow>(WindowId::scoresFrame); }
  IStaticText* text(unsigned long id) { return findChild<IStaticText>(window(), id); }
  std::string shown(unsigned long id) {
    IStaticText* line = text(id);
    return line ? line->text().str() : std::string("(no window ") + std::to_string(id) + ")";
  }
  IProgressIndicator* indicator(unsigned long id) {
    return findChild<IProgressIndicator>(window(), id);
  }
  void expectMainMenuEnabled(bool enabled) {
    for (unsigned long item : secondaryItems)
      EXPECT_EQ(main().menuBar->isItemEnabled(item), enabled) << item;
    EXPECT_TRUE(main().menuBar->isItemEnabled(MenuId::exit));
  }
  void writeCounters(const char* user, long tests, long correct, long answered) {
    writeInteger(scores, user, "Tests", tests);
    writeInteger(scores, user, "Correct", correct);
    writeInteger(scores, user, "Answered", answered);
  }
  // An arm stands where the figures put it on the scale as laid out.
  void expectArms(std::int32_t tests, std::int32_t correct, std::int32_t answered) {
    IProgressIndicator* answeredScale = indicator(WindowId::scoresAnsweredIndicator);
    IProgressIndicator* attemptedScale = indicator(WindowId::scoresAttemptedIndicator);
    ASSERT_NE(answeredScale, nullptr);
    ASSERT_NE(attemptedScale, nullptr);
    const unsigned long range = answeredScale->armRange();
    ASSERT_GT(range, 100u);
    EXPECT_EQ(attemptedScale->armRange(), range);
    const ScoreFigures f = computeScoreFigures(tests, correct, answered, range);
    EXPECT_EQ(answeredScale->armPixelOffset(), static_cast<unsigned long>(f.armAnswered));
    EXPECT_EQ(attemptedScale->armPixelOffset(), static_cast<unsigned long>(f.armAttempted));
  }
  MainWindow& main() { return program_->main(); }

  std::unique_ptr<Program> program_;
};

TEST_F(ScoresWindowTest, ShowsTheCountersTextsAndArmsOfTheUser) {
  writeUser("Alice", RangeId::first, 0, 1);
  writeCounters("Alice", 1, 12, 14);
  ScoresWindow* scoresWindow = startAndOpen("Alice");
  ASSERT_NE(scoresWindow, nullptr);
  EXPECT_TRUE(scoresWindow->isVisible());
  EXPECT_EQ(scoresWindow->title(), "Vocabulary User Scores");
  EXPECT_EQ(shown(WindowId::scoresUserText), "Scores for User: Alice");
  EXPECT_EQ(shown(WindowId::scoresCorrectText), "Correct Answers: 12");
  EXPECT_EQ(shown(WindowId::scoresAnsweredPercent),
            "Percentage Correct of Answered Questions: 85%");
  EXPECT_EQ(shown(WindowId::scoresAttemptedPercent),
            "Percentage Correct of Attempted Questions: 80%");
  EXPECT_EQ(shown(WindowId::scoresTestsText), "Number of Tests Taken: 1");
  for (unsigned long id = WindowId::scoresUserText; id <= WindowId::scoresTestsText; ++id)
    EXPECT_EQ(text(id)->alignment(), IStaticText::centerCenter) << id;
  expectArms(1, 12, 14);
  // 12 of 14 answered: the arm a little past 85 % of the scale; 12 of 15
  // attempted: a little short of 80 %.
  const unsigned long range = indicator(WindowId::scoresAnsweredIndicator)->armRange();
  EXPECT_EQ(indicator(WindowId::scoresAnsweredIndicator)->armPixelOffset(), 12 * range / 14 - 1);
  EXPECT_EQ(indicator(WindowId::scoresAttemptedIndicator)->armPixelOffset(), 12 * range / 15 - 1);

  for (unsigned long id : {WindowId::scoresAnsweredIndicator, WindowId::scoresAttemptedIndicator}) {
    IProgressIndicator* scale = indicator(id);
    EXPECT_EQ(scale->numberOfTicks(), 11u);
    EXPECT_EQ(scale->shaftBreadth(), 25u);
    for (unsigned long k = 0; k <= 10; ++k) EXPECT_EQ(scale->tickText(k), IString(10 * k)) << k;
  }

  // 440 x 340, Quit focused below the grid; every text in the 360-pixel
  // column after 20 pixels, in the rows' order.
  EXPECT_EQ(scoresWindow->size(), ISize(440, 340));
  auto* quit = findChild<IPushButton>(scoresWindow, ButtonId::scoresQuit);
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(quit->hasFocus());
  EXPECT_EQ(quit->text(), IString("~Quit"));
  EXPECT_EQ(scoresWindow->extensionSize(quit), 30u);
  long above = LONG_MAX;
  for (unsigned long id :
       {WindowId::scoresUserText, WindowId::scoresCorrectText, WindowId::scoresAnsweredPercent,
        WindowId::scoresAnsweredIndicator, WindowId::scoresAttemptedPercent,
        WindowId::scoresAttemptedIndicator, WindowId::scoresTestsText}) {
    IWindow* cell = findChild(scoresWindow, id);
    ASSERT_NE(cell, nullptr) << id;
    EXPECT_EQ(cell->rect().minX(), 20) << id;
    EXPECT_EQ(cell->size().width(), 360) << id;
    EXPECT_LE(cell->rect().maxY(), above) << id;
    above = cell->rect().minY();
  }
  EXPECT_GE(indicator(WindowId::scoresAnsweredIndicator)->size().height(), 40);
  EXPECT_GE(above, 5);  // the last row of 5 pixels below the tests line

  expectMainMenuEnabled(false);
  ASSERT_TRUE(IPlatformTest::clickButton(scoresWindow, ButtonId::scoresQuit));
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(window(), nullptr);
  expectMainMenuEnabled(true);
  EXPECT_TRUE(main().hasFocus());
  EXPECT_EQ(integerOf(scores, "Alice", "Tests"), 1);
  EXPECT_EQ(integerOf(scores, "Alice", "Correct"), 12);
  EXPECT_EQ(integerOf(scores, "Alice", "Answered"), 14);
}

TEST_F(ScoresWindowTest, ZeroCountersShowZerosAndBothArmsAtTheStart) {
  // Alice's entries as the start creates them: all three counters 0.
  ScoresWindow* scoresWindow = startAndOpen("Alice");
  ASSERT_NE(scoresWindow, nullptr);
  EXPECT_EQ(shown(WindowId::scoresCorrectText), "Correct Answers: 0");
  EXPECT_EQ(shown(WindowId::scoresAnsweredPercent), "Percentage Correct of Answered Questions: 0%");
  EXPECT_EQ(shown(WindowId::scoresAttemptedPercent),
            "Percentage Correct of Attempted Questions: 0%");
  EXPECT_EQ(shown(WindowId::scoresTestsText), "Number of Tests Taken: 0");
  EXPECT_EQ(indicator(WindowId::scoresAnsweredIndicator)->armPixelOffset(), 0u);
  EXPECT_EQ(indicator(WindowId::scoresAttemptedIndicator)->armPixelOffset(), 0u);
}

TEST_F(ScoresWindowTest, AbsentCountersReadAsZeroAndArmsStayOnTheScale) {
  // Bob holds only an option; Carol more correct answers than questions,
  // Dave fewer than none: their arms stand at the ends of the scale.
  writeInteger(scores, "Bob", "Cheat", 1);
  ASSERT_NE(startAndOpen("Bob"), nullptr);
  EXPECT_EQ(shown(WindowId::scoresCorrectText), "Correct Answers: 0");
  EXPECT_EQ(shown(WindowId::scoresAnsweredPercent), "Percentage Correct of Answered Questions: 0%");
  EXPECT_EQ(shown(WindowId::scoresTestsText), "Number of Tests Taken: 0");
  program_.reset();

  writeCounters("Carol", 1, 20, 15);
  ASSERT_NE(startAndOpen("Carol"), nullptr);
  EXPECT_EQ(shown(WindowId::scoresAnsweredPercent),
            "Percentage Correct of Answered Questions: 133%");
  const unsigned long range = indicator(WindowId::scoresAnsweredIndicator)->armRange();
  EXPECT_EQ(indicator(WindowId::scoresAnsweredIndicator)->armPixelOffset(), range - 1);
  EXPECT_EQ(indicator(WindowId::scoresAttemptedIndicator)->armPixelOffset(), range - 1);
  program_.reset();

  writeCounters("Dave", 1, -3, 15);
  ASSERT_NE(startAndOpen("Dave"), nullptr);
  EXPECT_EQ(shown(WindowId::scoresCorrectText), "Correct Answers: -3");
  EXPECT_EQ(shown(WindowId::scoresAnsweredPercent),
            "Percentage Correct of Answered Questions: -20%");
  EXPECT_EQ(indicator(WindowId::scoresAnsweredIndicator)->armPixelOffset(), 0u);
}

TEST_F(ScoresWindowTest, UserWithoutEntriesSeesNothingAndKeepsAUsableMenu) {
  // The first start as User1, the user selection cancelled: no entries.
  program_ = std::make_unique<Program>();
  program_->pressContinue();
  ASSERT_NE(program_->userSelection(), nullptr);
  ASSERT_TRUE(IPlatformTest::clickButton(program_->userSelection(), ButtonId::userCancel));
  IPlatformTest::processPostedRequests();
  ASSERT_TRUE(program_->choose(MenuId::scores));
  EXPECT_EQ(window(), nullptr);
  expectMainMenuEnabled(true);
  EXPECT_TRUE(main().hasFocus());
  EXPECT_TRUE(IPlatformTest::messageBoxes().empty());
  EXPECT_TRUE(applicationsOf(scores).empty());
}

TEST_F(ScoresWindowTest, OtherCommandsAreNotHandledAndCloseEndsTheWindow) {
  ScoresWindow* scoresWindow = startAndOpen("Alice");
  ASSERT_NE(scoresWindow, nullptr);
  ICommandEvent other(scoresWindow, WindowId::scoresUserText, ICommandEvent::pushButton);
  EXPECT_FALSE(scoresWindow->dispatch(other));
  IPlatformTest::processPostedRequests();
  ASSERT_EQ(window(), scoresWindow);
  expectMainMenuEnabled(false);

  // The system menu's Close does what Quit does.
  scoresWindow->close();
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(window(), nullptr);
  expectMainMenuEnabled(true);
  EXPECT_TRUE(main().hasFocus());
}

TEST_F(ScoresWindowTest, LongUserNamesAreShownWhole) {
  const std::string name32 = "Maximiliane Oberhuber-Kowalczyk7";
  const std::string name100 =
      "Annabel-Lee Kowalczyk Oberhuber Maximiliane Rosalind Theodora Vandermeer Wilhelmina "
      "Ashcroft Bellamy";
  const std::string name300(300, 'M');
  ASSERT_EQ(name32.size(), 32u);
  ASSERT_EQ(name100.size(), 100u);
  for (const std::string& name : {name32, name100, name300}) {
    SCOPED_TRACE(name.size());
    writeCounters(name.c_str(), 1, 12, 14);
    ScoresWindow* scoresWindow = startAndOpen(name);
    ASSERT_NE(scoresWindow, nullptr);
    IStaticText* line = text(WindowId::scoresUserText);
    std::string lines = line->text().str();
    // Every line fits the width the text has; together they are the name.
    const IFont font(line);
    std::string joined;
    for (std::size_t start = 0; start <= lines.size();) {
      const std::size_t end = std::min(lines.find('\n', start), lines.size());
      const std::string piece = lines.substr(start, end - start);
      EXPECT_LE(font.textWidth(piece.c_str()), static_cast<unsigned long>(line->size().width()))
          << piece;
      joined += piece;
      start = end + 1;
    }
    EXPECT_EQ(joined, "Scores for User: " + name);
    const IRectangle client = scoresWindow->client()->rect();
    EXPECT_LE(line->rect().maxX(), client.width());
    EXPECT_LE(scoresWindow->size().width(), IWindow::desktopWindow()->size().width());
    // The whole frame stays on the desktop, however wide the name made it.
    const IRectangle frame = scoresWindow->rect();
    EXPECT_GE(frame.minX(), 0);
    EXPECT_GE(frame.minY(), 0);
    EXPECT_LE(frame.maxX(), IWindow::desktopWindow()->size().width());
    EXPECT_LE(frame.maxY(), IWindow::desktopWindow()->size().height());
    // The other lines keep their places, the arms their figures.
    EXPECT_EQ(shown(WindowId::scoresTestsText), "Number of Tests Taken: 1");
    expectArms(1, 12, 14);
    if (name.size() == 32) {
      EXPECT_EQ(scoresWindow->size(), ISize(440, 340));
    }
    if (name.size() == 100) {
      EXPECT_GT(scoresWindow->size().width(), 440);
      EXPECT_EQ(lines.find('\n'), std::string::npos);
    }
    if (name.size() == 300) {
      EXPECT_NE(lines.find('\n'), std::string::npos);
    }
    program_.reset();
  }
}

// For a person to look at: tests/trainer/renders/scores.png in the build.
TEST_F(ScoresWindowTest, RendersToPng) {
  writeUser("Alice", RangeId::first, 0, 1);
  writeCounters("Alice", 4, 45, 52);
  ASSERT_NE(startAndOpen("Alice"), nullptr);
  std::filesystem::create_directories(TRAINER_RENDER_DIR);
  const std::string path = std::string(TRAINER_RENDER_DIR) + "/scores.png";
  EXPECT_TRUE(IPlatformTest::renderToPng(window(), path.c_str())) << path;
}

}  // namespace
}  // namespace trainertest
