// The main road as a learner meets it: a set-up that fails half way, a user
// name longer than the screen is wide, the name box ready to be typed over,
// keys typed while a new window is still opening, help closed with Escape,
// and the selection in the range container.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWindow>

#include <filesystem>

#include "HelpViewer.h"
#include "IComboBox.h"
#include "IMessageBox.h"
#include "IStaticText.h"
#include "TrainerFixture.h"
#include "ResourceIds.h"

namespace trainertest {
namespace {

using MainRoad = TrainerTest;

// The scores file cannot be written (a folder stands in its place): the
// learner is told why and the program ends with status 1, instead of
// running on with no window on the screen.
TEST_F(MainRoad, SetUpThatFailsEndsTheProgramWithTheMessage) {
  std::vector<int> codes;
  IPlatformTest::setExitHandler([&](int code) { codes.push_back(code); });
  Program program({"LEXOM00", "/UAlice"});
  std::filesystem::create_directory(scores);
  IPlatformTest::answerNextMessageBox(IMessageBox::ok);
  ASSERT_TRUE(IPlatformTest::clickButton(&program.intro(), ButtonId::introContinue));
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(codes, std::vector<int>{1});
  ASSERT_EQ(IPlatformTest::messageBoxes().size(), 1u);
  EXPECT_NE(IPlatformTest::messageBoxes()[0].text.find(scores), std::string::npos)
      << IPlatformTest::messageBoxes()[0].text;
  EXPECT_FALSE(program.main().isVisible());
}

// A name wider than the screen: the main window keeps the desktop's size,
// the status line shows the name cut, and the name itself stays whole.
TEST_F(MainRoad, LongUserNameNeverWidensTheMainWindow) {
  const std::string longName(140, 'W');
  Program program({"LEXOM00", "/U" + longName});
  program.pressContinue();
  MainWindow& main = program.main();
  IPlatformTest::layOut(&main);
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(main.rect(), IRectangle(IPoint(0, 0), ISize(1024, 768)));
  EXPECT_EQ(main.statusLine->text(), IString("Current User: " + longName));
  EXPECT_LE(main.statusLine->widget()->width(), 1024);

  // Chosen in the user selection window, a long name does the same, and a
  // short one after it leaves the window as it is.
  for (const std::string& name : {std::string(200, 'M'), std::string("Al")}) {
    SCOPED_TRACE(name.size());
    ASSERT_TRUE(program.choose(MenuId::user));
    IComboBox* box = findChild<IComboBox>(program.userSelection(), WindowId::userNameBox);
    ASSERT_NE(box, nullptr);
    box->setText(name.c_str());
    ASSERT_TRUE(IPlatformTest::clickButton(program.userSelection(), ButtonId::userOk));
    IPlatformTest::processPostedRequests();
    IPlatformTest::layOut(&main);
    EXPECT_EQ(main.rect(), IRectangle(IPoint(0, 0), ISize(1024, 768)));
    EXPECT_EQ(main.statusLine->text(), IString("Current User: " + name));
  }
}

// The window opens with the current name selected: what the learner types
// replaces it.
TEST_F(MainRoad, TypingInTheNewUserSelectionWindowReplacesTheName) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  ASSERT_TRUE(program.choose(MenuId::user));
  IComboBox* box = findChild<IComboBox>(program.userSelection(), WindowId::userNameBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Alice");
  IPlatformTest::sendText(box, "Bob");
  EXPECT_EQ(box->text(), "Bob");
}

// Keys that the window system still delivers to the main window after the
// user selection window has been shown go on to the new window: Enter
// confirms the user instead of opening the cursored range's word list.
TEST_F(MainRoad, KeysDeliveredToTheOldWindowReachTheNewOne) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  MainWindow& main = program.main();
  QWindow* mainWindow = main.widget()->windowHandle();
  ASSERT_NE(mainWindow, nullptr);
  // The main window has the keyboard; the learner chooses User.
  QApplication::setActiveWindow(main.widget());
  IPlatformTest::chooseMenuItem(main.menuBar, MenuId::user);
  ASSERT_NE(program.userSelection(), nullptr);
  QApplication::setActiveWindow(main.widget());  // the window system has not moved the focus yet
  QTest::keyClick(mainWindow, Qt::Key_Return);
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(program.userSelection(), nullptr) << "Enter did not reach the user selection window";
  EXPECT_EQ(main.wordListShown, 0) << "Enter opened the word list";
  EXPECT_EQ(main.userName, "Alice");
}

// Escape closes a word list, which under no window manager covers the
// whole screen without a title bar to close it by.
TEST_F(MainRoad, EscapeClosesTheHelpWindow) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  program.putCursorOn(0);
  ASSERT_TRUE(program.choose(MenuId::wordList));
  ASSERT_TRUE(program.main().helpWindow->isVisible());
  HelpViewer* viewer = program.main().helpWindow->viewer();
  QApplication::setActiveWindow(viewer);
  QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
  IPlatformTest::processPostedRequests();
  EXPECT_FALSE(program.main().helpWindow->isVisible());
}

// A click on empty space in the range container leaves the selected range
// highlighted: it is the one the commands act on.
TEST_F(MainRoad, ClickOnEmptySpaceKeepsTheSelectedRange) {
  Program program({"LEXOM00", "/UAlice"});
  program.pressContinue();
  program.putCursorOn(2);
  auto* view = qobject_cast<QListWidget*>(program.main().rangeContainer.widget());
  ASSERT_NE(view, nullptr);
  IPlatformTest::layOut(&program.main());
  const QRect last = view->visualItemRect(view->item(view->count() - 1));
  const QPoint empty(view->viewport()->width() - 5, view->viewport()->height() - 5);
  ASSERT_EQ(view->itemAt(empty), nullptr) << "no empty space at " << last.bottom();
  ASSERT_TRUE(program.main().rangeContainer.isSelected(program.range(2)));
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    QTest::mouseClick(view->viewport(), button, {}, empty);
    IPlatformTest::processPostedRequests();
    EXPECT_EQ(program.cursoredRange(), program.range(2));
    EXPECT_TRUE(program.main().rangeContainer.isSelected(program.range(2))) << "the highlight went";
  }
}

}  // namespace
}  // namespace trainertest
