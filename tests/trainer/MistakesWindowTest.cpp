// The mistakes window: its list filled from "LEXOMMST.INI", the drop image,
// Ok, Clear and Delete with their questions, the details of a word with its
// miss count and its definition from the word module of its range, drops
// onto the drop image, and the container style that the first window of a
// run changes. Each test checks what the learner sees and what the file
// holds afterwards.

#include <gtest/gtest.h>

#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ICnrCtl.h"
#include "IDMHandler.h"
#include "IDynamicLinkLibrary.h"
#include "IInfoArea.h"
#include "IMessageBox.h"
#include "IPushButton.h"
#include "IResources.h"
#include "ISplitCanvas.h"
#include "LibraryProcedure.h"
#include "MistakesWindow.h"
#include "ModuleDirectoryCopy.h"
#include "ResourceIds.h"
#include "TrainerFixture.h"

namespace trainertest {
namespace {

constexpr unsigned long okButton = ButtonId::mistakesOk;
constexpr unsigned long clearButton = ButtonId::mistakesClear;
constexpr unsigned long deleteButton = ButtonId::mistakesDelete;
// SetUp and TearDown both set this as the default style, so what one test leaves in the
// process-wide default cannot reach the next.
const ICnrCtl::Style startStyle = IWindow::visible | ICnrCtl::singleSelection;

// The definition of the word at an index of a range, read through the module.
std::pair<std::string, std::string> wordOfRange(std::uint32_t range, std::uint32_t index) {
  // The range picks both the library and the ordinal: libraryNameForRange fills the buffer with
  // the module's name, and procedureOrdinal gives the entry for that range's word lookup. The
  // tests thus take expected words and definitions from the module itself instead of repeating
  // them here.
  char name[libraryNameSize];
  libraryNameForRange(range, name);
  LibraryProcedure<LookupWordProcedure> lookUp(procedureOrdinal(range, lookupWordOffset), name);
  // Room for 30 characters and the terminating zero; the zeroed buffers read as empty strings if
  // the call writes nothing.
  char word[31] = {};
  char definition[71] = {};
  lookUp.address()(range, index, word, definition);
  // The pair copies both texts out of the local buffers, so the result outlives them and the
  // loaded procedure.
  return {word, definition};
}

std::string firstWordOfRange(std::uint32_t range) {
  // A label has the form "first - last", and the part before " - " is kept. If the separator were
  // absent, find would give npos and substr the whole label.
  const std::string label = IResources::instance().string(StringId::firstRangeLabel + range).str();
  return label.substr(0, label.find(" - "));
}

// Runs the trainer for one user and drives the mistakes window as a learner would. A test writes
// its keys to the file, calls start(), then open(), and only then uses the helpers that reach into
// the window. The helpers look the window up anew on each call, so they follow a window that is
// closed and opened again.
class MistakesWindowTest : public TrainerTest {
protected:
  // Every test starts as a fresh run: containers with single selection.
  void SetUp() override {
    TrainerTest::SetUp();
    // This must come before start(): a container keeps the style it was built with, so a later
    // change of the default would not reach the containers of the main window.
    ICnrCtl::setDefaultStyle(startStyle);
  }
  void TearDown() override {
    // The program goes first, while what the base fixture set up still stands. Left to the
    // member's own destructor, it would end only after TrainerTest::TearDown.
    program_.reset();
    ICnrCtl::setDefaultStyle(startStyle);
    TrainerTest::TearDown();
  }

  // The user name is joined to the switch, so "Alice" gives the argument "/UAlice". Keys must be
  // in the file before the window is opened, not before this call, but the tests write their first
  // ones ahead of both.
  void start(const char* user = "Alice") {
    program_ =
        std::make_unique<Program>(std::vector<std::string>{"LEXOM00", std::string("/U") + user});
    program_->pressContinue();
  }
  // A failed menu choice is recorded without ending the test, and the result may be null. Callers
  // therefore assert on it before they touch the list.
  MistakesWindow* open() {
    EXPECT_TRUE(program_->choose(MenuId::mistakes));
    return window();
  }
  // Gives null when no mistakes window is open, which is how the tests see that Ok has closed it.
  MistakesWindow* window() { return findTopLevel<MistakesWindow>(WindowId::mistakesFrame); }
  ICnrCtl* list() { return findChild<ICnrCtl>(window(), WindowId::mistakesList); }
  ICnrCtl* dropImage() { return findChild<ICnrCtl>(window(), WindowId::mistakesDropContainer); }
  // The texts come in the container's own order, so comparisons with this vector check order as
  // well as content. Without a list the result is empty too, so an empty result means an empty
  // list only while the window is known to be open.
  std::vector<std::string> listed() {
    std::vector<std::string> words;
    if (ICnrCtl* container = list()) {
      for (ICnrObj* object : container->objects()) words.push_back(object->iconText().str());
    }
    return words;
  }
  // Compares the whole text with its case, so "abase" and "Abase" are two different entries. The
  // window must be open, since list() is used unchecked; a word that is not listed gives null.
  MissedWordObject* entry(const std::string& word) {
    for (ICnrObj* object : list()->objects()) {
      if (object->iconText() == word.c_str()) return dynamic_cast<MissedWordObject*>(object);
    }
    return nullptr;
  }
  void press(unsigned long button, std::optional<unsigned long> answer = std::nullopt) {
    // The answer is queued before the click because the question comes up while the click is being
    // handled, when the test has no control. Without an answer nothing is queued, for buttons
    // expected to ask nothing.
    if (answer) IPlatformTest::answerNextMessageBox(*answer);
    ASSERT_TRUE(IPlatformTest::clickButton(window(), button));
    // Work that the click only posted is finished here, so the caller can look at the list and the
    // file straight away.
    IPlatformTest::processPostedRequests();
  }
  // Enter on the word in the list: the details; the text of the box shown.
  std::string details(const std::string& word) {
    MissedWordObject* object = entry(word);
    EXPECT_NE(object, nullptr) << word;
    if (!object) return {};
    // Enter acts on the entry under the cursor of the control that has the focus, so both are set
    // before the key is sent.
    list()->setCursor(object);
    list()->setFocus();
    IPlatformTest::answerNextMessageBox(IMessageBox::ok);
    // Boxes from earlier steps stay in the record, so the check is for exactly one more than
    // before. It also guards the text returned below, which would otherwise be that of an older
    // box.
    const std::size_t before = IPlatformTest::messageBoxes().size();
    IPlatformTest::sendKey(list(), IKeyboardEvent::newLine);
    IPlatformTest::processPostedRequests();
    EXPECT_EQ(IPlatformTest::messageBoxes().size(), before + 1) << word;
    const auto* box = lastMessageBox();
    return box ? box->text : std::string();
  }
  void expectMainMenuEnabled(bool enabled) {
    // These items are switched off while the mistakes window is open and on again after it closes.
    // Exit is checked apart, because it stays enabled in both states.
    for (unsigned long item : secondaryItems) {
      EXPECT_EQ(program_->main().menuBar->isItemEnabled(item), enabled) << item;
    }
    EXPECT_TRUE(program_->main().menuBar->isItemEnabled(MenuId::exit));
  }

  // Null until start() is called; it owns the running program and, through it, the windows that
  // the raw pointers of the helpers refer to.
  std::unique_ptr<Program> program_;
};

TEST_F(MistakesWindowTest, ListsTheUsersMissedWordsBesideTheDropImage) {
  // The keys are written out of alphabetical order, so a sorted list would differ from the file's
  // order. Two of them differ only in case, and Bob's key must not appear in Alice's list.
  writeInteger(missed, "Alice", "zealot", 3);
  writeInteger(missed, "Alice", "abase", 2);
  writeInteger(missed, "Alice", "Abase", 1);
  writeInteger(missed, "Bob", "abbot", 1);
  start();
  MistakesWindow* mistakes = open();
  ASSERT_NE(mistakes, nullptr);
  EXPECT_TRUE(mistakes->isVisible());
  EXPECT_EQ(mistakes->title(), "Mistakes Window");
  // The file's order, each key once with its count.
  EXPECT_EQ(listed(), (std::vector<std::string>{"zealot", "abase", "Abase"}));
  EXPECT_EQ(entry("zealot")->count(), 3);
  EXPECT_EQ(entry("abase")->count(), 2);
  EXPECT_EQ(entry("Abase")->userName(), IString("Alice"));
  EXPECT_TRUE(list()->isFlowedTextView());
  EXPECT_FALSE(list()->isMultipleSelection());

  ASSERT_EQ(dropImage()->objectCount(), 1u);
  EXPECT_EQ(dropImage()->objects()[0]->iconText(), IString("Alice"));
  EXPECT_EQ(dropImage()->objects()[0]->iconId(), PointerId::dropImage);
  EXPECT_TRUE(dropImage()->isIconView());
  EXPECT_EQ(dropImage()->iconSize(), ISize(48, 64));
  EXPECT_TRUE(dropImage()->isMultipleSelection());
  // The list is the drag source, the drop image no source.
  EXPECT_EQ(IDMHandler::sourceItems(list(), entry("zealot")).size(), 1u);
  EXPECT_TRUE(IDMHandler::sourceItems(dropImage(), dropImage()->objects()[0]).empty());

  // The desktop covered; the list on the left with four fifths of the width.
  EXPECT_EQ(mistakes->rect(), IRectangle(IPoint(0, 0), IWindow::desktopWindow()->size()));
  // The rectangles of the children are read only after the layout has been done.
  IPlatformTest::layOut(mistakes);
  const IRectangle listRect = list()->rect();
  const IRectangle dropRect = dropImage()->rect();
  EXPECT_LT(listRect.maxX(), dropRect.minX());
  // Four fifths against one fifth is a ratio of 4, as with 800 and 200 pixels. The tolerance
  // leaves room for whole pixels and the bar between the two parts.
  EXPECT_NEAR(static_cast<double>(listRect.width()) / dropRect.width(), 4.0, 0.1);
  auto* split = dynamic_cast<ISplitCanvas*>(mistakes->client());
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->id(), WindowId::mistakesSplitCanvas);

  auto* info = findChild<IInfoArea>(mistakes, 0);
  ASSERT_NE(info, nullptr);
  EXPECT_GT(mistakes->extensionSize(info), 0u);
  EXPECT_EQ(info->text(),
            IString("Drag a missed word over image to delete; Select a word for times missed."));
  const std::pair<unsigned long, const char*> buttons[] = {{okButton, "~Ok"},
                                                           {clearButton, "~Clear Missed Words"},
                                                           {deleteButton, "~Delete a Missed Word"}};
  for (const auto& [id, text] : buttons) {
    auto* button = findChild<IPushButton>(mistakes, id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_EQ(button->text(), IString(text));
  }
  EXPECT_TRUE(findChild<IPushButton>(mistakes, okButton)->hasFocus());
  EXPECT_EQ(mistakes->extensionSize(findChild(mistakes, WindowId::mistakesButtonRow)), 30u);

  expectMainMenuEnabled(false);
  press(okButton);
  EXPECT_EQ(window(), nullptr);
  expectMainMenuEnabled(true);
  EXPECT_TRUE(program_->main().hasFocus());
  // Closing with Ok leaves the file as it was, in keys and in order.
  EXPECT_EQ(keysOf(missed, "Alice"), (std::vector<std::string>{"zealot", "abase", "Abase"}));
}

TEST_F(MistakesWindowTest, UserWithoutMissedWordsHasAnEmptyList) {
  writeInteger(missed, "Bob", "abbot", 1);
  start();
  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(dropImage()->objects().at(0)->iconText(), IString("Alice"));
  // Clear asks its question even when the list is empty, and Enter then has nothing to remove.
  press(clearButton, IMessageBox::enter);
  ASSERT_EQ(IPlatformTest::messageBoxes().size(), 1u);
  EXPECT_EQ(lastMessageBox()->text,
            "Are you sure you want to clear the missed words of this user?\nAlice");
  EXPECT_EQ(lastMessageBox()->title, "Mistakes Window");
  EXPECT_EQ(lastMessageBox()->severity, 1u);
  press(deleteButton);  // nothing under the cursor: no question
  EXPECT_EQ(IPlatformTest::messageBoxes().size(), 1u);
  // Neither opening the window nor clearing has made an entry for Alice in the file, and Bob's is
  // untouched.
  EXPECT_EQ(applicationsOf(missed), (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(keysOf(missed, "Bob"), (std::vector<std::string>{"abbot"}));
}

TEST_F(MistakesWindowTest, ClearWorksFromTheFilesKeysByWholeTextAndCase) {
  // "abase", "Abase" and "abasement" are neighbours by case or by beginning, so a loose comparison
  // would mix them up. Bob holds one of the same words to show that only the current user's keys
  // are cleared.
  writeInteger(missed, "Alice", "abase", 2);
  writeInteger(missed, "Alice", "Abase", 1);
  writeInteger(missed, "Alice", "abasement", 1);
  writeInteger(missed, "Alice", "zealot", 3);
  writeInteger(missed, "Bob", "abase", 1);
  start();
  ASSERT_NE(open(), nullptr);

  // Cancel must leave both the list and the file whole.
  press(clearButton, IMessageBox::cancel);
  EXPECT_EQ(listed(), (std::vector<std::string>{"abase", "Abase", "abasement", "zealot"}));
  EXPECT_EQ(keysOf(missed, "Alice").size(), 4u);

  // Meanwhile keys enter the file, two of them only a beginning or another
  // case of a listed word, and another key leaves it.
  writeInteger(missed, "Alice", "later", 1);
  writeInteger(missed, "Alice", "zeal", 1);
  writeInteger(missed, "Alice", "ZEALOT", 1);
  // The file now holds abase, Abase, abasement, later, zeal and ZEALOT. Clear goes through these
  // six keys: the first three take their entries with them, the last three have none in the list.
  // A match by beginning or without case would wrongly take "zealot" for "zeal" or "ZEALOT".
  IProfile(missed).deleteElementWithKey("zealot", "Alice");
  press(clearButton, IMessageBox::enter);
  // The keys that came in after the list was filled are gone as well, although the window never
  // showed them.
  EXPECT_TRUE(keysOf(missed, "Alice").empty());
  // "zealot" had no key any more: its entry stays; "abase" took only its own.
  EXPECT_EQ(listed(), (std::vector<std::string>{"zealot"}));
  EXPECT_EQ(keysOf(missed, "Bob"), (std::vector<std::string>{"abase"}));
}

TEST_F(MistakesWindowTest, DeleteAsksForTheWordUnderTheCursor) {
  writeInteger(missed, "Alice", "abase", 2);
  writeInteger(missed, "Alice", "abbot", 1);
  writeInteger(missed, "Bob", "abbot", 1);
  start();
  ASSERT_NE(open(), nullptr);

  // The cursor is put on the second entry, so a delete that simply took the first one would be
  // noticed.
  list()->setCursor(entry("abbot"));
  press(deleteButton, IMessageBox::cancel);
  EXPECT_EQ(lastMessageBox()->text, "delete this missed word?\nabbot");
  EXPECT_EQ(lastMessageBox()->title, "Mistakes Window");
  EXPECT_EQ(lastMessageBox()->severity, 1u);
  EXPECT_EQ(listed(), (std::vector<std::string>{"abase", "abbot"}));
  EXPECT_EQ(keysOf(missed, "Alice"), (std::vector<std::string>{"abase", "abbot"}));

  press(deleteButton, IMessageBox::enter);
  EXPECT_EQ(listed(), (std::vector<std::string>{"abase"}));
  EXPECT_EQ(keysOf(missed, "Alice"), (std::vector<std::string>{"abase"}));
  // Bob missed the same word, and his key stays: the deletion goes by user and word together.
  EXPECT_EQ(keysOf(missed, "Bob"), (std::vector<std::string>{"abbot"}));

  // A word that has left the file meanwhile still goes from the list.
  IProfile(missed).deleteElementWithKey("abase", "Alice");
  // This key begins like the one just removed and is not in the list; it must survive the deletion
  // of "abase".
  writeInteger(missed, "Alice", "abash", 1);
  list()->setCursor(entry("abase"));
  press(deleteButton, IMessageBox::enter);
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(keysOf(missed, "Alice"), (std::vector<std::string>{"abash"}));
}

TEST_F(MistakesWindowTest, DetailsTellTheMissCountReadWhenTheListWasFilled) {
  // The counts 2, 1 and 0 cover the wording: "times" for 2 and 0, "time" for 1 alone.
  writeInteger(missed, "Alice", "abase", 2);
  writeInteger(missed, "Alice", "adamant", 1);
  writeInteger(missed, "Alice", "abbot", 0);
  start();
  ASSERT_NE(open(), nullptr);
  writeInteger(missed, "Alice", "abase", 7);  // the window shows what it read

  EXPECT_EQ(
      details("abase"),
      "abase was missed 2 times.\n\ndefinition:\nto lower in position or reputation; to humble.");
  EXPECT_EQ(lastMessageBox()->title, "");  // owned by the list's canvas, which has no title bar
  EXPECT_EQ(lastMessageBox()->severity, 0u);
  EXPECT_EQ(details("adamant"), "adamant was missed 1 time.\n\ndefinition:\nunyielding.");
  // A result of 0 from rfind with start position 0 means that the text begins with this head; the
  // definition after it is left open.
  EXPECT_EQ(details("abbot").rfind("abbot was missed 0 times.\n\ndefinition:\n", 0), 0u);
  // Showing the details writes nothing back: the file keeps the 7, not the 2 that the window had
  // read.
  EXPECT_EQ(integerOf(missed, "Alice", "abase"), 7);
}

TEST_F(MistakesWindowTest, DetailsLookTheWordUpInTheRangeItsBoundsGiveIt) {
  // First and last words of the module's ranges, words between two ranges'
  // bounds (in no range's word list), and a key no drill writes.
  const auto [lastOf0, lastOf0Definition] = wordOfRange(0, 74);
  const auto [firstOf2, firstOf2Definition] = wordOfRange(2, 0);
  const auto [lastOf2, lastOf2Definition] = wordOfRange(2, 74);
  // Ties the module's word list to the range labels, since this test takes words from the one and
  // bounds from the other.
  ASSERT_EQ(firstOf2, firstWordOfRange(2));
  // With a "z" added, the word sorts just after the last one of range 0, and the assertion below
  // makes sure that it still comes before range 1. Its bounds therefore place it in range 0, where
  // the module knows no such word and answers with its own text for that.
  const std::string betweenRanges0And1 = lastOf0 + "z";
  ASSERT_LT(betweenRanges0And1, firstWordOfRange(1));
  // Forty characters exceed the 30 that a word of the trainer may have, so the details give a text
  // of their own in place of a definition.
  const std::string longKey(40, 'q');
  for (const std::string& word : {lastOf0, firstOf2, lastOf2, betweenRanges0And1, longKey}) {
    writeInteger(missed, "Alice", word.c_str(), 1);
  }
  start();
  ASSERT_NE(open(), nullptr);
  const std::string head = " was missed 1 time.\n\ndefinition:\n";
  EXPECT_EQ(details(lastOf0), lastOf0 + head + lastOf0Definition);
  EXPECT_EQ(details(firstOf2), firstOf2 + head + firstOf2Definition);
  EXPECT_EQ(details(lastOf2), lastOf2 + head + lastOf2Definition);
  EXPECT_EQ(details(betweenRanges0And1),
            betweenRanges0And1 + head + "{invalid definition reference}");
  EXPECT_EQ(details(longKey),
            longKey + head + "{no word of the trainer: longer than 30 characters}");
  // The key was written last and so is listed last, in full length, and asking for its details has
  // not removed it.
  EXPECT_EQ(listed().back(), longKey);
}

TEST(MissedWordRange, TheLastRangeWhoseFirstWordIsNotGreater) {
  // The ranges are numbered 0 to 52. For each one the test probes its lower bound: the first word
  // itself, a word just after it, and one just before it.
  for (std::uint32_t range = 0; range < 53; ++range) {
    const std::string first = firstWordOfRange(range);
    EXPECT_EQ(missedWordRange(first.c_str()), range) << first;
    EXPECT_EQ(missedWordRange((first + "a").c_str()), range) << first;
    // Range 0 has no range before it, so there is no lower number to fall back to.
    if (range > 0) {
      // A proper beginning of the first word comes before it.
      EXPECT_EQ(missedWordRange(first.substr(0, first.size() - 1).c_str()), range - 1) << first;
    }
  }
  // The empty word sorts before the first word of every range, and the answer is then range 0
  // rather than a number outside the table.
  EXPECT_EQ(missedWordRange(""), 0u);
  EXPECT_EQ(missedWordRange("Zzz"), 0u);  // capitals come before every word
  EXPECT_EQ(missedWordRange("zephyr"), 52u);
  // The bytes must be compared as unsigned values: 0xC3 is 195, above "z" at 122. Taken as a
  // signed char it would be -61, below every letter, and the word would land in range 0.
  EXPECT_EQ(missedWordRange("\xC3\xA9t\xC3\xA9"), 52u);  // bytes above 127 after "z"
}

TEST_F(MistakesWindowTest, AWordOfRangeThreeOrLaterIsLookedUpInTheSecondModule) {
  const std::string word = firstWordOfRange(3);
  writeInteger(missed, "Alice", word.c_str(), 2);
  start();
  ASSERT_NE(open(), nullptr);
  // The expected definition is fetched straight from the second module, by ordinal and name, so
  // that it does not depend on the window's own choice of module.
  LibraryProcedure<LookupDefinitionProcedure> lookUp(8, "LEXOMAT2");
  char definition[71] = {};
  lookUp.address()(3, word.c_str(), definition, 75);
  // Without this check, a lookup that failed in the same way here and in the window would make the
  // comparison below pass.
  ASSERT_STRNE(definition, "{invalid definition reference}");
  EXPECT_EQ(details(word), word + " was missed 2 times.\n\ndefinition:\n" + definition);

  // Without LEXOMAT2 the details name the module, and the window goes on.
  const ModuleDirectoryCopy modules({"LEXOMAT2.so"});
  // The word is the one whose details were just shown, so only the absence of the module can
  // explain the different text.
  const std::string shown = details(word);
  EXPECT_NE(shown.find("LEXOMAT2"), std::string::npos) << shown;
  EXPECT_NE(shown.find("The details of this word cannot be shown."), std::string::npos) << shown;
  EXPECT_NE(window(), nullptr);
}

// Run in a copy of this program beside a module folder that holds the help
// libraries but no word module (the environment variable tells it so).
TEST_F(MistakesWindowTest, DetailsWithoutTheWordModuleNameItAndTheWindowGoesOn) {
  namespace fs = std::filesystem;
  // The same test body plays two parts. The parent run builds a folder without word modules and
  // starts a copy of the program there with this variable set; the child run takes this branch,
  // does the real checks and returns before it could start a further copy.
  if (std::getenv("LEXOMIRE_TEST_WITHOUT_MODULES")) {
    // Checks the ground for the rest: if the module were found from here, the details would
    // succeed and prove nothing about its absence.
    ASSERT_FALSE(fs::exists(IDynamicLinkLibrary::modulePath("LEXOMAT1")));
    writeInteger(missed, "Alice", "abase", 2);
    writeInteger(missed, "Alice", "abbot", 1);
    start();
    ASSERT_NE(open(), nullptr);
    const std::string shown = details("abase");
    EXPECT_NE(shown.find("LEXOMAT1"), std::string::npos) << shown;
    EXPECT_NE(shown.find("The details of this word cannot be shown."), std::string::npos) << shown;
    // This box carries the window's title, unlike the box with a word's details, whose title is
    // empty.
    EXPECT_EQ(lastMessageBox()->title, "Mistakes Window");
    // The window stays usable.
    ASSERT_NE(window(), nullptr);
    list()->setCursor(entry("abbot"));
    press(deleteButton, IMessageBox::enter);
    EXPECT_EQ(listed(), (std::vector<std::string>{"abase"}));
    EXPECT_EQ(keysOf(missed, "Alice"), (std::vector<std::string>{"abase"}));
    press(okButton);
    EXPECT_EQ(window(), nullptr);
    expectMainMenuEnabled(true);
    return;
  }
  const fs::path modules = IDynamicLinkLibrary::moduleDirectory();
  // The process number in the name keeps test runs that go on at the same time out of each other's
  // folder, and a leftover from an earlier process with that number is removed first.
  const fs::path copy =
      fs::temp_directory_path() / ("lexomire-no-modules-" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::create_directories(copy / "bin");
  fs::create_directories(copy / "lib" / "lexomire");
  for (const fs::directory_entry& file : fs::directory_iterator(modules)) {
    // Only the help libraries are taken over. The comparison minds the case and includes the dot,
    // so a word module with the ending ".so" stays behind.
    if (file.path().extension() == ".HLP")
      fs::copy_file(file.path(), copy / "lib" / "lexomire" / file.path().filename());
  }
  const fs::path program = copy / "bin" / "trainer_window_tests";
  // The link to the running program is resolved first, so the copy is made from the real file.
  fs::copy_file(fs::canonical("/proc/self/exe"), program);

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The variable is set only in the environment handed to the child, so the parent's own run never
  // takes the child's branch.
  env.insert("LEXOMIRE_TEST_WITHOUT_MODULES", "1");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(env);
  // Error output is joined to normal output, so the text quoted in a failure below holds both.
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(
      QString::fromStdString(program.string()),
      {"--gtest_filter=MistakesWindowTest.DetailsWithoutTheWordModuleNameItAndTheWindowGoesOn"});
  // Waits for at most 60000 milliseconds, one minute; the result is also false if the child could
  // not be started.
  ASSERT_TRUE(child.waitForFinished(60000));
  const std::string output = child.readAll().toStdString();
  fs::remove_all(copy);
  EXPECT_EQ(child.exitCode(), 0) << output;
  // An exit code of 0 alone could also come from a filter that matched no test, so the summary
  // must say that one test ran and passed.
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

TEST_F(MistakesWindowTest, TheSecondWindowOfARunLetsSeveralWordsBeSelectedAndDropped) {
  writeInteger(missed, "Alice", "abase", 2);
  writeInteger(missed, "Alice", "abbot", 1);
  writeInteger(missed, "Alice", "abet", 1);
  writeInteger(missed, "Alice", "abhor", 4);
  writeInteger(missed, "Bob", "abbot", 1);
  start();
  ASSERT_NE(open(), nullptr);
  // The first window opens with the default that SetUp set. The change it makes to the default
  // shows only in containers built afterwards, which is why the window is closed and opened again
  // below.
  EXPECT_FALSE(list()->isMultipleSelection());
  press(okButton);
  // The main window's range container was built before: it keeps its style.
  EXPECT_FALSE(program_->main().rangeContainer.isMultipleSelection());

  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(list()->isMultipleSelection());
  EXPECT_TRUE(dropImage()->isMultipleSelection());
  // "abbot" is left out, so the drop has to tell selected words from one that merely stands
  // between them.
  for (const char* word : {"abase", "abet", "abhor"}) list()->setSelected(entry(word));
  ASSERT_EQ(list()->selectedObjects().size(), 3u);

  // A drag from a selected word carries all three: Enter, Cancel, Enter.
  IPlatformTest::answerNextMessageBox(IMessageBox::enter);
  IPlatformTest::answerNextMessageBox(IMessageBox::cancel);
  IPlatformTest::answerNextMessageBox(IMessageBox::enter);
  // The drag starts from the second selected word, yet the questions still begin with the first.
  // The result counts the words deleted, 2 of the 3 asked about.
  EXPECT_EQ(IDMHandler::performDrop(list(), entry("abet"), dropImage()), 2);
  ASSERT_EQ(IPlatformTest::messageBoxes().size(), 3u);
  const char* asked[] = {"delete this missed word?\nabase", "delete this missed word?\nabet",
                         "delete this missed word?\nabhor"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(IPlatformTest::messageBoxes()[i].text, asked[i]);
    EXPECT_EQ(IPlatformTest::messageBoxes()[i].title, "");  // owned by the list
    EXPECT_EQ(IPlatformTest::messageBoxes()[i].severity, 1u);
  }
  EXPECT_EQ(listed(), (std::vector<std::string>{"abbot", "abet"}));
  EXPECT_EQ(keysOf(missed, "Alice"), (std::vector<std::string>{"abbot", "abet"}));
  EXPECT_EQ(keysOf(missed, "Bob"), (std::vector<std::string>{"abbot"}));
  // The dropped words are deleted, not moved: the drop image still holds its one object.
  ASSERT_EQ(dropImage()->objectCount(), 1u);
  EXPECT_EQ(dropImage()->objects()[0]->iconText(), IString("Alice"));

  // A word that is not selected goes alone.
  IPlatformTest::answerNextMessageBox(IMessageBox::enter);
  EXPECT_EQ(IDMHandler::performDrop(list(), entry("abbot"), dropImage()), 1);
  EXPECT_EQ(listed(), (std::vector<std::string>{"abet"}));
  EXPECT_EQ(keysOf(missed, "Alice"), (std::vector<std::string>{"abet"}));
}

TEST_F(MistakesWindowTest, DropsAnywhereButOnTheDropImageAreRefused) {
  writeInteger(missed, "Alice", "abase", 2);
  start();
  ASSERT_NE(open(), nullptr);
  ICnrObj* abase = entry("abase");
  // A refused drop gives -1, which differs from the count that an accepted drop gives. Neither the
  // list itself nor the main window's range container takes the word.
  EXPECT_EQ(IDMHandler::performDrop(list(), abase, list()), -1);
  EXPECT_EQ(IDMHandler::performDrop(list(), abase, &program_->main().rangeContainer), -1);
  // A drag from another program carries no item of this program's drag.
  QMimeData foreign;
  foreign.setText("abase");
  // The data names a listed word and even bears this program's drag format, so neither is enough
  // for the drop image to accept it.
  foreign.setData("application/x-lexomire-drag-items", "1");
  EXPECT_FALSE(IDMHandler::acceptsDrag(dropImage(), &foreign));
  // The drop is carried out although the drag was refused, to show that the drop itself also
  // ignores such data: no question comes up, and the list and the file stay as they are.
  IDMHandler::drop(dropImage(), &foreign, IPoint(10, 10));
  IPlatformTest::processPostedRequests();
  EXPECT_TRUE(IPlatformTest::messageBoxes().empty());
  EXPECT_EQ(listed(), (std::vector<std::string>{"abase"}));
  EXPECT_EQ(keysOf(missed, "Alice"), (std::vector<std::string>{"abase"}));
}

// For a person to look at: tests/trainer/renders/mistakes.png and
// mistakes-details.png in the build.
TEST_F(MistakesWindowTest, RendersToPng) {
  for (const char* word : {"abase", "abbot", "abet", "adamant", "abhor", "zealot"}) {
    writeInteger(missed, "Alice", word, 2);
  }
  start();
  ASSERT_NE(open(), nullptr);
  // Puts the cursor on an entry so that the picture shows a marked word as well as plain ones.
  list()->setCursor(entry("abet"));
  std::filesystem::create_directories(TRAINER_RENDER_DIR);
  const std::string path = std::string(TRAINER_RENDER_DIR) + "/mistakes.png";
  // Checks only that the picture could be written; nothing is compared with an expected image.
  EXPECT_TRUE(IPlatformTest::renderToPng(window(), path.c_str())) << path;
}

}  // namespace
}  // namespace trainertest
