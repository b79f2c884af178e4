// Canvases lay out the real widgets: split shares, set rows, grid sizes.

#include <gtest/gtest.h>

#include <QWidget>

#include "IFrameWindow.h"
#include "IMultiCellCanvas.h"
#include "IPlatformTest.h"
#include "IPushButton.h"
#include "ISetCanvas.h"
#include "ISplitCanvas.h"
#include "IStaticText.h"

namespace {

// Builds real canvases and controls inside a real frame window and checks the pixel rectangles
// their layout produces. Tests add the children with their shares, margins or sizes first and then
// call showAt, which brings the frame's inner area to a known size and lays it out; geometryOf
// reads the result from the Qt widget. The expected numbers derive from that inner size, so the
// two must change together. Children are created with new and set to auto-delete, so no test
// deletes them.
QRect geometryOf(IWindow* w) { return w->widget()->geometry(); }

class CanvasTest : public ::testing::Test {
protected:
  CanvasTest() : frame(4000, IFrameWindow::titleBar | IFrameWindow::sizingBorder) {}
  // Shows the frame with its inner area (inside border and title bar) of
  // the size given: the frame's own size includes the decoration.
  void showAt(long width, long height) {
    frame.show();
    IPlatformTest::processPostedRequests();
    const QWidget* w = frame.widget();
    // Showing the frame and processing its requests has to come first, because the decoration is
    // measured here as frameGeometry less the widget's own size. If borders add 8 to the width,
    // asking for 500 sizes the frame to 508.
    frame.sizeTo(ISize(width + w->frameGeometry().width() - w->width(),
                       height + w->frameGeometry().height() - w->height()));
    IPlatformTest::processPostedRequests();
    IPlatformTest::layOut(&frame);
    // ASSERT_EQ compiles only in a function returning void, so showAt has to stay one.
    ASSERT_EQ(w->size(), QSize(width, height));
  }
  IFrameWindow frame;
};

TEST_F(CanvasTest, StackedSplitGivesEachPaneItsShareOfTheHeightInCreationOrder) {
  auto* split = new ISplitCanvas(1, &frame, &frame, IRectangle(),
                                 IWindow::visible | ISplitCanvas::horizontal | ISplitCanvas::noSplitBars);
  auto* title = new IStaticText(2, split, split);
  auto* version = new IStaticText(3, split, split);
  auto* notice = new IStaticText(4, split, split);
  split->setAutoDeleteObject();
  title->setAutoDeleteObject();
  version->setAutoDeleteObject();
  notice->setAutoDeleteObject();
  title->setText("A title much taller than its pane would be");
  split->setChildShare(title, 60);
  split->setChildShare(version, 10);
  split->setChildShare(notice, 30);
  frame.setClient(split);
  showAt(500, 400);

  ASSERT_EQ(geometryOf(split).height(), 400);
  EXPECT_EQ(geometryOf(title), QRect(0, 0, 500, 240));
  EXPECT_EQ(geometryOf(version), QRect(0, 240, 500, 40));
  EXPECT_EQ(geometryOf(notice), QRect(0, 280, 500, 120));
}

TEST_F(CanvasTest, SideBySideSplitWithBarsDividesTheWidthLeftAfterTheBar) {
  ASSERT_TRUE(ISplitCanvas::currentDefaultStyle().contains(ISplitCanvas::vertical));
  auto* split = new ISplitCanvas(1, &frame, &frame);
  auto* left = new IStaticText(2, split, split);
  auto* right = new IStaticText(3, split, split);
  split->setAutoDeleteObject();
  left->setAutoDeleteObject();
  right->setAutoDeleteObject();
  split->setChildShare(left, 80);
  split->setChildShare(right, 20);
  frame.setClient(split);
  showAt(505, 300);

  // 505 less the bar of 5 leaves 500, shared 80 to 20 as 400 and 100. Stacked later, 300 less 5
  // leaves 295, and 80 percent of that is 236.
  const int bar = 5;
  EXPECT_EQ(geometryOf(left), QRect(0, 0, 400, 300));
  EXPECT_EQ(geometryOf(right), QRect(400 + bar, 0, 100, 300));

  // Stacking the panes afterwards, as a page does.
  split->setOrientation(ISplitCanvas::horizontalSplit);
  IPlatformTest::layOut(&frame);
  EXPECT_EQ(geometryOf(left).width(), 505);
  EXPECT_EQ(geometryOf(left).height(), (300 - bar) * 80 / 100);
}

TEST_F(CanvasTest, SetCanvasLinesUpButtonsFromTheMarginWithThePadBetween) {
  auto* row = new ISetCanvas(1, &frame, &frame);
  row->setAutoDeleteObject();
  row->setMargin(ISize(40, 40)).setPad(ISize(50, 50));
  auto* first = new IPushButton(2, row, row);
  auto* second = new IPushButton(3, row, row);
  first->setAutoDeleteObject();
  second->setAutoDeleteObject();
  first->setText("Continue");
  second->setText("Quit Program");
  frame.addExtension(row, IFrameWindow::belowClient, 82);
  showAt(600, 400);

  EXPECT_EQ(geometryOf(row).height(), 82);
  const QRect a = geometryOf(first), b = geometryOf(second);
  EXPECT_EQ(a.topLeft(), QPoint(40, 40));
  // QRect::right() is left plus width minus 1, so 1 is added before the pad of 50.
  EXPECT_EQ(b.left(), a.right() + 1 + 50);
  EXPECT_EQ(b.top(), 40);
  // Margins of 40 above and below leave just 2 of the row's 82 pixels, yet the button is not
  // squeezed into them.
  EXPECT_GE(a.height(), 20) << "a button keeps its own height";
}

TEST_F(CanvasTest, GridColumnsAndRowsHaveTheirSizesAndGrowingOnesShareTheRest) {
  auto* grid = new IMultiCellCanvas(1, &frame, &frame);
  auto* a = new ISetCanvas(2, grid, grid);
  auto* b = new ISetCanvas(3, grid, grid);
  auto* wide = new ISetCanvas(4, grid, grid);
  grid->setAutoDeleteObject();
  for (ISetCanvas* c : {a, b, wide}) {
    c->setAutoDeleteObject();
    c->setMargin(ISize(0, 0));  // empty: they need nothing
  }
  grid->addToCell(a, 2, 2);
  grid->addToCell(b, 2, 3);
  // Starts at column 1, row 5 and spans three columns and one row, hence the expected width of 20
  // + 360 + 20 = 400.
  grid->addToCell(wide, 1, 5, 3, 1);
  grid->setColumnSize(1, 20).setColumnSize(2, 360).setColumnSize(3, 20);
  grid->setRowSize(1, 5).setRowSize(2, 10).setRowSize(3, 40, true).setRowSize(4, 5);
  grid->setRowSize(5, 10).setRowSize(6, 40, true).setRowSize(7, 5);
  frame.setClient(grid);
  showAt(400, 300);

  // 300 - (5 + 10 + 40 + 5 + 10 + 40 + 5) = 185 more, 92 and 93 to the growing rows.
  EXPECT_EQ(geometryOf(a), QRect(20, 5, 360, 10));
  EXPECT_EQ(geometryOf(b), QRect(20, 15, 360, 40 + 92));
  EXPECT_EQ(geometryOf(wide), QRect(0, 5 + 10 + 132 + 5, 400, 10));
}

TEST_F(CanvasTest, ChildPlacedAtARectangleKeepsItsDistanceFromTheLowerLeftCorner) {
  auto* button = new IPushButton(1, &frame, &frame, IRectangle(12, 35, 261, 166));
  button->setAutoDeleteObject();
  showAt(275, 200);
  // The rectangle measures y upwards from the lower edge, Qt downwards from the top: 200 - 166
  // puts the top at 34, and the height is 166 - 35 = 131.
  EXPECT_EQ(geometryOf(button), QRect(12, 200 - 166, 249, 131));
  showAt(275, 260);
  EXPECT_EQ(geometryOf(button).bottom() + 1, 260 - 35);
  EXPECT_EQ(button->rect(), IRectangle(12, 35, 261, 166));
}

}  // namespace
