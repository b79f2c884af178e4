// The user selection window: its list, Ok, Cancel, Delete, Reset and the
// keys of its name box, with what the main window shows and what the three
// profile files hold afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "IComboBox.h"
#include "IMenuBar.h"
#include "IMessageBox.h"
#include "IPushButton.h"
#include "IStaticText.h"
#include "RealMessageBoxes.h"
#include "TrainerFixture.h"
#include "ResourceIds.h"

namespace trainertest {
namespace {

constexpr unsigned long okButton = ButtonId::userOk;
constexpr unsigned long cancelButton = ButtonId::userCancel;
constexpr unsigned long deleteButton = ButtonId::userDelete;
constexpr unsigned long resetButton = ButtonId::userReset;

// Holds one running program for each test. Records that the program should find at start have to
// be written before startAndOpen, and the other helpers that use program_ may be called only after
// it, since they dereference the pointer unchecked.
class UserSelection : public TrainerTest {
protected:
  // Starts the program for a user and opens the window from the User item.
  UserSelectionWindow* startAndOpen(const char* userOption) {
    program_ = std::make_unique<Program>(std::vector<std::string>{"LEXOM00", userOption});
    program_->pressContinue();
    // With a user named on the command line, Continue opens no selection window; the one returned
    // below therefore comes from the menu item. The result is null if the window did not open.
    EXPECT_EQ(program_->userSelection(), nullptr);
    EXPECT_TRUE(program_->choose(MenuId::user));
    return program_->userSelection();
  }
  Program& program() { return *program_; }
  MainWindow& main() { return program_->main(); }
  // The box is looked up again on each call, so the result is null once the window has closed, and
  // no caller keeps a pointer to a destroyed control by way of this helper.
  IComboBox* nameBox() { return findChild<IComboBox>(program_->userSelection(), WindowId::userNameBox); }
  std::vector<std::string> listed() {
    std::vector<std::string> names;
    IComboBox* box = nameBox();
    // Without a box the loop does not run and the list is empty.
    for (unsigned long i = 0; box && i < box->count(); ++i) names.push_back(box->itemText(i).str());
    return names;
  }
  // Puts the name into the text field and presses the button; answers the
  // message box with answer when one is expected.
  void press(unsigned long button, const char* name, std::optional<unsigned long> answer = std::nullopt) {
    // ASSERT returns from this helper only, not from the test that called it, which goes on with
    // the failure recorded.
    ASSERT_NE(nameBox(), nullptr);
    nameBox()->setText(name);
    // The answer has to be queued before the click, because the question is asked while the click
    // is handled. An answer that no box takes up fails the test in TearDown.
    if (answer) IPlatformTest::answerNextMessageBox(*answer);
    ASSERT_TRUE(IPlatformTest::clickButton(program_->userSelection(), button));
    // Work that the click posted, such as closing the window, is done before the caller looks at
    // the result.
    IPlatformTest::processPostedRequests();
  }
  void expectMainMenuEnabled(bool enabled) {
    for (unsigned long item : secondaryItems) EXPECT_EQ(main().menuBar->isItemEnabled(item), enabled) << item;
    // Exit is not among the items taken away, so it is expected to be enabled in both states.
    EXPECT_TRUE(main().menuBar->isItemEnabled(MenuId::exit));
  }

  // Alice: levels and missed words; Bob: a plain user.
  void writeAliceAndBob() {
    // Range ids start at 4896, so an id less 4896 is the range's index: Alice's last range 4948 is
    // index 52, the last of the 53, and her levels for 4896 and 4900 belong to indexes 0 and 4.
    // Her options, Cheat 1 and Tabulate 0, are the reverse of Bob's, which lets a test see whose
    // options are in force.
    writeUser("Alice", 4948, 1, 0, 3);
    writeInteger(levels, "Alice", "4896", 1);
    writeInteger(levels, "Alice", "4900", 2);
    writeInteger(missed, "Alice", "abase", 2);
    writeUser("Bob", 4897, 0, 1);
    writeInteger(levels, "Bob", "4897", 2);
    writeInteger(missed, "Bob", "abbot", 1);
  }

  // As a member of the derived fixture the program is destroyed before the base class's working
  // folder, so its windows close while the folder still exists. TearDown runs earlier still, with
  // the program alive.
  std::unique_ptr<Program> program_;
};

// The icons that writeAliceAndBob's levels should give: level 1 for 4896 at index 0, level 2 for
// 4900 at index 4, and level 0 for the other 51 ranges.
std::vector<unsigned long> aliceIcons() {
  std::vector<unsigned long> icons = allIcons(PointerId::level0);
  icons[0] = PointerId::level1;
  icons[4] = PointerId::level2;
  return icons;
}

// Carl is named on the command line and bob by the "Last User" entry; the command line wins.
// OnlyLevels has no scores entry and is not listed.
TEST_F(UserSelection, OpensWithTheCurrentNameAndTheUsersSortedWithoutLastUser) {
  writeUser("bob", 4896, 0, 1);
  writeUser("Carl", 4896, 0, 1);
  writeUser("Alice", 4896, 0, 1);
  writeLastUser("bob");
  writeInteger(levels, "OnlyLevels", "4896", 1);
  UserSelectionWindow* selection = startAndOpen("/UCarl");
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->title(), "User Selection & Maintenance");
  EXPECT_TRUE(selection->isVisible());
  EXPECT_EQ(nameBox()->text(), "Carl");
  EXPECT_TRUE(nameBox()->hasFocus());
  // The order ignores case: by character codes the lower-case "bob" would come after "Carl".
  EXPECT_EQ(listed(), (std::vector<std::string>{"Alice", "bob", "Carl"}));
  for (auto [id, text] : {std::pair{okButton, "~Ok"}, std::pair{cancelButton, "~Cancel"},
                          std::pair{deleteButton, "~Delete"}, std::pair{resetButton, "~Reset"}}) {
    auto* button = findChild<IPushButton>(selection, id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_EQ(button->text(), text);
  }
  // The main menu is closed to new actions but for Exit, and open again
  // with the focus on the main window once the window has gone.
  expectMainMenuEnabled(false);
  EXPECT_FALSE(program().choose(MenuId::user));
  // Nor can the options change, their submenu being disabled.
  EXPECT_FALSE(program().choose(MenuId::cheatMode));
  // Carl's stored Cheat is 0, so a mark here could only have come from the refused choice.
  EXPECT_FALSE(main().menuBar->isItemChecked(MenuId::cheatMode));
  press(cancelButton, "Carl");
  EXPECT_EQ(program().userSelection(), nullptr);
  expectMainMenuEnabled(true);
  // The main window is the active window again, with the keyboard in it.
  EXPECT_EQ(QApplication::activeWindow(), main().widget());
  EXPECT_TRUE(main().hasFocus());
}

TEST_F(UserSelection, OkOnANewTypedNameMakesItAUserWithSixKeys) {
  writeAliceAndBob();
  UserSelectionWindow* selection = startAndOpen("/UAlice");
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(program().icons(), aliceIcons());
  // The box opens with the current name in it, so it is emptied before the characters are sent one
  // after another as typing.
  nameBox()->setText("");
  IPlatformTest::sendText(nameBox(), "Zoe");
  EXPECT_EQ(nameBox()->text(), "Zoe");
  ASSERT_TRUE(IPlatformTest::clickButton(selection, okButton));
  IPlatformTest::processPostedRequests();

  EXPECT_EQ(program().userSelection(), nullptr);
  EXPECT_EQ(main().userName, "Zoe");
  EXPECT_EQ(main().statusLine->text(), "Current User: Zoe");
  EXPECT_EQ(keysOf(scores, "Zoe"), sixScoreKeys);
  EXPECT_EQ(integerOf(scores, "Zoe", "Tests"), 0);
  EXPECT_EQ(integerOf(scores, "Zoe", "LastRange"), 4896);
  // The stored options and the check marks below have to agree: 0 with an unchecked item, 1 with a
  // checked one. Alice's stored options are 1 and 0, so they have not been carried over to Zoe.
  EXPECT_EQ(integerOf(scores, "Zoe", "Cheat"), 0);
  EXPECT_EQ(integerOf(scores, "Zoe", "Tabulate"), 1);
  EXPECT_FALSE(main().menuBar->isItemChecked(MenuId::cheatMode));
  EXPECT_TRUE(main().menuBar->isItemChecked(MenuId::tabulateResults));
  // Zoe has no levels, so none of Alice's icons may remain, and the LastRange of 4896 puts the
  // cursor on index 0.
  EXPECT_EQ(program().icons(), allIcons(PointerId::level0));
  EXPECT_EQ(program().cursoredRange(), program().range(0));
  expectMainMenuEnabled(true);
}

// Starts as Bob, whose options, levels and last range all differ from Alice's, so that each
// expectation below needs a real change of user.
TEST_F(UserSelection, OkOnAListedUserTakesItsOptionsLevelsAndLastRange) {
  writeAliceAndBob();
  startAndOpen("/UBob");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Alice", "Bob"}));
  press(okButton, "Alice");
  EXPECT_EQ(main().userName, "Alice");
  EXPECT_EQ(main().statusLine->text(), "Current User: Alice");
  EXPECT_TRUE(main().menuBar->isItemChecked(MenuId::cheatMode));
  EXPECT_FALSE(main().menuBar->isItemChecked(MenuId::tabulateResults));
  EXPECT_EQ(program().icons(), aliceIcons());
  // Alice's LastRange is 4948, and 4948 - 4896 = 52, the last range.
  EXPECT_EQ(program().cursoredRange(), program().range(52));
  EXPECT_EQ(program().cursoredRange()->iconText(), "vindicate - zephyr");
  // Alice's records are read, not rewritten.
  EXPECT_EQ(integerOf(scores, "Alice", "Tests"), 3);
  EXPECT_EQ(integerOf(scores, "Alice", "Cheat"), 1);
}

TEST_F(UserSelection, OkOnAnEmptyNameDoesNothingAndTheWindowStays) {
  startAndOpen("/UAlice");
  // Taken after the start, so that anything the program writes while starting is already included
  // and only the button presses can make a difference.
  const std::vector<std::string> before = applicationsOf(scores);
  press(okButton, "");
  EXPECT_NE(program().userSelection(), nullptr);
  EXPECT_TRUE(program().userSelection()->isEnabled());
  EXPECT_EQ(main().userName, "Alice");
  EXPECT_EQ(applicationsOf(scores), before);
  EXPECT_TRUE(IPlatformTest::messageBoxes().empty());
  // Delete and Reset on an empty name ask nothing.
  press(deleteButton, "");
  press(resetButton, "");
  // No answer was queued for either press, and the record of message boxes is still empty, so both
  // commands stopped before asking.
  EXPECT_TRUE(IPlatformTest::messageBoxes().empty());
  EXPECT_EQ(applicationsOf(scores), before);
}

// The text in the name box counts only once a command takes it: the edited name neither becomes
// the current user nor reaches the scores file.
TEST_F(UserSelection, CancelAfterEditingKeepsTheCurrentUser) {
  startAndOpen("/UAlice");
  press(cancelButton, "Mallory");
  EXPECT_EQ(program().userSelection(), nullptr);
  EXPECT_EQ(main().userName, "Alice");
  EXPECT_EQ(main().statusLine->text(), "Current User: Alice");
  EXPECT_FALSE(IProfile(scores).containsApplication("Mallory"));
  expectMainMenuEnabled(true);
}

TEST_F(UserSelection, ClosingFromTheSystemMenuChangesNothing) {
  startAndOpen("/UAlice");
  nameBox()->setText("Mallory");
  // Closes the window itself instead of pressing a button. The posted requests are then run, so
  // that the window is gone when it is looked up.
  program().userSelection()->close();
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(program().userSelection(), nullptr);
  EXPECT_EQ(main().userName, "Alice");
  EXPECT_FALSE(IProfile(scores).containsApplication("Mallory"));
  expectMainMenuEnabled(true);
}

// Bob is current while the box says Alice. A key wrongly taken as Ok would therefore show at once
// as a change of the user name.
TEST_F(UserSelection, NewLineActsAsOkAndKeypadEnterAndF1DoNothing) {
  writeAliceAndBob();
  startAndOpen("/UBob");
  nameBox()->setText("Alice");
  // The window has no help, and the name box takes every other key: F1
  // shows none of the main window's help either.
  for (IKeyboardEvent::VirtualKey key : {IKeyboardEvent::enter, IKeyboardEvent::f1}) {
    SCOPED_TRACE(key);
    IPlatformTest::sendKey(nameBox(), key);
    IPlatformTest::processPostedRequests();
    // An ASSERT, because the next lines use the name box, which is null if the key has closed the
    // window.
    ASSERT_NE(program().userSelection(), nullptr);
    EXPECT_EQ(main().userName, "Bob");
    EXPECT_EQ(nameBox()->text(), "Alice");
    EXPECT_FALSE(main().helpWindow->isVisible());
    EXPECT_EQ(main().helpWindow->shownPanel(), 0u);
  }

  // The text is still "Alice" from before the loop, so the same content that the other two keys
  // left alone is now accepted.
  IPlatformTest::sendKey(nameBox(), IKeyboardEvent::newLine);
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(program().userSelection(), nullptr);
  EXPECT_EQ(main().userName, "Alice");
  EXPECT_EQ(program().icons(), aliceIcons());
}

TEST_F(UserSelection, DeleteAsksAndOnEnterRemovesAnotherUsersRecordsAndListEntry) {
  writeAliceAndBob();
  startAndOpen("/UAlice");
  press(deleteButton, "Bob", IMessageBox::cancel);
  // Points at the last entry of the recorded boxes, so it is read only before the next press,
  // which adds another entry.
  const auto* box = lastMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, "Are you sure you want to delete this user?\nBob");
  EXPECT_EQ(box->title, "User Selection & Maintenance");
  EXPECT_EQ(box->severity, 1u);
  // After Cancel each of Bob's records and his list entry have to be there still; the same delete
  // is then repeated with Enter.
  EXPECT_EQ(keysOf(scores, "Bob"), sixScoreKeys);
  EXPECT_EQ(keysOf(levels, "Bob").size(), 1u);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Alice", "Bob"}));
  EXPECT_EQ(main().userName, "Alice");

  press(deleteButton, "Bob", IMessageBox::enter);
  ASSERT_NE(program().userSelection(), nullptr);  // the window stays open
  EXPECT_EQ(listed(), std::vector<std::string>{"Alice"});
  EXPECT_FALSE(IProfile(scores).containsApplication("Bob"));
  EXPECT_FALSE(IProfile(levels).containsApplication("Bob"));
  EXPECT_FALSE(IProfile(missed).containsApplication("Bob"));
  EXPECT_EQ(main().userName, "Alice");
  EXPECT_EQ(main().statusLine->text(), "Current User: Alice");
  // Deleting somebody else must not disturb what is shown: the icons are still Alice's, and both
  // of her level entries remain.
  EXPECT_EQ(program().icons(), aliceIcons());
  EXPECT_EQ(keysOf(levels, "Alice").size(), 2u);

  // A name that is not listed: its records go, the list stays.
  writeInteger(levels, "Ghost", "4896", 1);
  press(deleteButton, "Ghost", IMessageBox::enter);
  EXPECT_FALSE(IProfile(levels).containsApplication("Ghost"));
  EXPECT_EQ(listed(), std::vector<std::string>{"Alice"});
}

// The questions in real boxes, answered with the keys: Escape keeps the
// records, Enter (the default button) carries the command out.
TEST_F(UserSelection, RealQuestionsEscapeKeepsTheRecordsAndEnterGoesOn) {
  writeAliceAndBob();
  startAndOpen("/UAlice");
  RealMessageBoxes real;
  // One key for each box, in the order of the presses below: Escape for the first reset and
  // delete, Return for the second pair. No answers are queued through press, since these boxes are
  // really shown.
  for (int key : {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return}) real.pressOnNextBox(key);
  press(resetButton, "Bob");
  press(deleteButton, "Bob");
  EXPECT_EQ(keysOf(levels, "Bob").size(), 1u);
  EXPECT_EQ(keysOf(missed, "Bob").size(), 1u);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Alice", "Bob"}));

  press(resetButton, "Bob");
  EXPECT_TRUE(keysOf(levels, "Bob").empty());
  // Reset keeps Bob as a user but starts him afresh: his LastRange goes from 4897 back to 4896. He
  // is therefore still there for the delete that follows.
  EXPECT_EQ(integerOf(scores, "Bob", "LastRange"), 4896);
  press(deleteButton, "Bob");
  EXPECT_FALSE(IProfile(scores).containsApplication("Bob"));
  EXPECT_EQ(listed(), std::vector<std::string>{"Alice"});

  // Four presses must have made exactly four boxes. The count is asserted first because the
  // entries are then read by index.
  ASSERT_EQ(real.boxes().size(), 4u);
  EXPECT_EQ(real.boxes()[0].text, "Are you sure you want to reset this user's scores?\nBob");
  EXPECT_EQ(real.boxes()[1].text, "Are you sure you want to delete this user?\nBob");
  for (const auto& box : real.boxes()) {
    EXPECT_EQ(box.title, "User Selection & Maintenance");
    EXPECT_EQ(box.defaultButton, "Enter");
  }
  EXPECT_EQ(main().userName, "Alice");
}

TEST_F(UserSelection, DeleteOfTheCurrentUserMakesUser1Current) {
  writeAliceAndBob();
  // User1 gets a level but no scores entry, so it is not yet a user when the program starts. The
  // level, for 4898, belongs to index 4898 - 4896 = 2.
  writeInteger(levels, "User1", "4898", 1);
  startAndOpen("/UAlice");
  press(deleteButton, "Alice", IMessageBox::enter);
  EXPECT_NE(program().userSelection(), nullptr);
  EXPECT_EQ(main().userName, "User1");
  EXPECT_EQ(main().statusLine->text(), "Current User: User1");
  EXPECT_FALSE(IProfile(scores).containsApplication("Alice"));
  EXPECT_FALSE(IProfile(levels).containsApplication("Alice"));
  EXPECT_FALSE(IProfile(missed).containsApplication("Alice"));
  // The fallback user is created with four keys; Cheat and Tabulate are missing, which matters for
  // the choice of User1 at the end of the test.
  EXPECT_EQ(keysOf(scores, "User1"), (std::vector<std::string>{"Tests", "Correct", "Answered", "LastRange"}));
  std::vector<unsigned long> user1Icons = allIcons(PointerId::level0);
  // The level that User1 had beforehand is shown: making it current neither clears its levels nor
  // leaves Alice's icons in place.
  user1Icons[2] = PointerId::level1;
  EXPECT_EQ(program().icons(), user1Icons);
  EXPECT_EQ(program().cursoredRange(), program().range(0));
  // Alice's entry is gone, and User1, although now current and in the scores file, is not added to
  // the open window's list.
  EXPECT_EQ(listed(), std::vector<std::string>{"Bob"});

  // User1 has no stored options: choosing it leaves the check marks.
  main().menuBar->checkItem(MenuId::cheatMode);
  press(okButton, "User1");
  EXPECT_TRUE(main().menuBar->isItemChecked(MenuId::cheatMode));
  EXPECT_TRUE(main().menuBar->isItemChecked(MenuId::tabulateResults));
}

TEST_F(UserSelection, DeleteOfUser1WhileCurrentRecreatesItsFourKeys) {
  writeUser("User1", 4920, 1, 1, 5);
  writeInteger(levels, "User1", "4896", 2);
  writeInteger(missed, "User1", "abase", 1);
  writeUser("Bob", 4896, 0, 1);
  writeLastUser("User1");
  // This test builds its own program without a user option, so that the user comes from the "Last
  // User" entry. The fixture's program_ stays null here, and press, nameBox and the other helpers
  // that go through it must not be called.
  Program start;  // "Last User" names User1, who has entries: no window
  start.pressContinue();
  ASSERT_EQ(start.userSelection(), nullptr);
  ASSERT_TRUE(start.choose(MenuId::user));
  UserSelectionWindow* selection = start.userSelection();
  ASSERT_NE(selection, nullptr);
  auto* box = findChild<IComboBox>(selection, WindowId::userNameBox);
  EXPECT_EQ(box->text(), "User1");
  // Queued before the click, as press does it, because the question comes up during the click.
  IPlatformTest::answerNextMessageBox(IMessageBox::enter);
  ASSERT_TRUE(IPlatformTest::clickButton(selection, deleteButton));
  IPlatformTest::processPostedRequests();

  EXPECT_EQ(start.main().userName, "User1");
  // The old entry had all six keys, with Tests 5 and LastRange 4920. Having only four, with 0 and
  // 4896, shows that it was removed and created again, not just overwritten.
  EXPECT_EQ(keysOf(scores, "User1"), (std::vector<std::string>{"Tests", "Correct", "Answered", "LastRange"}));
  EXPECT_EQ(integerOf(scores, "User1", "Tests"), 0);
  EXPECT_EQ(integerOf(scores, "User1", "LastRange"), 4896);
  EXPECT_FALSE(IProfile(levels).containsApplication("User1"));
  EXPECT_FALSE(IProfile(missed).containsApplication("User1"));
  // The pointer is still good because a delete leaves the window open. User1's line has gone from
  // the list even though User1 is current and has scores again.
  EXPECT_EQ(box->count(), 1u);
  EXPECT_EQ(box->itemText(0), "Bob");
  EXPECT_EQ(start.icons(), allIcons(PointerId::level0));
  EXPECT_EQ(start.cursoredRange(), start.range(0));
  EXPECT_EQ(start.main().statusLine->text(), "Current User: User1");
}

TEST_F(UserSelection, ResetAsksAndOnEnterClearsTheCurrentUsersRecords) {
  writeAliceAndBob();
  startAndOpen("/UAlice");
  // The mark is cleared before the reset, and the fresh entries are expected to hold Tabulate 0.
  // Cheat was stored as 1 for Alice and is expected as 0, so a reset does not keep the stored
  // options.
  main().menuBar->uncheckItem(MenuId::tabulateResults);
  press(resetButton, "Alice", IMessageBox::cancel);
  const auto* box = lastMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, "Are you sure you want to reset this user's scores?\nAlice");
  EXPECT_EQ(box->title, "User Selection & Maintenance");
  EXPECT_EQ(box->severity, 1u);
  EXPECT_EQ(integerOf(scores, "Alice", "Tests"), 3);
  // After Cancel the levels are untouched too, so the window still shows them.
  EXPECT_EQ(program().icons(), aliceIcons());

  press(resetButton, "Alice", IMessageBox::enter);
  EXPECT_NE(program().userSelection(), nullptr);
  EXPECT_EQ(keysOf(scores, "Alice"), sixScoreKeys);
  EXPECT_EQ(integerOf(scores, "Alice", "Tests"), 0);
  EXPECT_EQ(integerOf(scores, "Alice", "LastRange"), 4896);
  EXPECT_EQ(integerOf(scores, "Alice", "Cheat"), 0);
  EXPECT_EQ(integerOf(scores, "Alice", "Tabulate"), 0);
  EXPECT_FALSE(IProfile(levels).containsApplication("Alice"));
  EXPECT_FALSE(IProfile(missed).containsApplication("Alice"));
  EXPECT_EQ(program().icons(), allIcons(PointerId::level0));
  // The cursor follows the new LastRange, 4896, back to index 0; the list below stays as it was,
  // since the user still exists.
  EXPECT_EQ(program().cursoredRange(), program().range(0));
  EXPECT_EQ(main().userName, "Alice");
  EXPECT_EQ(main().statusLine->text(), "Current User: Alice");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Alice", "Bob"}));
}

TEST_F(UserSelection, ResetOfAnotherNameTouchesOnlyItsRecords) {
  writeAliceAndBob();
  startAndOpen("/UAlice");
  // Index 7 is neither Alice's last range, 52, nor the first one, where a reset of the current
  // user puts the cursor. Finding it there afterwards shows that the main window was left alone.
  program().putCursorOn(7);
  press(resetButton, "Bob", IMessageBox::enter);
  EXPECT_EQ(keysOf(scores, "Bob"), sixScoreKeys);
  EXPECT_FALSE(IProfile(levels).containsApplication("Bob"));
  EXPECT_EQ(program().icons(), aliceIcons());
  EXPECT_EQ(program().cursoredRange(), program().range(7));

  // A name without records becomes a user with six keys, not listed yet.
  press(resetButton, "New Name ", IMessageBox::enter);
  // The trailing space is part of the name and is kept in the file.
  EXPECT_EQ(keysOf(scores, "New Name "), sixScoreKeys);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Alice", "Bob"}));
}

}  // namespace
}  // namespace trainertest

namespace trainertest {
namespace {

TEST_F(UserSelection, TheNameCanBeEditedAndPickedWithTheKeys) {
  writeAliceAndBob();
  startAndOpen("/UAlice");
  // One pointer serves for the whole test, since the window stays open until the Ok near the end.
  IComboBox* box = nameBox();
  box->setText("");
  IPlatformTest::sendText(box, "Zoey");
  IPlatformTest::sendKey(box, IKeyboardEvent::backSpace);
  EXPECT_EQ(box->text(), "Zoe");
  IPlatformTest::sendKey(box, IKeyboardEvent::home);
  IPlatformTest::sendKey(box, IKeyboardEvent::deleteKey);
  // Home puts the cursor before the "Z", so Delete removes that letter and not the last one.
  EXPECT_EQ(box->text(), "oe");
  // Other virtual keys are consumed: Escape leaves the window open.
  IPlatformTest::sendKey(box, IKeyboardEvent::esc);
  EXPECT_NE(program().userSelection(), nullptr);
  EXPECT_EQ(box->text(), "oe");
  // Picking a list entry puts it into the text field; Ok takes it.
  QListWidget* list = box->list();
  // Item 1 is Bob, as the list is sorted to Alice, Bob. The click goes to the viewport because
  // that is where a Qt item view takes its mouse events, and visualItemRect gives its rectangle in
  // viewport coordinates.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(box->text(), "Bob");
  ASSERT_TRUE(IPlatformTest::clickButton(program().userSelection(), okButton));
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(main().userName, "Bob");
}

}  // namespace
}  // namespace trainertest
