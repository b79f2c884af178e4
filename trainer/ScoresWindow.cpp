/*
 * Turns a user's stored test counters into percentages and shows them as texts and scales. The
 * constructor reads the counters, builds the grid, fits the frame to the user's name and only then
 * places the arms, since their positions depend on the scale's final width. The same calculation
 * therefore runs twice, first for the percentages and later for the arms. A user without stored
 * scores gets no visible window. The main menu is disabled from the start of the constructor until
 * the destructor.
 */
#include "ScoresWindow.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "GridPanes.h"
#include "IFont.h"
#include "IMultiCellCanvas.h"
#include "IProfile.h"
#include "IProgressIndicator.h"
#include "IPushButton.h"
#include "IStaticText.h"
#include "MainWindow.h"
#include "ResourceIds.h"
#include "UserRecords.h"

namespace {

constexpr long frameWidth = 440;
constexpr long frameHeight = 340;
constexpr long textColumnWidth = 360;
// Every test taken counts as 15 attempted questions, whether or not they were answered.
constexpr unsigned long questionsPerTest = 15;
// The percentage scales: 11 ticks labelled "0" to "100" in steps of 10.
constexpr unsigned long percentTicks = 11;
constexpr unsigned long percentStep = 10;
// Room beside a text inside its cell.
constexpr unsigned long textMargin = 8;

std::int32_t toInt32(std::int64_t value) {
  // Holds the value at the limits of 32 bits instead of letting it wrap. With 2147483647 correct
  // and 0 answered, the percentage is held at 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// An arm outside the scale stands at the nearest end of it.
unsigned long armPixel(std::int32_t arm, unsigned long pixelRange) {
  // The test for an empty range also keeps pixelRange - 1 from wrapping round to a huge unsigned
  // value.
  if (arm <= 0 || pixelRange == 0) return 0;
  return std::min(static_cast<unsigned long>(arm), pixelRange - 1);
}

// The text in lines no wider than maxWidth, broken between characters (never
// inside a multi-byte character); one line when it fits.
std::vector<std::string> linesOf(const IFont& font, const std::string& text,
                                 unsigned long maxWidth) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size();) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx; next is moved past
    // them so that the whole character is measured and kept together.
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    const std::string candidate = line + text.substr(i, next - i);
    // A line takes at least one character even if that alone is too wide, so no empty line is
    // pushed here and the loop always advances.
    if (!line.empty() && font.textWidth(candidate.c_str()) > maxWidth) {
      lines.push_back(line);
      line = text.substr(i, next - i);
    } else {
      line = candidate;
    }
    i = next;
  }
  // The last line is still pending here; an empty text gives one empty line, so the result is
  // never empty.
  lines.push_back(line);
  return lines;
}

}  // namespace

// Works out both percentages and arm positions, rounding towards zero. For 2 tests, 20 correct, 25
// answered and 200 pixels, the percentages are 20 * 100 / 25 = 80 and 20 * 100 / 30 = 66, and the
// arms stand at 160 - 1 = 159 and 133 - 1 = 132.
ScoreFigures computeScoreFigures(std::int32_t tests, std::int32_t correct, std::int32_t answered,
                                 unsigned long pixelRange) {
  // In 64 bits, so that no counter a file holds can overflow the products.
  const std::int64_t answeredDivisor = answered != 0 ? answered : 1;
  // A divisor of 1 stands in for zero, so a user with no tests yet causes no division by zero.
  const std::int64_t attemptedDivisor =
      tests != 0 ? static_cast<std::int64_t>(tests) * questionsPerTest : 1;
  const std::int64_t range = static_cast<std::int64_t>(pixelRange);
  auto arm = [&](std::int64_t divisor) {
    const std::int64_t quotient = correct * range / divisor;
    // Pixels count from 0, so a full score lands on range - 1, the last pixel. A quotient of 0
    // stays 0 instead of becoming -1.
    return toInt32(quotient != 0 ? quotient - 1 : 0);
  };
  ScoreFigures figures{};
  figures.percentAnswered = toInt32(static_cast<std::int64_t>(correct) * 100 / answeredDivisor);
  figures.percentAttempted = toInt32(static_cast<std::int64_t>(correct) * 100 / attemptedDivisor);
  figures.armAnswered = arm(answeredDivisor);
  figures.armAttempted = arm(attemptedDivisor);
  return figures;
}

ScoresWindow::ScoresWindow(MainWindow* main)
    : IFrameWindow(IResourceId(WindowId::scoresFrame), main), mainWindow(main) {
  disableMainMenu(*mainWindow);

  IProfile scores(UserRecords::scoresFile);
  const IString& user = mainWindow->userName;
  // The menu is already disabled at this point, and on this path the pane pointers keep their null
  // values.
  if (!scores.containsApplication(user)) {
    // Nothing to show: the close request ends the window before it is ever
    // shown, and its destructor makes the main menu usable again.
    close();
    return;
  }
  const auto tests =
      static_cast<std::int32_t>(UserRecords::readInteger(scores, UserRecords::testsKey, user, 0));
  const auto correct =
      static_cast<std::int32_t>(UserRecords::readInteger(scores, UserRecords::correctKey, user, 0));
  const auto answered = static_cast<std::int32_t>(
      UserRecords::readInteger(scores, UserRecords::answeredKey, user, 0));
  // Only the percentages are used from this call. The scales do not exist yet, so the range is
  // given as 0 and both arms come out as 0.
  const ScoreFigures percentages = computeScoreFigures(tests, correct, answered, 0);

  cellCanvas = new IMultiCellCanvas(WindowId::scoresGrid, this, this, IRectangle(),
                                    IMultiCellCanvas::currentDefaultStyle());
  cellCanvas->setAutoDeleteObject();
  setClient(cellCanvas);
  CommandEventHandlerBase::handleEventsFor(this);

  const IString userLine = IString("Scores for User: ") + user;
  userText = centredText(WindowId::scoresUserText, cellCanvas, userLine);
  correctText = centredText(WindowId::scoresCorrectText, cellCanvas,
                            IString("Correct Answers: ") + IString(correct));
  answeredPercentText = centredText(WindowId::scoresAnsweredPercent, cellCanvas,
                                    IString("Percentage Correct of Answered Questions: ") +
                                        IString(percentages.percentAnswered) + "%");
  answeredIndicator = labelledScale(WindowId::scoresAnsweredIndicator, cellCanvas, percentTicks, percentStep);
  attemptedPercentText = centredText(WindowId::scoresAttemptedPercent, cellCanvas,
                                     IString("Percentage Correct of Attempted Questions: ") +
                                         IString(percentages.percentAttempted) + "%");
  attemptedIndicator = labelledScale(WindowId::scoresAttemptedIndicator, cellCanvas, percentTicks, percentStep);
  testsText = centredText(WindowId::scoresTestsText, cellCanvas,
                          IString("Number of Tests Taken: ") + IString(tests));

  // Everything sits in column 2; rows 1, 6 and 10 hold nothing and serve as gaps.
  const struct {
    IWindow* window;
    unsigned long row;
  } cells[] = {{userText, 2},          {correctText, 3},          {answeredPercentText, 4},
               {answeredIndicator, 5}, {attemptedPercentText, 7}, {attemptedIndicator, 8},
               {testsText, 9}};
  for (const auto& cell : cells) cellCanvas->addToCell(cell.window, 2, cell.row, 1, 1);
  cellCanvas->setColumnSize(1, 20).setColumnSize(2, textColumnWidth).setColumnSize(3, 20);
  const struct {
    unsigned long pixels;
    bool grows;
  } rows[] = {{5, false}, {10, false}, {10, false}, {10, false}, {40, true},
              {5, false}, {10, false}, {40, true},  {10, false}, {5, false}};
  for (unsigned long row = 1; row <= 10; ++row) {
    cellCanvas->setRowSize(row, rows[row - 1].pixels, rows[row - 1].grows);
  }

  quitButton = addQuitButton(this, ButtonId::scoresQuit);

  // A user name too long for the text column widens the window, up to the
  // desktop's width; what is still too long goes on further lines, so that
  // the name is always shown whole.
  long width = frameWidth;
  long height = frameHeight;
  const IFont font(userText);
  const unsigned long needed = font.textWidth(userLine) + textMargin;
  if (needed > static_cast<unsigned long>(textColumnWidth)) {
    const long desktopWidth = IWindow::desktopWindow()->size().width();
    // The frame keeps 440 - 360 = 80 pixels beyond the text column, so the column may grow to the
    // desktop's width less 80, but never below 360. On a desktop 1024 wide the limit is 944; a
    // need of 500 gives a column of 500 and a frame of 580.
    const long widest = std::max(textColumnWidth, desktopWidth - (frameWidth - textColumnWidth));
    const long column = std::min(static_cast<long>(needed), widest);
    width = frameWidth + (column - textColumnWidth);
    // The margin added to the needed width is taken off again, so each line leaves that room in
    // its cell.
    const std::vector<std::string> lines =
        linesOf(font, userLine.str(), static_cast<unsigned long>(column) - textMargin);
    if (lines.size() > 1) {
      std::string shown;
      for (const std::string& line : lines) shown += (shown.empty() ? "" : "\n") + line;
      userText->setText(shown.c_str());
      // The standard height already allows for one line, so three lines add two character heights.
      height += static_cast<long>((lines.size() - 1) * font.maxCharHeight());
    }
  }
  sizeTo(ISize(width, height));
  // A window widened or heightened for the name is moved, if need be, so
  // that it stays on the desktop, its title bar and Quit within reach.
  const IRectangle placed = rect();
  const ISize desktop = IWindow::desktopWindow()->size();
  // Pulls the window back from the right edge first, then from the left, so a window wider than
  // the desktop starts at 0. At x 600 with width 580 on a desktop 1024 wide, it moves to 444.
  const long left = std::max(0L, std::min(placed.minX(), desktop.width() - placed.width()));
  const long bottom = std::max(0L, std::min(placed.minY(), desktop.height() - placed.height()));
  if (left != placed.minX() || bottom != placed.minY()) moveTo(IPoint(left, bottom));

  // Read after sizeTo, because widening the frame can change the length of the scales. Both scales
  // share a column and the same ticks, so one range serves for both.
  const unsigned long pixelRange = answeredIndicator->armRange();
  const ScoreFigures figures = computeScoreFigures(tests, correct, answered, pixelRange);
  answeredIndicator->moveArmToPixel(armPixel(figures.armAnswered, pixelRange));
  attemptedIndicator->moveArmToPixel(armPixel(figures.armAttempted, pixelRange));

  quitButton->setFocus();
  show();
}

ScoresWindow::~ScoresWindow() {
  // This also runs after the constructor's early return, which is how the menu comes back when
  // there were no scores to show.
  enableMainMenuAndFocus(*mainWindow);
  CommandEventHandlerBase::stopHandlingEventsFor(this);
}

bool ScoresWindow::onCommand(ICommandEvent& event) {
  if ((event.parameter1() & 0xFFFF) != ButtonId::scoresQuit) return false;
  close();
  return true;
}
