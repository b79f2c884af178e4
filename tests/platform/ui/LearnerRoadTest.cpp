// What the window layer tells the window system about frames (owned frames
// are transient for their owner, frames without a sizing border have one
// size), what an ownerless message box is titled, how fast a mnemonic acts,
// and that sorted inserts and icons stay right when made cheap.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "CommandEventHandlerBase.h"
#include "ICnrCtl.h"
#include "ICnrObj.h"
#include "IComboBox.h"
#include "ICurrentApplication.h"
#include "IFrameWindow.h"
#include "IMessageBox.h"
#include "IPlatformTest.h"
#include "IPushButton.h"
#include "IResources.h"
#include "ISetCanvas.h"

namespace {

// Frames of one test, destroyed in reverse order.
class LearnerRoadTest : public ::testing::Test {
protected:
  void TearDown() override {
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) delete *it;
    IPlatformTest::clearMessageBoxes();
  }
  IFrameWindow* frame(unsigned long id, IWindow* owner = nullptr,
                      const IFrameWindow::Style& style = IFrameWindow::defaultStyle()) {
    frames.push_back(owner ? new IFrameWindow(IResourceId(id), owner, style)
                           : new IFrameWindow(IResourceId(id), style));
    return frames.back();
  }
  std::vector<IFrameWindow*> frames;
};

// Every frame with an owner (and only those) is a dialog of its owner to
// the window system: X gives such a window the transient-for hint, so the
// window manager keeps it above its owner. An owned frame's owned frame is
// transient for its own owner.
TEST_F(LearnerRoadTest, OwnedFramesAreTransientForTheirOwner) {
  IFrameWindow* main = frame(9501);
  IFrameWindow* owned = frame(9502, main);
  IFrameWindow* ownedByOwned = frame(9503, owned);
  for (IFrameWindow* f : frames) f->show();
  EXPECT_EQ(main->widget()->windowType(), Qt::Window);
  EXPECT_EQ(main->widget()->windowHandle()->transientParent(), nullptr);
  EXPECT_EQ(owned->widget()->windowType(), Qt::Dialog);
  EXPECT_EQ(owned->widget()->windowHandle()->transientParent(), main->widget()->windowHandle());
  EXPECT_EQ(ownedByOwned->widget()->windowType(), Qt::Dialog);
  EXPECT_EQ(ownedByOwned->widget()->windowHandle()->transientParent(), owned->widget()->windowHandle());
}

// A frame without a sizing border keeps the size it was given: minimum and
// maximum are that size, so that the window manager offers no resizing and
// no maximizing. With a sizing border it can be resized.
TEST_F(LearnerRoadTest, FramesWithoutASizingBorderHaveOneSize) {
  IFrameWindow* fixed = frame(9501, nullptr, IFrameWindow::titleBar | IFrameWindow::dialogBorder);
  IFrameWindow* sizable = frame(9502);
  for (IFrameWindow* f : {fixed, sizable}) {
    f->moveSizeTo(IRectangle(80, 80, 944, 688));
    f->show();
  }
  EXPECT_EQ(fixed->widget()->minimumSize(), fixed->widget()->size());
  EXPECT_EQ(fixed->widget()->maximumSize(), fixed->widget()->size());
  EXPECT_EQ(fixed->rect(), IRectangle(80, 80, 944, 688));
  fixed->sizeTo(ISize(400, 300));  // the program itself still sizes it
  EXPECT_EQ(fixed->rect().size(), ISize(400, 300));
  EXPECT_EQ(fixed->widget()->maximumSize(), fixed->widget()->size());
  EXPECT_EQ(sizable->widget()->minimumSize(), QSize(0, 0));
  EXPECT_EQ(sizable->widget()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// A message box without an owner bears the program's name; one whose owner
// has a title bar bears the owner's title; an owner without one gives none.
TEST_F(LearnerRoadTest, MessageBoxWithoutOwnerBearsTheProgramsName) {
  ICurrentApplication::current().setName("Lexomire");
  IFrameWindow* titled = frame(9501);
  IFrameWindow* untitled = frame(9502, nullptr, IFrameWindow::dialogBorder);
  for (unsigned long i = 0; i < 3; ++i) IPlatformTest::answerNextMessageBox(IMessageBox::ok);
  IMessageBox(nullptr).show("a notice", IMessageBox::information, 0);
  IMessageBox(titled).show("a notice", IMessageBox::information, 0);
  IMessageBox(untitled).show("a notice", IMessageBox::information, 0);
  ICurrentApplication::current().setName("");
  const auto& boxes = IPlatformTest::messageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].title, "Lexomire");
  EXPECT_EQ(boxes[1].title, titled->title());
  EXPECT_EQ(boxes[2].title, "");
}

class CommandCounter : public CommandEventHandlerBase {
public:
  int commands = 0;

protected:
  bool onCommand(ICommandEvent&) override {
    ++commands;
    return true;
  }
};

// Alt and a button's mnemonic press it at once, as Enter and Space do: no
// animated click to wait for.
TEST_F(LearnerRoadTest, MnemonicPressesTheButtonAtOnce) {
  IFrameWindow* f = frame(9501);
  auto* row = new ISetCanvas(1, f, f);
  row->setAutoDeleteObject();
  auto* button = new IPushButton(2, row, row);
  button->setAutoDeleteObject();
  button->setText("~Quit");
  f->setClient(row);
  CommandCounter counter;
  counter.handleEventsFor(f);
  f->show();
  QApplication::setActiveWindow(f->widget());
  QTest::keyClick(f->widget()->windowHandle(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(counter.commands, 1) << "the command came only after the animated click";
  button->disable();
  QTest::keyClick(f->widget()->windowHandle(), Qt::Key_Q, Qt::AltModifier);
  QTest::qWait(150);
  EXPECT_EQ(counter.commands, 1) << "a disabled button was pressed";
  counter.stopHandlingEventsFor(f);
}

// Sorted inserts find their place by halving: the list ends in the order of
// the rule (letters without regard to case, then bytes), whatever order
// the names came in, with equal names side by side.
TEST_F(LearnerRoadTest, SortedInsertsOfManyNamesKeepTheOrder) {
  IFrameWindow* f = frame(9501);
  std::vector<std::string> names;
  std::mt19937 random(7);
  for (int i = 0; i < 400; ++i) {
    std::string name;
    for (int c = 0; c < 1 + static_cast<int>(random() % 4); ++c) name += "aAbB_z"[random() % 6];
    names.push_back(name);
  }
  auto rule = [](const std::string& a, const std::string& b) {
    auto lower = [](const std::string& s) {
      std::string l = s;
      for (char& c : l) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      return l;
    };
    const std::string la = lower(a), lb = lower(b);
    return la != lb ? la < lb : a < b;
  };
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end(), rule);
  // One by one, or all at once after a few added one by one: the same list,
  // in the box and in its list control.
  for (bool atOnce : {false, true}) {
    for (unsigned long order : {IComboBox::ascending, IComboBox::descending}) {
      SCOPED_TRACE(std::string(atOnce ? "at once " : "one by one ") + (order == IComboBox::ascending ? "up" : "down"));
      auto* box = new IComboBox(9504, f, f, IRectangle(12, 35, 261, 166));
      box->setAutoDeleteObject();
      if (atOnce) {
        for (std::size_t i = 0; i < 5; ++i) box->add(order, names[i].c_str());
        std::vector<IString> rest;
        for (std::size_t i = 5; i < names.size(); ++i) rest.emplace_back(names[i].c_str());
        box->addSorted(order, rest);
      } else {
        for (const std::string& name : names) box->add(order, name.c_str());
      }
      std::vector<std::string> listed, shown;
      for (unsigned long i = 0; i < box->count(); ++i) listed.push_back(box->itemText(i).str());
      for (int i = 0; i < box->list()->count(); ++i) shown.push_back(box->list()->item(i)->text().toStdString());
      EXPECT_EQ(shown, listed);
      if (order == IComboBox::descending) std::reverse(listed.begin(), listed.end());
      EXPECT_EQ(listed, expected);
      delete box;
    }
  }
}

// Objects that show the same icon at the same size share one scaled image;
// a new image under the same id is scaled anew.
TEST_F(LearnerRoadTest, ContainerScalesEachIconOnceAndFollowsAReplacedImage) {
  IFrameWindow* f = frame(9501);
  auto* container = new ICnrCtl(2049, f, f, IRectangle());
  container->setAutoDeleteObject();
  container->setDeleteObjectsWhenDestroyed();
  f->setClient(container);
  QImage green(32, 32, QImage::Format_ARGB32);
  green.fill(Qt::green);
  IResources::instance().addPointer(9330, green);
  container->setIconSize(ISize(11, 11));
  std::vector<ICnrObj*> objects;
  for (const char* text : {"one", "two"}) {
    objects.push_back(new ICnrObj(IString(text), IResourceId(9330)));
    container->addObject(objects.back());
  }
  auto* view = static_cast<QListWidget*>(container->widget());
  EXPECT_EQ(view->item(0)->icon().cacheKey(), view->item(1)->icon().cacheKey());
  QImage red(32, 32, QImage::Format_ARGB32);
  red.fill(Qt::red);
  IResources::instance().addPointer(9330, red);
  objects[1]->setIcon(IResourceId(9330));
  EXPECT_EQ(QColor(view->item(1)->icon().pixmap(11, 11).toImage().pixel(5, 5)), QColor(Qt::red));
  EXPECT_EQ(QColor(view->item(0)->icon().pixmap(11, 11).toImage().pixel(5, 5)), QColor(Qt::green));
}

}  // namespace
