// The drill window, opened from the main menu and driven through its buttons
// and keys: what it shows, the words it draws, the review of missed words, the
// grades with what the profile files hold afterwards, mastery, and a word
// module that cannot be bound. The clock is fixed, so every drill draws a
// known order of words.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "DrillWindow.h"
#include "IDynamicLinkLibrary.h"
#include "IEntryField.h"
#include "IHelpWindow.h"
#include "IMessageBox.h"
#include "IPushButton.h"
#include "ISetCanvas.h"
#include "ISplitCanvas.h"
#include "IStaticText.h"
#include "LibraryProcedure.h"
#include "ModuleDirectoryCopy.h"
#include "ResourceTables.h"
#include "ResourceIds.h"
#include "Runtime.h"
#include "TrainerFixture.h"

namespace trainertest {
namespace {

namespace fs = std::filesystem;

constexpr unsigned long okButton = ButtonId::drillOk;
constexpr unsigned long quitButton = ButtonId::drillQuit;
constexpr unsigned long helpButton = ButtonId::drillHelp;
constexpr unsigned long correctButton = ButtonId::drillCorrect;
constexpr unsigned long incorrectButton = ButtonId::drillIncorrect;
constexpr unsigned long ignoreButton = ButtonId::drillIgnore;
constexpr unsigned long allButtons[] = {okButton,      quitButton,      helpButton,
                                        correctButton, incorrectButton, ignoreButton};

constexpr char masteredText[] =
    "Congratulations! You have mastered this section. Quit and try the Test.";
constexpr char rangeZeroTitle[] = "abase - adage";

// What LEXOMAT1 holds, read through the binding that the drill uses, so that
// the tests follow the module's content instead of copying it.
struct WordEntry {
  std::string word;
  std::string definition;
};
WordEntry entryAt(std::uint32_t range, std::uint32_t index) {
  char name[libraryNameSize];
  libraryNameForRange(range, name);
  const LibraryProcedure<LookupWordProcedure> lookup(procedureOrdinal(range, lookupWordOffset), name);
  char word[DrillWindow::wordBufferSize] = {};
  char definition[DrillWindow::definitionBufferSize] = {};
  lookup.address()(range, index, word, definition);
  return {word, definition};
}
std::string wordAt(std::uint32_t index) { return entryAt(0, index).word; }
// The definition of a text among range 0's words; the module's text for
// one that is none of them.
std::string definitionOf(const std::string& text) {
  for (std::uint32_t index = 0; index < 75; ++index) {
    const WordEntry entry = entryAt(0, index);
    if (entry.word == text) return entry.definition;
  }
  return "{invalid definition reference}";
}

// The word indexes that a drill seeded with `seed` draws, in order: every
// cycle of 75 draws each word once. The generator is the runtime's own; the
// first draws of two seeds are pinned in the tests below.
std::vector<std::uint32_t> drawOrder(std::uint32_t seed, std::size_t count) {
  runtime::srand(seed);
  std::vector<std::uint32_t> order;
  std::vector<bool> drawn(75, false);
  while (order.size() < count) {
    if (order.size() % 75 == 0) std::fill(drawn.begin(), drawn.end(), false);
    std::uint32_t index = 0;
    do {
      index = runtime::rand() % 75;
    } while (drawn[index]);
    drawn[index] = true;
    order.push_back(index);
  }
  return order;
}

std::string fileBytes(const char* file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Drill : public TrainerTest {
protected:
  void SetUp() override {
    TrainerTest::SetUp();
    setClock(10, 5, 7);  // seed 12
  }
  void TearDown() override {
    program_.reset();
    runtime::setClockForTesting(std::nullopt);
    TrainerTest::TearDown();
  }
  static void setClock(int hour, int minute, int second) {
    runtime::setClockForTesting(runtime::LocalTime{hour, minute, second});
  }

  MainWindow& start() {
    program_ = std::make_unique<Program>(std::vector<std::string>{"LEXOM00", "/UAlice"});
    program_->pressContinue();
    return program_->main();
  }
  // Opens the drill of the range from the Drill menu.
  DrillWindow* open(bool guessWord, unsigned long range = 0) {
    if (!program_) start();
    range_ = range;
    program_->putCursorOn(range);
    EXPECT_TRUE(program_->choose(guessWord ? MenuId::guessWord : MenuId::guessDefinition));
    return drill();
  }
  Program& program() { return *program_; }
  MainWindow& main() { return program_->main(); }
  DrillWindow* drill() const { return findTopLevel<DrillWindow>(WindowId::drillFrame(range_)); }

  IStaticText* text(unsigned long id) const { return findChild<IStaticText>(drill(), id); }
  IEntryField* answerField() const { return findChild<IEntryField>(drill(), WindowId::drillAnswerEntry); }
  IPushButton* button(unsigned long id) const { return findChild<IPushButton>(drill(), id); }
  std::string question() const { return text(WindowId::drillQuestion)->text().str(); }
  std::string rightAnswer() const { return text(WindowId::drillAnswer)->text().str(); }

  void press(unsigned long id) {
    ASSERT_NE(button(id), nullptr) << id;
    ASSERT_TRUE(button(id)->isEnabled()) << id;
    IPlatformTest::click(button(id));
    IPlatformTest::processPostedRequests();
  }
  // Ok, then the grade.
  void grade(unsigned long id) {
    press(okButton);
    press(id);
  }
  // Types into the answer field, which gets the focus first, as after a
  // click into it.
  void retype(const char* answer) {
    answerField()->setFocus();
    answerField()->setText("");
    IPlatformTest::sendText(answerField(), answer);
  }

  // The word on show is asked: Ok enabled, the grades disabled, the focus in
  // the answer field and no answer shown.
  void expectAsking() {
    EXPECT_TRUE(button(okButton)->isEnabled());
    for (unsigned long id : {correctButton, incorrectButton, ignoreButton}) {
      EXPECT_FALSE(button(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(button(quitButton)->isEnabled());
    EXPECT_TRUE(button(helpButton)->isEnabled());
    EXPECT_TRUE(answerField()->hasFocus());
    EXPECT_EQ(rightAnswer(), "");
  }
  // The answer is shown; the focus is on Correct when the typed answer
  // matched, else on Incorrect.
  void expectAnswerShown(bool matched) {
    EXPECT_FALSE(button(okButton)->isEnabled());
    for (unsigned long id : {correctButton, incorrectButton, ignoreButton}) {
      EXPECT_TRUE(button(id)->isEnabled()) << id;
    }
    EXPECT_EQ(button(correctButton)->hasFocus(), matched);
    EXPECT_EQ(button(incorrectButton)->hasFocus(), !matched);
  }
  void expectMainMenuEnabled(bool enabled) {
    for (unsigned long item : secondaryItems) {
      EXPECT_EQ(main().menuBar->isItemEnabled(item), enabled) << item;
    }
    EXPECT_TRUE(main().menuBar->isItemEnabled(MenuId::exit));
  }

  // Guess Definition shows the word itself: grades the next `count` drawn
  // words with `drawnGrade`, and every review word between them with
  // `reviewGrade`. A review word is one of `reviewKeys` that is not the next
  // word of `draws`. Answers the review words seen.
  std::vector<std::string> gradeDrawn(std::size_t count, unsigned long drawnGrade,
                                      const std::vector<std::uint32_t>& draws, std::size_t& next,
                                      unsigned long reviewGrade = correctButton) {
    std::vector<std::string> reviewed;
    for (std::size_t graded = 0; graded < count && !HasFailure();) {
      if (next < draws.size() && question() == wordAt(draws[next])) {
        grade(drawnGrade);
        ++next;
        ++graded;
      } else {
        reviewed.push_back(question());
        grade(reviewGrade);
      }
    }
    return reviewed;
  }

  std::unique_ptr<Program> program_;
  unsigned long range_ = 0;
};

TEST_F(Drill, OpensTitledWithTheRangeLabelItsFivePanesAndItsSixButtons) {
  start();
  DrillWindow* window = open(true);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->id(), 2144u);
  EXPECT_EQ(window->title(), rangeZeroTitle);
  EXPECT_EQ(window->owner(), &main());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->rect().size(), IFrameWindow::nextShellRect().size());

  // Five panes stacked top to bottom, in their order, with their shares.
  auto* canvas = findChild<ISplitCanvas>(window, WindowId::drillSplitCanvas);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(window->client(), canvas);
  EXPECT_EQ(canvas->orientation(), ISplitCanvas::horizontalSplit);
  EXPECT_FALSE(canvas->hasSplitBars());
  IPlatformTest::layOut(window);
  const std::pair<unsigned long, unsigned long> panes[] = {
      {WindowId::drillQuestionLabel, 10}, {WindowId::drillQuestion, 30}, {WindowId::drillPrompt, 15}, {WindowId::drillAnswerEntry, 12}, {WindowId::drillAnswer, 33}};
  long above = canvas->size().height() + 1;
  for (auto [id, share] : panes) {
    IWindow* pane = findChild(window, id);
    ASSERT_NE(pane, nullptr) << id;
    EXPECT_EQ(pane->parent(), canvas) << id;
    EXPECT_EQ(canvas->childShare(pane), share) << id;
    EXPECT_LT(pane->rect().maxY(), above) << id;
    above = pane->rect().maxY();
  }
  EXPECT_EQ(text(WindowId::drillQuestionLabel)->alignment(), IStaticText::topLeft);
  EXPECT_EQ(text(WindowId::drillQuestion)->alignment(), IStaticText::topLeft);
  EXPECT_EQ(text(WindowId::drillPrompt)->alignment(), IStaticText::bottomLeft);
  EXPECT_EQ(text(WindowId::drillAnswer)->alignment(), IStaticText::topLeft);
  EXPECT_EQ(answerField()->limit(), 79u);
  EXPECT_EQ(answerField()->text(), "");

  // The button row below the client, 60 pixels high, the buttons left to
  // right in their order.
  auto* row = findChild<ISetCanvas>(window, WindowId::drillButtonRow);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(window->extensionSize(row), 60u);
  EXPECT_EQ(row->margin(), ISize(5, 5));
  EXPECT_EQ(row->pad(), ISize(10, 10));
  const char* const labels[] = {"~Ok", "~Quit", "~Help", "~Correct", "~Incorrect", "i~Gnore"};
  long left = -1;
  for (std::size_t i = 0; i < std::size(allButtons); ++i) {
    IPushButton* b = button(allButtons[i]);
    ASSERT_NE(b, nullptr) << allButtons[i];
    EXPECT_EQ(b->parent(), row);
    EXPECT_EQ(b->text(), labels[i]);
    EXPECT_GT(b->rect().minX(), left) << labels[i];
    left = b->rect().minX();
  }
  expectAsking();

  // The main menu is closed to new actions but Exit while the drill is open.
  expectMainMenuEnabled(false);
  EXPECT_FALSE(program().choose(MenuId::drill));
}

TEST_F(Drill, TheModeDecidesWhatIsAskedAndWhatIsTyped) {
  const WordEntry first = entryAt(0, 51);  // the first word drawn at 10:05:07
  struct Case {
    bool guessWord;
    const char* label;
    const char* prompt;
    std::string asked;
    std::string answer;
  } cases[] = {
      {true, "the definition:", "enter the word:", first.definition, first.word},
      {false, "the word:", "enter the definition:", first.word, first.definition},
  };
  start();
  for (const Case& c : cases) {
    ASSERT_NE(open(c.guessWord), nullptr);
    EXPECT_EQ(text(WindowId::drillQuestionLabel)->text(), c.label);
    EXPECT_EQ(text(WindowId::drillPrompt)->text(), c.prompt);
    EXPECT_EQ(question(), c.asked);
    press(okButton);
    EXPECT_EQ(rightAnswer(), c.answer);
    EXPECT_EQ(question(), c.asked);
    press(quitButton);
    EXPECT_EQ(drill(), nullptr);
  }
}

TEST_F(Drill, EveryDrillSeedsTheGeneratorWithMinutePlusSecond) {
  struct Case {
    runtime::LocalTime clock;
    std::vector<std::uint32_t> indexes;
  } cases[] = {
      {{10, 5, 7}, {51, 13, 22, 35, 7, 28}},
      {{10, 0, 0}, {0, 18, 13, 67, 48}},
      {{23, 7, 5}, {51, 13, 22, 35, 7, 28}},  // the same sum draws the same words
  };
  start();
  for (const Case& c : cases) {
    setClock(c.clock.hour, c.clock.minute, c.clock.second);
    ASSERT_NE(open(false), nullptr);
    for (std::uint32_t index : c.indexes) {
      EXPECT_EQ(question(), wordAt(index)) << c.clock.minute << ":" << c.clock.second;
      grade(ignoreButton);
    }
    press(quitButton);
  }
  // Ignore touches no profile.
  EXPECT_EQ(applicationsOf(missed), std::vector<std::string>{});
  EXPECT_EQ(applicationsOf(levels), std::vector<std::string>{});
}

TEST_F(Drill, ACycleDrawsEachOfTheSeventyFiveWordsOnceThenStartsAgain) {
  const std::vector<std::uint32_t> draws = drawOrder(12, 152);
  ASSERT_NE(open(false), nullptr);
  std::set<std::string> firstCycle;
  for (std::size_t i = 0; i < draws.size() && !HasFailure(); ++i) {
    ASSERT_EQ(question(), wordAt(draws[i])) << "word " << i + 1;
    if (i < 75) firstCycle.insert(question());
    grade(ignoreButton);
  }
  EXPECT_EQ(firstCycle.size(), 75u);
  // The words of the range, as the drill bounds them.
  EXPECT_EQ(*firstCycle.begin(), wordAt(0));
  EXPECT_EQ(*firstCycle.rbegin(), wordAt(74));
}

TEST_F(Drill, OkAndBothEnterKeysCheckTheAnswerAndNoOtherKeyDoes) {
  ASSERT_NE(open(true), nullptr);
  const std::string asked = question();
  for (IKeyboardEvent::VirtualKey key :
       {IKeyboardEvent::esc, IKeyboardEvent::up, IKeyboardEvent::down, IKeyboardEvent::pageUp,
        IKeyboardEvent::pageDown, IKeyboardEvent::insert, IKeyboardEvent::home,
        static_cast<IKeyboardEvent::VirtualKey>(IKeyboardEvent::f1 + 1)}) {
    IPlatformTest::sendKey(answerField(), key);
    IPlatformTest::processPostedRequests();
    ASSERT_NE(drill(), nullptr) << key;
    expectAsking();
  }
  IPlatformTest::sendText(answerField(), "x y");
  EXPECT_EQ(answerField()->text(), "x y");
  expectAsking();
  EXPECT_EQ(question(), asked);

  const std::function<void()> checks[] = {
      [&] { IPlatformTest::sendKey(answerField(), IKeyboardEvent::newLine); },
      [&] { IPlatformTest::sendKey(answerField(), IKeyboardEvent::enter); },
      [&] { press(okButton); },
  };
  for (const auto& check : checks) {
    check();
    IPlatformTest::processPostedRequests();
    EXPECT_FALSE(rightAnswer().empty());
    EXPECT_EQ(answerField()->text(), "x y");  // the typed answer stays in view
    expectAnswerShown(false);
    // The next word brings the focus back to the answer field from wherever
    // the learner had moved it.
    button(quitButton)->setFocus();
    press(ignoreButton);
    expectAsking();
    EXPECT_EQ(answerField()->text(), "");
    IPlatformTest::sendText(answerField(), "x y");
  }
}

TEST_F(Drill, OnlyTheExactAnswerMatchesAndEnterChecksAgainOnceItIsShown) {
  ASSERT_NE(open(true), nullptr);
  const std::string word = entryAt(0, 51).word;
  std::string capital = word;
  capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
  const std::pair<std::string, bool> typed[] = {
      {capital, false},     {word + " ", false}, {" " + word, false}, {word.substr(0, word.size() - 1), false},
      {word, true},         {word + word, false},
  };
  for (const auto& [answer, matches] : typed) {
    retype(answer.c_str());
    IPlatformTest::sendKey(answerField(), IKeyboardEvent::newLine);
    EXPECT_EQ(rightAnswer(), word) << answer;
    expectAnswerShown(matches);
  }
  EXPECT_EQ(applicationsOf(missed), std::vector<std::string>{}) << "checking records nothing";

  // Guess Definition: the whole definition, up to its last character.
  press(quitButton);
  ASSERT_NE(open(false), nullptr);
  const std::string definition = entryAt(0, 51).definition;
  for (const auto& [answer, matches] :
       {std::pair{definition.substr(0, definition.size() - 1), false}, std::pair{definition, true}}) {
    retype(answer.c_str());
    IPlatformTest::sendKey(answerField(), IKeyboardEvent::enter);
    EXPECT_EQ(rightAnswer(), definition);
    expectAnswerShown(matches);
  }

  // The field takes 79 characters.
  retype(std::string(85, 'q').c_str());
  EXPECT_EQ(answerField()->text(), std::string(79, 'q'));
}

TEST_F(Drill, GradesCountMissesAndIncorrectSetsLevelZero) {
  const std::string word = wordAt(51);
  struct Case {
    std::optional<long> before;
    unsigned long grade;
    std::optional<long> after;
  } cases[] = {
      {std::nullopt, correctButton, std::nullopt}, {std::nullopt, incorrectButton, 1},
      {1, correctButton, std::nullopt},            {2, correctButton, 1},
      {2, incorrectButton, 3},                     {1, ignoreButton, 1},
  };
  for (const Case& c : cases) {
    program_.reset();
    for (const char* file : {scores, levels, missed}) fs::remove(file);
    writeUser("Alice", 4896, 0, 1);
    if (c.before) writeInteger(missed, "Alice", word.c_str(), *c.before);
    writeInteger(missed, "Bob", word.c_str(), 7);
    ASSERT_NE(open(false), nullptr);
    ASSERT_EQ(question(), word);
    grade(c.grade);
    const std::string label = std::to_string(c.before.value_or(-1)) + " / " + std::to_string(c.grade);
    EXPECT_EQ(integerOf(missed, "Alice", word.c_str()), c.after) << label;
    EXPECT_EQ(integerOf(missed, "Bob", word.c_str()), 7) << label;
    // Incorrect sets the level back to 0; the other grades leave it.
    const bool incorrect = c.grade == incorrectButton;
    EXPECT_EQ(integerOf(levels, "Alice", "4896"), incorrect ? std::optional<long>(0) : std::nullopt) << label;
    EXPECT_EQ(keysOf(levels, "Alice").size(), incorrect ? 1u : 0u) << label;
    if (!c.before && !c.after) {
      EXPECT_EQ(keysOf(missed, "Alice"), std::vector<std::string>{}) << label;
    }
    EXPECT_EQ(question(), wordAt(13)) << label;
    expectAsking();
  }
}

TEST_F(Drill, IncorrectAfterATestTurnsTheDrilledRangeToLevelZeroWhereverTheCursorIs) {
  writeUser("Alice", 4896, 0, 1);
  writeInteger(levels, "Alice", "4896", 2);
  writeInteger(levels, "Alice", "4897", 2);
  start();
  std::vector<unsigned long> icons = allIcons(2305);
  icons[0] = icons[1] = 2307;
  EXPECT_EQ(program().icons(), icons);

  ASSERT_NE(open(true), nullptr);
  program().putCursorOn(1);  // the main window stays usable meanwhile
  grade(incorrectButton);
  icons[0] = 2305;
  EXPECT_EQ(program().icons(), icons);
  EXPECT_EQ(integerOf(levels, "Alice", "4896"), 0);
  EXPECT_EQ(integerOf(levels, "Alice", "4897"), 2);
  EXPECT_EQ(integerOf(missed, "Alice", wordAt(51).c_str()), 1);
  EXPECT_TRUE(IPlatformTest::messageBoxes().empty());

  // Range 2 keeps its level under its own key.
  press(quitButton);
  ASSERT_NE(open(true, 2), nullptr);
  grade(incorrectButton);
  EXPECT_EQ(integerOf(levels, "Alice", "4898"), 0);
  EXPECT_EQ(integerOf(levels, "Alice", "4897"), 2);
  EXPECT_EQ(program().icons(), icons);
}

TEST_F(Drill, MissedWordsWithinTheRangesBoundsAreReviewedAfterEveryFifteenthWord) {
  const std::string thirtyBytes = "abolish" + std::string(23, 'x');
  const std::string thirtyOneBytes = thirtyBytes + "x";
  // In the store's order. Compared as unsigned bytes, "ab\xE9" lies between
  // abase and adage; ab (a prefix of abase), Abase (capitals sort first),
  // adagio (past adage) and keys longer than a word do not.
  const std::vector<std::string> keys = {"ab",          "abase",     "Abase",     "aardvark",
                                         "abolish",     thirtyBytes, thirtyOneBytes, "ab\xE9",
                                         "adage",       "adagio",    "zebra"};
  const std::vector<std::string> reviewed = {"abase", "abolish", thirtyBytes, "ab\xE9", "adage"};
  for (const std::string& key : keys) writeInteger(missed, "Alice", key.c_str(), 1);
  writeInteger(missed, "Bob", "abash", 1);
  const std::vector<std::uint32_t> draws = drawOrder(12, 31);
  ASSERT_NE(open(false), nullptr);
  std::size_t next = 0;

  // Never after the first word: fifteen drawn words, then the review, each
  // of its words once, graded Incorrect.
  EXPECT_EQ(gradeDrawn(15, ignoreButton, draws, next, incorrectButton), std::vector<std::string>{});
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < reviewed.size() && !HasFailure(); ++i) {
    shown.push_back(question());
    EXPECT_EQ(text(WindowId::drillQuestionLabel)->text(), "the word:");
    press(okButton);
    EXPECT_EQ(rightAnswer(), definitionOf(reviewed[i])) << reviewed[i];
    press(incorrectButton);
  }
  // The key's bytes are no UTF-8: they show as Latin-1.
  EXPECT_EQ(shown, (std::vector<std::string>{"abase", "abolish", thirtyBytes, "ab\xC3\xA9", "adage"}));
  for (const std::string& key : keys) {
    const bool isReviewed = std::find(reviewed.begin(), reviewed.end(), key) != reviewed.end();
    EXPECT_EQ(integerOf(missed, "Alice", key.c_str()), isReviewed ? 2 : 1) << key;
  }
  EXPECT_EQ(integerOf(missed, "Bob", "abash"), 1);
  EXPECT_EQ(integerOf(levels, "Alice", "4896"), 0);

  // The call that finds no further key draws the sixteenth word; the next
  // review comes after the thirtieth.
  EXPECT_EQ(question(), wordAt(draws[15]));
  EXPECT_EQ(gradeDrawn(15, ignoreButton, draws, next), std::vector<std::string>{});
  EXPECT_EQ(question(), "abase");
  EXPECT_EQ(gradeDrawn(1, ignoreButton, draws, next).size(), reviewed.size());
  EXPECT_EQ(next, 31u);
  EXPECT_EQ(integerOf(missed, "Alice", "abase"), 1);  // the second review was graded Correct
}

TEST_F(Drill, AReviewWalksTheKeysItBeganWithWhileGradesAddAndDeleteKeys) {
  writeInteger(missed, "Alice", "abase", 1);
  writeInteger(missed, "Alice", "abolish", 2);
  writeInteger(missed, "Alice", "adage", 1);
  const std::vector<std::uint32_t> draws = drawOrder(12, 31);
  ASSERT_NE(open(false), nullptr);
  std::size_t next = 0;
  ASSERT_EQ(gradeDrawn(15, ignoreButton, draws, next), std::vector<std::string>{});

  ASSERT_EQ(question(), "abase");
  grade(correctButton);  // count 1: the key goes
  EXPECT_EQ(keysOf(missed, "Alice"), (std::vector<std::string>{"abolish", "adage"}));
  // Meanwhile another writer deletes adage and adds abbot.
  IProfile(missed).deleteElementWithKey("adage", "Alice");
  writeInteger(missed, "Alice", "abbot", 4);

  ASSERT_EQ(question(), "abolish");
  grade(incorrectButton);
  ASSERT_EQ(question(), "adage");  // still in the walk's list
  grade(incorrectButton);          // and written anew
  EXPECT_EQ(question(), wordAt(draws[15])) << "abbot came after the review began";
  EXPECT_EQ(integerOf(missed, "Alice", "abase"), std::nullopt);
  EXPECT_EQ(integerOf(missed, "Alice", "abolish"), 3);
  EXPECT_EQ(integerOf(missed, "Alice", "adage"), 1);
  EXPECT_EQ(integerOf(missed, "Alice", "abbot"), 4);

  // The next review takes the keys as they are now.
  ASSERT_EQ(gradeDrawn(15, ignoreButton, draws, next), std::vector<std::string>{});
  std::vector<std::string> now;
  for (const std::string& key : keysOf(missed, "Alice")) now.push_back(key);
  EXPECT_EQ(gradeDrawn(1, ignoreButton, draws, next, ignoreButton), now);
}

TEST_F(Drill, SeventyFiveCorrectInARowMasterTheRangeAcrossCyclesIgnoresAndReviews) {
  writeUser("Alice", 4896, 0, 1);
  writeInteger(levels, "Alice", "4896", 2);
  // A missed word within the bounds that is no word of the range, so that
  // every review shows it and nothing else.
  writeInteger(missed, "Alice", "abaser", 1000);
  start();
  const std::vector<std::uint32_t> draws = drawOrder(12, 230);
  ASSERT_NE(open(false), nullptr);
  program().putCursorOn(5);
  std::size_t next = 0;
  std::size_t reviews = 0;

  // Cycle 1: 35 words ignored, then 40 Correct; cycle 2: Correct, with
  // Ignores and the reviews' Correct grades between them, up to 74 in a row.
  reviews += gradeDrawn(35, ignoreButton, draws, next).size();
  reviews += gradeDrawn(40, correctButton, draws, next).size();
  ASSERT_EQ(next, 75u);
  reviews += gradeDrawn(2, ignoreButton, draws, next).size();
  reviews += gradeDrawn(20, correctButton, draws, next).size();
  reviews += gradeDrawn(1, ignoreButton, draws, next).size();
  reviews += gradeDrawn(14, correctButton, draws, next).size();
  EXPECT_EQ(reviews, 7u);  // after words 15 to 75 of cycle 1, 15 and 30 of cycle 2
  EXPECT_TRUE(IPlatformTest::messageBoxes().empty());
  EXPECT_EQ(integerOf(levels, "Alice", "4896"), 2);
  EXPECT_EQ(program().range(0)->iconId, 2307u);

  // The 75th: level 1, the mastered icon on the drilled range, the message;
  // then the next word.
  IPlatformTest::answerNextMessageBox(IMessageBox::ok);
  gradeDrawn(1, correctButton, draws, next);
  ASSERT_EQ(IPlatformTest::messageBoxes().size(), 1u);
  EXPECT_EQ(lastMessageBox()->title, rangeZeroTitle);
  EXPECT_EQ(lastMessageBox()->text, masteredText);
  EXPECT_EQ(lastMessageBox()->severity, IMessageBox::information);
  EXPECT_EQ(integerOf(levels, "Alice", "4896"), 1);
  std::vector<unsigned long> icons = allIcons(2305);
  icons[0] = 2306;
  EXPECT_EQ(program().icons(), icons);
  EXPECT_EQ(program().cursoredRange(), program().range(5));
  expectAsking();
  EXPECT_EQ(integerOf(missed, "Alice", "abaser"), 1000 - static_cast<long>(reviews));

  // The run starts again: 74 more are not enough, the 75th masters again.
  gradeDrawn(74, correctButton, draws, next);
  EXPECT_EQ(IPlatformTest::messageBoxes().size(), 1u);
  IPlatformTest::answerNextMessageBox(IMessageBox::ok);
  gradeDrawn(1, correctButton, draws, next);
  EXPECT_EQ(IPlatformTest::messageBoxes().size(), 2u);
  EXPECT_EQ(integerOf(levels, "Alice", "4896"), 1);
}

TEST_F(Drill, AnIncorrectEndsTheRunEvenInAReview) {
  writeInteger(missed, "Alice", "abaser", 100);
  const std::vector<std::uint32_t> draws = drawOrder(12, 151);
  ASSERT_NE(open(false), nullptr);
  std::size_t next = 0;
  gradeDrawn(1, ignoreButton, draws, next);
  // 74 Correct, the review after the 75th word graded Incorrect at the end.
  gradeDrawn(74, correctButton, draws, next);
  ASSERT_EQ(question(), "abaser");
  grade(incorrectButton);
  EXPECT_EQ(integerOf(missed, "Alice", "abaser"), 100 - 4 + 1);
  EXPECT_EQ(integerOf(levels, "Alice", "4896"), 0);
  gradeDrawn(74, correctButton, draws, next);
  EXPECT_TRUE(IPlatformTest::messageBoxes().empty());
  IPlatformTest::answerNextMessageBox(IMessageBox::ok);
  gradeDrawn(1, correctButton, draws, next);
  ASSERT_EQ(IPlatformTest::messageBoxes().size(), 1u);
  EXPECT_EQ(lastMessageBox()->text, masteredText);
  EXPECT_EQ(integerOf(levels, "Alice", "4896"), 1);
}

TEST_F(Drill, QuitOrCloseDuringAReviewEndsItAndKeepsItsGrades) {
  const std::function<void(DrillWindow*)> closes[] = {
      [&](DrillWindow*) { press(quitButton); },
      [&](DrillWindow* window) {
        window->close();  // the system menu's Close
        IPlatformTest::processPostedRequests();
      },
  };
  start();
  for (const auto& close : closes) {
    fs::remove(missed);
    writeInteger(missed, "Alice", "abase", 1);
    writeInteger(missed, "Alice", "abolish", 1);
    const std::vector<std::uint32_t> draws = drawOrder(12, 16);
    DrillWindow* window = open(false);
    ASSERT_NE(window, nullptr);
    std::size_t next = 0;
    gradeDrawn(15, ignoreButton, draws, next);
    ASSERT_EQ(question(), "abase");
    grade(correctButton);
    ASSERT_EQ(question(), "abolish");
    const std::string before = fileBytes(missed);

    close(window);
    EXPECT_EQ(drill(), nullptr);
    expectMainMenuEnabled(true);
    EXPECT_TRUE(main().hasFocus());
    EXPECT_EQ(fileBytes(missed), before) << "closing adds nothing";
    EXPECT_EQ(keysOf(missed, "Alice"), std::vector<std::string>{"abolish"});
  }
}

TEST_F(Drill, HelpShowsPanelEightyForEveryRange) {
  start();
  for (unsigned long range : {0ul, 2ul}) {
    DrillWindow* window = open(true, range);
    ASSERT_NE(window, nullptr) << range;
    EXPECT_EQ(window->title(), range == 0 ? rangeZeroTitle : "ally - antecede");
    press(helpButton);
    IHelpWindow* help = IHelpWindow::helpWindowFor(window);
    ASSERT_NE(help, nullptr);
    EXPECT_NE(help, main().helpWindow);
    EXPECT_EQ(help->shownPanel(), 80u) << range;
    EXPECT_EQ(help->libraries(), "LEXTEST.HLP");
    expectAsking();
    press(quitButton);
  }
}

TEST_F(Drill, ADamagedMissCountIsReportedAndTheGradeWritesNothing) {
  writeUser("Alice", 4896, 0, 1);
  writeInteger(levels, "Alice", "4896", 2);
  start();
  const std::string word = wordAt(51);
  for (unsigned long gradeButton : {correctButton, incorrectButton}) {
    ASSERT_NE(open(false), nullptr);
    ASSERT_EQ(question(), word);
    IProfile(missed).addOrReplaceElementWithKey(word.c_str(), IString("two"), "Alice");
    const std::string before = fileBytes(missed);
    IPlatformTest::answerNextMessageBox(IMessageBox::ok);
    grade(gradeButton);
    ASSERT_NE(lastMessageBox(), nullptr);
    EXPECT_EQ(lastMessageBox()->title, rangeZeroTitle);
    EXPECT_NE(lastMessageBox()->text.find("LEXOMMST.INI"), std::string::npos) << lastMessageBox()->text;
    EXPECT_NE(lastMessageBox()->text.find("\"" + word + "\""), std::string::npos) << lastMessageBox()->text;
    EXPECT_EQ(fileBytes(missed), before);
    EXPECT_EQ(integerOf(levels, "Alice", "4896"), 2);
    EXPECT_EQ(program().range(0)->iconId, 2307u);
    // The answer stays on show; Ignore goes on.
    expectAnswerShown(false);
    press(ignoreButton);
    EXPECT_EQ(question(), wordAt(13));
    press(quitButton);
    IPlatformTest::clearMessageBoxes();
  }
}

TEST_F(Drill, ADamagedMissedWordsFileIsReportedAndTheDrillGoesOnWithoutAReview) {
  const std::vector<std::uint32_t> draws = drawOrder(12, 16);
  ASSERT_NE(open(false), nullptr);
  const std::string damaged = "\xFF\xFF\xFF\xFF" "garbage";
  std::ofstream(missed, std::ios::binary) << damaged;
  std::size_t next = 0;
  gradeDrawn(14, ignoreButton, draws, next);
  IPlatformTest::answerNextMessageBox(IMessageBox::ok);
  grade(ignoreButton);
  ASSERT_NE(lastMessageBox(), nullptr);
  EXPECT_NE(lastMessageBox()->text.find("LEXOMMST.INI"), std::string::npos) << lastMessageBox()->text;
  EXPECT_EQ(question(), wordAt(draws[15]));
  expectAsking();
  EXPECT_EQ(fileBytes(missed), damaged);
}

// ---------------------------------------------------------------- renders

TEST_F(Drill, RendersBothModesWithTheAnswerShown) {
  std::filesystem::create_directories(TRAINER_RENDER_DIR);
  const std::string word = wordAt(51);
  const struct {
    bool guessWord;
    std::string typed;
    const char* file;
  } renders[] = {
      {true, word, "drill-guess-word.png"},
      {false, "to say it in other words", "drill-guess-definition.png"},
  };
  start();
  for (const auto& r : renders) {
    ASSERT_NE(open(r.guessWord), nullptr);
    retype(r.typed.c_str());
    IPlatformTest::sendKey(answerField(), IKeyboardEvent::newLine);
    const std::string path = std::string(TRAINER_RENDER_DIR) + "/" + r.file;
    ASSERT_TRUE(IPlatformTest::renderToPng(drill(), path.c_str())) << path;
    const QImage image(QString::fromStdString(path));
    EXPECT_NEAR(image.width(), drill()->rect().width(), 8) << path;
    press(quitButton);
  }
}

// The ranges of LEXOMAT2 are drilled from it, the asked and the right
// answer those of the range's own word; without LEXOMAT2 (a copy of the data
// directory that lacks it) the drill names the module and opens no window.
TEST_F(Drill, RangesOfLexomat2AreDrilledFromItAndWithoutItTheModuleIsNamed) {
  start();
  for (unsigned long range : {3ul, 52ul}) {
    SCOPED_TRACE(range);
    const WordEntry first = entryAt(static_cast<std::uint32_t>(range), 51);  // drawn first at 10:05:07
    DrillWindow* window = open(true, range);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), resources::rangeLabels[range]);
    EXPECT_EQ(question(), first.definition);
    press(okButton);
    EXPECT_EQ(rightAnswer(), first.word);
    press(quitButton);
    EXPECT_EQ(drill(), nullptr);
  }
  const ModuleDirectoryCopy modules({"LEXOMAT2.so"});
  for (unsigned long range : {3ul, 52ul}) {
    SCOPED_TRACE(range);
    IPlatformTest::clearMessageBoxes();
    IPlatformTest::answerNextMessageBox(IMessageBox::ok);
    EXPECT_EQ(open(true, range), nullptr);
    ASSERT_EQ(IPlatformTest::messageBoxes().size(), 1u);
    EXPECT_NE(lastMessageBox()->text.find("LEXOMAT2"), std::string::npos) << lastMessageBox()->text;
    EXPECT_NE(lastMessageBox()->text.find("This range cannot be drilled."), std::string::npos);
    expectMainMenuEnabled(true);
  }
}

// ------------------------------------------------- a module that cannot be bound

// These run in a copy of this program whose module folder holds everything
// of the build's but LEXOMAT1, started by the tests after them; run here
// directly they skip.
const char* realModuleFolder() { return std::getenv("LEXOMIRE_TEST_REAL_MODULE_DIR"); }

class DrillWithoutModule : public Drill {
protected:
  void SetUp() override {
    if (!realModuleFolder()) GTEST_SKIP() << "runs only in a copy of the program without LEXOMAT1";
    Drill::SetUp();
    module_ = fs::path(IDynamicLinkLibrary::modulePath("LEXOMAT1"));
    ASSERT_NE(module_.parent_path(), fs::path(realModuleFolder()));
    ASSERT_FALSE(fs::exists(module_));
  }
  void TearDown() override {
    if (!realModuleFolder()) return;
    Drill::TearDown();
    fs::remove(module_);
  }
  void installModule() { fs::copy_file(fs::path(realModuleFolder()) / "LEXOMAT1.so", module_); }
  // The notice of the missing module, owned by `title`'s window.
  void expectNotice(const char* title, const char* consequence) {
    ASSERT_EQ(IPlatformTest::messageBoxes().size(), 1u);
    EXPECT_EQ(lastMessageBox()->title, title);
    EXPECT_NE(lastMessageBox()->text.find("LEXOMAT1"), std::string::npos) << lastMessageBox()->text;
    EXPECT_NE(lastMessageBox()->text.find(consequence), std::string::npos) << lastMessageBox()->text;
    EXPECT_EQ(lastMessageBox()->severity, IMessageBox::information);
  }
  // No window of the drill is left; the program goes on.
  void expectDrillGone() {
    EXPECT_EQ(drill(), nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      EXPECT_FALSE(widget->isVisible() && widget->windowTitle() == rangeZeroTitle);
    }
    expectMainMenuEnabled(true);
    EXPECT_TRUE(main().hasFocus());
  }

  fs::path module_;
};

TEST_F(DrillWithoutModule, DISABLED_AtConstruction) {
  start();
  for (bool guessWord : {true, false}) {
    IPlatformTest::clearMessageBoxes();
    IPlatformTest::answerNextMessageBox(IMessageBox::ok);
    EXPECT_EQ(open(guessWord), nullptr);
    expectNotice("Lexomire", "This range cannot be drilled.");
    expectDrillGone();
  }
  EXPECT_EQ(applicationsOf(missed), std::vector<std::string>{});
  EXPECT_EQ(applicationsOf(levels), std::vector<std::string>{});
  // With the module back, the drill opens.
  installModule();
  EXPECT_NE(open(true), nullptr);
}

TEST_F(DrillWithoutModule, DISABLED_AtALaterWord) {
  writeInteger(missed, "Alice", "abase", 1);
  for (bool inReview : {false, true}) {
    installModule();
    const std::vector<std::uint32_t> draws = drawOrder(12, 16);
    ASSERT_NE(open(false), nullptr);
    std::size_t next = 0;
    if (inReview) gradeDrawn(14, ignoreButton, draws, next);
    const std::string graded = wordAt(draws[next]);
    ASSERT_EQ(question(), graded);
    IPlatformTest::clearMessageBoxes();
    fs::remove(module_);
    IPlatformTest::answerNextMessageBox(IMessageBox::ok);
    grade(incorrectButton);
    expectNotice(rangeZeroTitle, "The drill of this range ends here.");
    expectDrillGone();
    // The grade was written before the next word failed.
    EXPECT_EQ(integerOf(missed, "Alice", graded.c_str()), 1) << inReview;
    EXPECT_EQ(integerOf(missed, "Alice", "abase"), 1);
  }
}

// Runs the test above in a copy of this program (bin/ and lib/lexomire/ as
// in the build) whose module folder lacks LEXOMAT1.
class ModuleFolderWithoutLexomat1 : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    scratch_ = new TemporaryFolder("drill-without-module");
    const fs::path root = scratch_->path();
    const fs::path real = fs::path(IDynamicLinkLibrary::moduleDirectory());
    fs::create_directories(root / "bin");
    fs::create_directories(root / "lib/lexomire");
    program_ = root / "bin" / "trainer_window_tests";
    fs::copy_file(fs::canonical("/proc/self/exe"), program_);
    for (const auto& file : fs::directory_iterator(real)) {
      if (file.path().filename() == "LEXOMAT1.so") continue;
      fs::create_symlink(file.path(), root / "lib/lexomire" / file.path().filename());
    }
  }
  static void TearDownTestSuite() {
    delete scratch_;
    scratch_ = nullptr;
  }
  static void runCopied(const char* test) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LEXOMIRE_TEST_REAL_MODULE_DIR", QString::fromStdString(IDynamicLinkLibrary::moduleDirectory()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QString::fromStdString(program_.string()),
                {"--gtest_also_run_disabled_tests", QString("--gtest_filter=DrillWithoutModule.") + test});
    ASSERT_TRUE(child.waitForFinished(50000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
  }

  static TemporaryFolder* scratch_;
  static fs::path program_;
};
TemporaryFolder* ModuleFolderWithoutLexomat1::scratch_ = nullptr;
fs::path ModuleFolderWithoutLexomat1::program_;

TEST_F(ModuleFolderWithoutLexomat1, TheDrillCannotOpenAndTheProgramGoesOn) { runCopied("DISABLED_AtConstruction"); }

TEST_F(ModuleFolderWithoutLexomat1, TheDrillClosesWhenTheModuleGoesWhileItRuns) {
  runCopied("DISABLED_AtALaterWord");
}

}  // namespace
}  // namespace trainertest
