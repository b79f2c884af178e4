// Static texts, entry fields, push buttons and radio button groups.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "IEntryField.h"
#include "IException.h"
#include "IFrameWindow.h"
#include "IPlatformTest.h"
#include "IPushButton.h"
#include "IRadioButton.h"
#include "IResources.h"
#include "ISetCanvas.h"
#include "IStaticText.h"

namespace {

// Checks the control wrappers against the Qt widgets beneath them: a test sets text, style or
// state through the wrapper, then reads it back from the wrapper, from the Qt widget, or from
// both. The fixture holds one frame by value, and the controls are created on the heap as its
// children or as children of a canvas in it. They are marked with setAutoDeleteObject, so no test
// deletes them itself. Clicks and typed text come from IPlatformTest.
class ControlTest : public ::testing::Test {
protected:
  ControlTest() : frame(4100) {
    // These strings go into the shared resource table before a test body runs, so tests can set
    // them by id. One has only a mnemonic mark; the other also has a literal ampersand, which Qt
    // would read as a mark of its own.
    IResources::instance().addString(4869, "~Continue").addString(4999, "Save & ~Quit");
  }
  IFrameWindow frame;
};

TEST_F(ControlTest, StaticTextAlignmentsUseThePlatformsNumbers) {
  auto* text = new IStaticText(1, &frame, &frame);
  text->setAutoDeleteObject();
  auto* label = static_cast<QLabel*>(text->widget());
  struct Case {
    int number;
    Qt::Alignment alignment;
    bool wraps;
  };
  // Numbers 0 and 3 place the text alike and differ only in wrapping, so both properties are
  // checked for each row.
  const Case cases[] = {{0, Qt::AlignLeft | Qt::AlignTop, false},
                        {3, Qt::AlignLeft | Qt::AlignTop, true},
                        {4, Qt::AlignLeft | Qt::AlignVCenter, false},
                        {5, Qt::AlignCenter, false},
                        {7, Qt::AlignLeft | Qt::AlignBottom, false}};
  for (const Case& c : cases) {
    // Casting from the plain number pins the enumerators' values: renumbering them would fail here
    // even if the names stayed the same.
    text->setAlignment(static_cast<IStaticText::Alignment>(c.number));
    EXPECT_EQ(label->alignment(), c.alignment) << c.number;
    EXPECT_EQ(label->wordWrap(), c.wraps) << c.number;
  }
  text->setText(IResourceId(4869));
  EXPECT_EQ(text->text(), "~Continue") << "a static text shows its string as it stands";
  text->setText("Number of Correct Answers: 12");
  EXPECT_EQ(text->text(), "Number of Correct Answers: 12");
  // No string is registered under id 1 here, and a missing string has to raise an exception
  // instead of leaving an empty text.
  EXPECT_THROW(text->setText(IResourceId(1)), IException);
}

TEST_F(ControlTest, EntryFieldKeepsToItsLimit) {
  auto* field = new IEntryField(1, &frame, &frame);
  field->setAutoDeleteObject();
  // The limit is set before the text, so the eight letters are cut to the first five, "abcde".
  field->setLimit(5);
  field->setText("abcdefgh");
  EXPECT_EQ(field->text(), "abcde");
  frame.setClient(field);
  frame.show();
  field->setFocus();
  // The field is already full, so typed characters must be dropped as well; the limit holds for
  // the keyboard and not only for setText.
  IPlatformTest::sendText(field, "xyz");
  EXPECT_EQ(field->text(), "abcde");
}

TEST_F(ControlTest, PushButtonMnemonicAmpersandTabStopAndEnabling) {
  auto* row = new ISetCanvas(1, &frame, &frame);
  auto* plain = new IPushButton(2, row, row);
  // Apart from its id, this button differs from the plain one only in the tabStop bit, so the
  // focus policies compared below can differ only through that bit.
  auto* tabbed = new IPushButton(3, row, row, IRectangle(),
                                 IPushButton::currentDefaultStyle() | IWindow::tabStop);
  row->setAutoDeleteObject();
  plain->setAutoDeleteObject();
  tabbed->setAutoDeleteObject();
  plain->setText(IResourceId(4869));
  tabbed->setText(IResourceId(4999));
  // The tilde becomes Qt's "&" mark. A literal "&" has to be doubled or Qt would take it for a
  // mnemonic, so "Save & ~Quit" becomes "Save && &Quit", while text() still returns the string as
  // it was set.
  EXPECT_EQ(static_cast<QPushButton*>(plain->widget())->text(), "&Continue");
  EXPECT_EQ(static_cast<QPushButton*>(tabbed->widget())->text(), "Save && &Quit");
  EXPECT_EQ(tabbed->text(), "Save & ~Quit");
  EXPECT_TRUE(tabbed->widget()->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(plain->widget()->focusPolicy() & Qt::TabFocus);
  plain->disable();
  EXPECT_FALSE(plain->isEnabled());
  plain->enable();
  EXPECT_TRUE(plain->isEnabled());
}

TEST_F(ControlTest, RadioGroupsStartAtTheGroupBitAndReportTheCheckedIndex) {
  auto* canvas = new ISetCanvas(1, &frame, &frame);
  // Creation order matters: a button with the group bit opens a group and those created after it
  // join, which gives {a0, a1, a2} and {b0, b1}.
  const IWindow::Style first = IRadioButton::currentDefaultStyle() | IWindow::group | IWindow::tabStop;
  const IWindow::Style next = IRadioButton::currentDefaultStyle();
  auto* a0 = new IRadioButton(10, canvas, canvas, IRectangle(), first);
  auto* a1 = new IRadioButton(11, canvas, canvas, IRectangle(), next);
  auto* a2 = new IRadioButton(12, canvas, canvas, IRectangle(), next);
  auto* b0 = new IRadioButton(20, canvas, canvas, IRectangle(), first);
  auto* b1 = new IRadioButton(21, canvas, canvas, IRectangle(), next);
  canvas->setAutoDeleteObject();
  for (IRadioButton* button : {a0, a1, a2, b0, b1}) button->setAutoDeleteObject();

  // Any member can be asked for its group's index, which counts from 0 at the group's first
  // button; -1 means none is checked.
  EXPECT_EQ(a0->selectedIndex(), -1);
  IPlatformTest::click(a2);
  EXPECT_EQ(a0->selectedIndex(), 2);
  EXPECT_EQ(b0->selectedIndex(), -1) << "the next group is separate";
  IPlatformTest::click(b1);
  // Checking a1 must clear a2 but leave b1 alone, so the first group reports 1 and the second
  // still reports 1.
  IPlatformTest::click(a1);
  EXPECT_EQ(a0->selectedIndex(), 1);
  EXPECT_FALSE(a2->isSelected());
  EXPECT_EQ(b0->selectedIndex(), 1);
  // Selecting from the program has to clear the rest of the group just as a click does.
  b0->select();
  EXPECT_EQ(b0->selectedIndex(), 0);
  EXPECT_FALSE(b1->isSelected());
  IPlatformTest::click(a1);  // clicking the checked one keeps it checked
  EXPECT_EQ(a0->selectedIndex(), 1);
}

// The group and tab-stop bits turned on after the buttons exist, as the
// bits given at creation: a group starts at the button that gets the bit.
TEST_F(ControlTest, GroupAndTabStopBitsSetAfterCreation) {
  auto* canvas = new ISetCanvas(1, &frame, &frame);
  canvas->setAutoDeleteObject();
  std::vector<IRadioButton*> buttons;
  for (unsigned long id = 10; id < 14; ++id) {
    // Created with the default style alone, which carries no tab stop, so the bits tested below
    // come from the calls that follow.
    buttons.push_back(new IRadioButton(id, canvas, canvas));
    buttons.back()->setAutoDeleteObject();
    EXPECT_FALSE(buttons.back()->isTabStop());
  }
  // Splits the four buttons into {0, 1} and {2, 3}. Clicking buttons 1 and 3 then leaves both
  // checked, each at index 1 of its own group.
  buttons[0]->enableGroup();
  buttons[2]->enableGroup();
  buttons[1]->enableTabStop();
  EXPECT_TRUE(buttons[1]->isTabStop());
  EXPECT_TRUE(buttons[1]->widget()->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(buttons[0]->isTabStop());
  IPlatformTest::click(buttons[1]);
  IPlatformTest::click(buttons[3]);
  EXPECT_EQ(buttons[0]->selectedIndex(), 1);
  EXPECT_EQ(buttons[2]->selectedIndex(), 1);
  buttons[2]->enableGroup(false);  // one group again: the later click wins
  IPlatformTest::click(buttons[2]);
  // Indexes count from button 0 again now that the groups are merged, so button 2 is at 2, and
  // checking it has cleared button 1.
  EXPECT_EQ(buttons[0]->selectedIndex(), 2);
  EXPECT_FALSE(buttons[1]->isSelected());
  buttons[1]->enableTabStop(false);
  EXPECT_FALSE(buttons[1]->isTabStop());
  // Taking the tab stop away must not cost the button its focus by mouse.
  EXPECT_TRUE(buttons[1]->widget()->focusPolicy() & Qt::ClickFocus);
  // A window that never takes the focus gets no tab stop.
  auto* text = new IStaticText(2, canvas, canvas);
  text->setAutoDeleteObject();
  text->enableTabStop();
  EXPECT_FALSE(text->isTabStop());
}

}  // namespace
