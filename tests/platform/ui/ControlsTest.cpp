// Notebook pages, the progress indicator's arm, the combination box and the
// information area.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include <string>
#include <vector>

#include "IComboBox.h"
#include "IFrameWindow.h"
#include "IInfoArea.h"
#include "IKeyboardEvent.h"
#include "INotebook.h"
#include "IPlatformTest.h"
#include "IProgressIndicator.h"
#include "IResources.h"
#include "IStaticText.h"
#include "KeyboardEventHandlerBase.h"

namespace {

// Exercises larger controls inside a frame that SetUp creates afresh and TearDown deletes. Each
// test builds its control as a child of that frame, drives it through its own methods, and
// compares the result with what the control reports or where its widget lies. Cursors are used to
// walk notebook pages and combination box entries. The frame is not shown except where a key has
// to be sent, so the tests of sizes and positions depend on layout being done without showing it.
class ControlsTest : public ::testing::Test {
protected:
  void SetUp() override { frame = new IFrameWindow(IResourceId(9501)); }
  // Runs after the test body's locals are gone, so cursors and handlers end before the frame they
  // work on.
  void TearDown() override { delete frame; }
  IFrameWindow* frame = nullptr;
};

TEST_F(ControlsTest, NotebookCountsPagesFromAPageToTheLast) {
  auto* notebook = new INotebook(9502, frame, frame);
  notebook->setAutoDeleteObject();
  frame->setClient(notebook);
  std::vector<IPageHandle> pages;
  for (int q = 0; q < 15; ++q) {
    const std::string tab = std::to_string(q + 1);
    INotebook::PageSettings settings(
        tab.c_str(), "",
        INotebook::PageSettings::majorTab | INotebook::PageSettings::autoPageSize |
            INotebook::PageSettings::statusTextOn);
    auto* page = new IStaticText(9600 + q, frame, frame);
    page->setAutoDeleteObject();
    // Handles are kept in page order, so pages[q] carries the tab q + 1 and the window id 9600 +
    // q.
    pages.push_back(notebook->addLastPage(settings, page));
  }
  EXPECT_EQ(notebook->totalPages(), 15u);
  EXPECT_EQ(notebook->topPage(), pages[0]);
  // The question on top is 15 minus the pages from the top page to the last.
  for (int q : {0, 6, 14}) {
    notebook->turnToPage(pages[q]);
    // pagesFrom counts the given page too: from pages[6] to the last there are 9, and 15 - 9 gives
    // 6; from the last page there is 1, giving 14.
    EXPECT_EQ(15 - notebook->pagesFrom(notebook->topPage()), static_cast<unsigned long>(q));
    EXPECT_EQ(notebook->tabText(notebook->topPage()), IString(std::to_string(q + 1)));
  }
  // An empty handle names no page and must count as 0.
  EXPECT_EQ(notebook->pagesFrom(IPageHandle()), 0u);

  INotebook::Cursor cursor(*notebook);
  int q = 0;
  for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext(), ++q) {
    notebook->setStatusText(cursor.current(), ("status " + std::to_string(q)).c_str());
  }
  // The walk has to end by itself after visiting 15 pages; q is also the number written into each
  // status text.
  EXPECT_EQ(q, 15);
  EXPECT_EQ(notebook->statusText(pages[4]), IString("status 4"));
  EXPECT_EQ(notebook->window(pages[4])->id(), 9604u);
}

TEST_F(ControlsTest, IndicatorArmMovesByTickAndByPixelWithinItsMeasuredRange) {
  auto* indicator = new IProgressIndicator(9503, frame, frame, IRectangle(), 16, 0);
  indicator->setAutoDeleteObject();
  frame->setClient(indicator);
  indicator->setShaftBreadth(25);
  for (unsigned long k = 0; k < 16; ++k) indicator->setTickText(k, std::to_string(k).c_str());
  frame->sizeTo(ISize(400, 300));  // not shown: the range still needs a layout

  const unsigned long range = indicator->armRange();
  // An ASSERT, because the lines below compute range - 1 in unsigned arithmetic, which would wrap
  // around if the range were 0.
  ASSERT_GT(range, 300u);
  EXPECT_LT(range, 400u);
  EXPECT_EQ(indicator->tickPosition(0), 0u);
  // Pixel offsets run from 0 to range - 1, so the sixteenth tick, number 15, sits on the last
  // pixel and not one past it.
  EXPECT_EQ(indicator->tickPosition(15), range - 1);

  indicator->moveArmToTick(12);
  EXPECT_EQ(indicator->armTickOffset(), 12u);
  EXPECT_EQ(indicator->armPixelOffset(), indicator->tickPosition(12));
  indicator->moveArmToTick(99);  // beyond the last tick: the last
  EXPECT_EQ(indicator->armTickOffset(), 15u);

  indicator->moveArmToPixel(range - 1);
  EXPECT_EQ(indicator->armPixelOffset(), range - 1);
  indicator->moveArmToPixel(range + 50);  // off the scale: held at its end
  EXPECT_EQ(indicator->armPixelOffset(), range - 1);
  indicator->moveArmToPixel(0);
  EXPECT_EQ(indicator->armPixelOffset(), 0u);
  EXPECT_EQ(indicator->armTickOffset(), 0u);

  // A wider window gives a longer scale; an arm on a tick stays on it.
  indicator->moveArmToTick(8);
  frame->sizeTo(ISize(600, 300));
  // Tick 8 now lies at a new pixel, so the arm's offset is compared with the position measured
  // after the resize, not with an earlier one.
  EXPECT_GT(indicator->armRange(), range);
  EXPECT_EQ(indicator->armPixelOffset(), indicator->tickPosition(8));
  EXPECT_EQ(indicator->tickText(15), IString("15"));
}

// Records every key press it is given and returns true only for newLine. As nothing is filtered
// out, comparing the whole list also shows a key that arrives twice.
class KeyRecorder : public KeyboardEventHandlerBase {
public:
  std::vector<unsigned long> keys;

protected:
  bool virtualKeyPress(IKeyboardEvent& event) override {
    keys.push_back(event.virtualKey());
    return event.virtualKey() == IKeyboardEvent::newLine;
  }
};

TEST_F(ControlsTest, ComboBoxInsertsSortedAndWalksItsList) {
  auto* box = new IComboBox(9504, frame, frame, IRectangle(12, 35, 261, 166));
  box->setAutoDeleteObject();
  for (const char* name : {"User1", "bob", "Alice", "alice", "Zed", "carol"}) {
    box->add(IComboBox::ascending, name);
  }
  std::vector<std::string> listed;
  IComboBox::Cursor cursor(*box);
  for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext()) listed.push_back(box->elementAt(cursor).str());
  // Case is ignored first, so "User1" follows "carol". Names equal but for case fall back to byte
  // order, which puts "Alice" before "alice".
  EXPECT_EQ(listed, (std::vector<std::string>{"Alice", "alice", "bob", "carol", "User1", "Zed"}));

  for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext()) {
    if (box->elementAt(cursor) == "bob") {
      // Removing the entry invalidates the cursor, so the loop has to be left before setToNext is
      // called on it.
      box->removeAt(cursor);
      break;
    }
  }
  EXPECT_FALSE(cursor.isValid());
  // A walk that never found "bob" would also end with an invalid cursor; the count of 5 rules that
  // out, and "carol" moves up from index 3 to 2.
  EXPECT_EQ(box->count(), 5u);
  EXPECT_EQ(box->itemText(2), IString("carol"));

  // The text may be one that is not in the list.
  box->setText("Dora");
  EXPECT_EQ(box->text(), IString("Dora"));
  box->list()->setCurrentRow(0);
  // Setting the current row is not a click, so the signal Qt sends for one is emitted by hand to
  // make the box take the row's text.
  emit box->list()->itemClicked(box->list()->item(0));
  EXPECT_EQ(box->text(), IString("Alice"));

  // Keys typed in the text field reach a handler of the box as a whole.
  KeyRecorder keys;
  keys.handleEventsFor(box);
  frame->show();
  box->setFocus();
  IPlatformTest::sendKey(box, IKeyboardEvent::newLine);
  EXPECT_EQ(keys.keys, (std::vector<unsigned long>{IKeyboardEvent::newLine}));
}

TEST_F(ControlsTest, InformationAreaLiesBelowTheClientWithItsDefaultText) {
  // Registered before setDefaultText looks it up by id; the leading blanks must survive.
  IResources::instance().addString(9505, "  4 steps: 1. Select a word range");
  auto* client = new IStaticText(9506, frame, frame);
  client->setAutoDeleteObject();
  frame->setClient(client);
  auto* info = new IInfoArea(frame);
  info->setAutoDeleteObject();
  info->setDefaultText(IResourceId(9505));
  EXPECT_EQ(info->text(), IString("  4 steps: 1. Select a word range"));
  EXPECT_GT(frame->extensionSize(info), 0u);
  frame->setExtensionSize(info, 20);
  frame->sizeTo(ISize(400, 300));
  // The frame is not shown, so the layout is forced before heights and positions are read.
  IPlatformTest::layOut(frame);
  EXPECT_EQ(info->widget()->height(), 20);
  EXPECT_LT(client->rect().bottom(), 400);
  EXPECT_GT(client->widget()->mapTo(frame->widget(), QPoint(0, 0)).y(),
            -1);  // laid out inside the frame
  // Both origins are mapped into the frame's coordinates, where Qt counts y downwards, so the
  // smaller value is the higher widget.
  EXPECT_LT(client->widget()->mapTo(frame->widget(), QPoint(0, 0)).y(),
            info->widget()->mapTo(frame->widget(), QPoint(0, 0)).y());
}

}  // namespace
