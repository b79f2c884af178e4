// Menu bars and pop-up menus from templates: commands to the owner, check
// marks and enabling found in submenus, the no-dismiss attribute.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <vector>

#include "CommandEventHandlerBase.h"
#include "IException.h"
#include "IFrameWindow.h"
#include "IMenuBar.h"
#include "IPlatformTest.h"
#include "IPopUpMenu.h"
#include "IResources.h"
#include "ISetCanvas.h"

namespace {

// Builds menus from templates registered by the fixture and follows each choice from the menu,
// through its owner, to the handler on the frame, which appends the command id to a list. Tests
// compare that whole list, so a command that is missing, repeated or out of order shows up. Check
// marks and enabling are read through the menu classes, and the open submenu's pixels are compared
// as well. Menu bars are attached to the frame itself; the pop-up menu belongs to a canvas inside
// it.
class CommandLog : public CommandEventHandlerBase {
public:
  std::vector<unsigned long> ids;

protected:
  bool onCommand(ICommandEvent& event) override {
    ids.push_back(event.commandId());
    return false;
  }
};

class MenuTest : public ::testing::Test {
protected:
  MenuTest() : frame(5000) {
    // After an item's id, text and submenu come two flags, checked and disabled: 5411 starts with
    // a check mark and 5392 starts disabled.
    IResources::instance().addMenu(
        5000, {{5376, "~Exit", {}},
               {5384, "~Drill", {{5385, "Guess ~Word", {}}, {5386, "Guess ~Definition", {}}}},
               {5408, "~Options", {{5410, "~Cheat Mode", {}}, {5411, "~Tabulate Results", {}, true}}}});
    IResources::instance().addMenu(5001, {{5380, "~Word-List", {}}, {5392, "~Test", {}, false, true}});
    log.handleEventsFor(&frame);
  }
  // Runs before the members are destroyed, so requests still waiting are carried out while the
  // frame exists.
  ~MenuTest() override { IPlatformTest::processPostedRequests(); }
  IFrameWindow frame;
  // Declared after the frame and therefore destroyed before it, so the handler never outlives the
  // window it listens to.
  CommandLog log;
};

TEST_F(MenuTest, MenuBarItemsSendCommandsToTheFrame) {
  auto* bar = new IMenuBar(5000, &frame);
  bar->setAutoDeleteObject();
  EXPECT_EQ(frame.menuBar(), bar);
  EXPECT_TRUE(IPlatformTest::chooseMenuItem(bar, 5376));
  EXPECT_TRUE(IPlatformTest::chooseMenuItem(bar, 5386));
  EXPECT_FALSE(IPlatformTest::chooseMenuItem(bar, 5384)) << "a submenu's title is no command";
  bar->disableItem(5385);
  EXPECT_FALSE(IPlatformTest::chooseMenuItem(bar, 5385));
  // An item of a disabled submenu cannot be reached.
  bar->enableItem(5385);
  // Item 5386 is not disabled itself; the choice must fail because the submenu leading to it is.
  bar->disableItem(5384);
  EXPECT_FALSE(IPlatformTest::chooseMenuItem(bar, 5386));
  bar->enableItem(5384);
  EXPECT_TRUE(IPlatformTest::chooseMenuItem(bar, 5385));
  // Only the successful choices appear, in order; the refused ones must not have sent a command.
  EXPECT_EQ(log.ids, (std::vector<unsigned long>{5376, 5386, 5385}));
  EXPECT_EQ(bar->action(5376)->text(), "&Exit");
}

// What the open submenu draws in the check column of an item's row.
QImage checkColumn(QMenu* menu, QAction* action) {
  const QRect row = menu->actionGeometry(action);
  // Grabs a square at the row's left end, as wide as the row is high, so the comparison rests on
  // the mark's area and not on the whole row.
  return menu->grab(QRect(row.left(), row.top(), row.height(), row.height())).toImage();
}

TEST_F(MenuTest, CheckMarksAndEnablingAreFoundInSubmenus) {
  IMenuBar bar(5000, &frame);
  EXPECT_TRUE(bar.isItemChecked(5411)) << "the template's check mark";
  EXPECT_FALSE(bar.isItemChecked(5410));
  bar.enableItem(5408, false);
  EXPECT_FALSE(bar.isItemEnabled(5408));
  bar.enableItem(5408);
  EXPECT_TRUE(bar.isItemEnabled(5408));
  // An id found neither in the bar nor in its submenus raises an exception instead of being
  // ignored.
  EXPECT_THROW(bar.checkItem(9999), IException);

  // The mark as the submenu shows it on screen, each row against itself.
  frame.show();
  QMenu* options = bar.action(5408)->menu();
  // popup returns at once, unlike exec, so the test can go on working while the submenu stays
  // open.
  options->popup(QPoint(10, 10));
  ASSERT_TRUE(options->isVisible());
  // Taken before the marks are swapped: 5410 starts without one and 5411 with one, so both
  // directions of change are covered.
  const QImage cheatUnmarked = checkColumn(options, bar.action(5410));
  const QImage tabulateMarked = checkColumn(options, bar.action(5411));

  bar.checkItem(5410);
  bar.uncheckItem(5411);
  EXPECT_TRUE(bar.isItemChecked(5410));
  EXPECT_FALSE(bar.isItemChecked(5411));
  const QImage cheatMarked = checkColumn(options, bar.action(5410));
  const QImage tabulateUnmarked = checkColumn(options, bar.action(5411));
  EXPECT_NE(cheatMarked, cheatUnmarked);
  EXPECT_NE(tabulateUnmarked, tabulateMarked);

  // Choosing an item never toggles its mark by itself: the program decides.
  ASSERT_TRUE(IPlatformTest::chooseMenuItem(&bar, 5410));
  ASSERT_TRUE(IPlatformTest::chooseMenuItem(&bar, 5411));
  EXPECT_EQ(log.ids, (std::vector<unsigned long>{5410, 5411}));
  EXPECT_TRUE(bar.isItemChecked(5410));
  EXPECT_FALSE(bar.isItemChecked(5411));
  // State and picture must both be unchanged after the choice, since a checkable Qt action would
  // by default toggle itself when triggered.
  EXPECT_EQ(checkColumn(options, bar.action(5410)), cheatMarked);
  EXPECT_EQ(checkColumn(options, bar.action(5411)), tabulateUnmarked);
  options->close();
}

TEST_F(MenuTest, NoDismissItemTriggersAndKeepsItsSubmenuOpen) {
  IMenuBar bar(5000, &frame);
  IMenuItem item(5410, IMenuItem::currentDefaultStyle(), IMenuItem::currentDefaultAttribute());
  item.setNoDismiss();
  bar.setItem(item);
  EXPECT_TRUE(bar.menuItem(5410).isNoDismiss());
  // The item passed to setItem was given no text, so setting its attribute must leave the
  // template's text in place.
  EXPECT_EQ(bar.menuItem(5410).text(), "~Cheat Mode");

  frame.show();
  QMenu* options = bar.action(5408)->menu();
  options->popup(QPoint(10, 10));
  ASSERT_TRUE(options->isVisible());
  // Return triggers the active action, so the item has to be made active before the key is sent
  // straight to the submenu.
  options->setActiveAction(bar.action(5410));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(options, &enter);
  EXPECT_EQ(log.ids, (std::vector<unsigned long>{5410}));
  EXPECT_TRUE(options->isVisible()) << "no-dismiss keeps the menu open";

  // The same key on an item without the attribute is the counterpart: its command is logged too,
  // but the submenu closes.
  options->setActiveAction(bar.action(5411));
  QApplication::sendEvent(options, &enter);
  EXPECT_EQ(log.ids, (std::vector<unsigned long>{5410, 5411}));
  EXPECT_FALSE(options->isVisible()) << "an ordinary item closes it";
}

TEST_F(MenuTest, PopUpMenuCommandsGoToItsOwnerAndItDeletesItselfWhenItEnds) {
  auto* canvas = new ISetCanvas(1, &frame, &frame);
  canvas->setAutoDeleteObject();
  frame.setClient(canvas);
  frame.show();
  auto* menu = new IPopUpMenu(5001, canvas);
  menu->setAutoDeleteObject();
  EXPECT_FALSE(menu->isItemEnabled(5392));
  menu->show(IPoint(100, 700));  // desktop coordinates: near the top
  ASSERT_TRUE(IPlatformTest::isPopUpMenuOpen());
  // Desktop y counts upwards from the bottom and Qt's downwards from the top: on a screen 768
  // high, 700 becomes 68. The x value is the same in both.
  EXPECT_EQ(menu->widget()->pos().y(), 768 - 700);
  EXPECT_EQ(menu->widget()->pos().x(), 100);

  EXPECT_TRUE(IPlatformTest::choosePopUpMenuItem(5380));
  EXPECT_EQ(log.ids, (std::vector<unsigned long>{5380})) << "through the canvas to the frame";
  EXPECT_FALSE(IPlatformTest::isPopUpMenuOpen());
  // The menu's own deletion waits among the posted requests, so they are processed before openMenu
  // is checked; the menu pointer must not be used after this.
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(IPopUpMenu::openMenu(), nullptr);
}

TEST_F(MenuTest, MissingMenuResourceNamesTheId) {
  // A try block rather than EXPECT_THROW, because the message has to be examined: it must contain
  // the id that was not found.
  try {
    IMenuBar bar(4242, &frame);
    FAIL() << "no exception";
  } catch (const IException& e) {
    EXPECT_NE(std::string(e.text()).find("4242"), std::string::npos);
  }
}

}  // namespace
