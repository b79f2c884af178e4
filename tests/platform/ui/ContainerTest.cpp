// Containers: objects, cursor and selection, text cursor, walks, default
// style, deletion of objects, the open action and pop-up menu requests.

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "ContainerObjectIterator.h"
#include "ICnrCtl.h"
#include "ICnrHandler.h"
#include "ICnrMenuEvent.h"
#include "ICnrMenuHandler.h"
#include "ContainerView.h"
#include "IFrameWindow.h"
#include "IPlatformTest.h"
#include "IResources.h"

namespace {

// Exercises a container control through its own interface and, in places, through the Qt list
// widget behind it, so that the two are seen to agree. The fixture fills one container with five
// objects whose texts differ by case, prefix and inner match, and the tests address them by their
// index in the objects vector, which keeps creation order whatever the container does. Small
// helper classes record what the container calls back: opened objects, walked objects and menu
// requests. This counter is shared by the whole file and tracks how many counted objects exist,
// which is how deletion is checked.
int liveObjects = 0;

// Raises liveObjects when built and lowers it when destroyed, so a test can tell whether a
// container deleted an object without touching the pointer. It also notes an open action and the
// container it came from.
class CountedObject : public ICnrObj {
public:
  explicit CountedObject(const char* text) : ICnrObj(IString(text)) { ++liveObjects; }
  ~CountedObject() override { --liveObjects; }
  void handleOpen(ICnrCtl* container) override {
    opened = true;
    openedIn = container;
  }
  bool opened = false;
  ICnrCtl* openedIn = nullptr;
};

class ContainerTest : public ::testing::Test {
protected:
  // Indexes used throughout: 0 abase, 1 adage, 2 Abase, 3 abased, 4 debase. Changing a text or the
  // order changes the expected results of nearly all the fixture's tests.
  void SetUp() override {
    frame = new IFrameWindow(IResourceId(9301));
    container = new ICnrCtl(9302, frame, frame);
    frame->setClient(container);
    for (const char* text : {"abase", "adage", "Abase", "abased", "debase"}) {
      objects.push_back(new CountedObject(text));
      container->addObject(objects.back());
    }
  }
  // The objects go last, after the container that refers to them. They are deleted from the
  // vector, not from the container, so those a test has removed are freed as well.
  void TearDown() override {
    delete frame;  // the container's window goes with it
    delete container;
    for (ICnrObj* object : objects) delete object;  // not set to delete them here
  }
  std::vector<std::string> texts(const std::vector<ICnrObj*>& list) const {
    std::vector<std::string> out;
    for (ICnrObj* object : list) out.push_back(object->iconText().str());
    return out;
  }
  IFrameWindow* frame = nullptr;
  ICnrCtl* container = nullptr;
  std::vector<CountedObject*> objects;
};

TEST_F(ContainerTest, ObjectsAreAddedAtTheEndAndRemoved) {
  EXPECT_EQ(texts(container->objects()),
            (std::vector<std::string>{"abase", "adage", "Abase", "abased", "debase"}));
  auto* view = static_cast<QListWidget*>(container->widget());
  EXPECT_EQ(view->count(), 5);
  EXPECT_EQ(view->item(4)->text(), QStringLiteral("debase"));
  container->addObject(objects[0]);  // already here: nothing changes
  EXPECT_EQ(container->objectCount(), 5u);
  // With adage gone the rows are abase, Abase, abased, debase, so objects[3] is now at row 2,
  // where its new text is looked for below.
  container->removeObject(objects[1]);
  EXPECT_FALSE(container->containsObject(objects[1]));
  EXPECT_EQ(view->count(), 4);
  objects[3]->setIconText(IString("renamed"));
  EXPECT_EQ(view->item(2)->text(), QStringLiteral("renamed"));
}

TEST_F(ContainerTest, SingleSelectionFollowsTheCursor) {
  EXPECT_FALSE(container->isMultipleSelection());
  EXPECT_EQ(container->cursoredObject(), nullptr);  // none until one is set
  container->setCursor(objects[2]);
  EXPECT_EQ(container->cursoredObject(), objects[2]);
  EXPECT_EQ(texts(container->selectedObjects()), (std::vector<std::string>{"Abase"}));
  container->setCursor(objects[4]);
  EXPECT_EQ(texts(container->selectedObjects()), (std::vector<std::string>{"debase"}));
  // Setting the selection directly does not move the cursor: abase becomes selected while the
  // cursor stays on objects[4], as the walk below confirms.
  container->setSelected(objects[0]);
  EXPECT_EQ(texts(container->selectedObjects()), (std::vector<std::string>{"abase"}));

  // Walks only the objects that have the cursor, so it yields one object at most and becomes
  // invalid on the next step.
  ICnrCtl::ObjectCursor cursor(*container, ICnrObj::cursored);
  ASSERT_TRUE(cursor.setToFirst());
  EXPECT_EQ(cursor.current(), objects[4]);
  EXPECT_FALSE(cursor.setToNext());
  EXPECT_FALSE(cursor.isValid());

  // No object: the cursor is taken away, the selection stays.
  container->setCursor(nullptr);
  EXPECT_EQ(container->cursoredObject(), nullptr);
  EXPECT_FALSE(cursor.setToFirst());
  EXPECT_EQ(texts(container->selectedObjects()), (std::vector<std::string>{"abase"}));

  // Focus does not invent a cursor on a container without one.
  ICnrCtl other(9303, frame, frame);
  other.addObject(objects[0]);
  frame->show();
  other.setFocus();
  EXPECT_EQ(other.cursoredObject(), nullptr);
}

TEST_F(ContainerTest, MultipleSelectionKeepsSelectionApartFromTheCursor) {
  ICnrCtl multiple(9304, frame, frame, IRectangle(),
                   IWindow::visible | ICnrCtl::multipleSelection);
  for (CountedObject* object : objects) multiple.addObject(object);
  // Selected in the order 3, then 1, but both the list and the walk return them in container
  // order: adage before abased.
  multiple.setSelected(objects[3]);
  multiple.setSelected(objects[1]);
  multiple.setCursor(objects[0]);
  EXPECT_EQ(multiple.cursoredObject(), objects[0]);
  EXPECT_FALSE(multiple.isSelected(objects[0]));
  EXPECT_EQ(texts(multiple.selectedObjects()), (std::vector<std::string>{"adage", "abased"}));
  ICnrCtl::ObjectCursor selected(multiple, ICnrObj::selected);
  std::vector<ICnrObj*> walked;
  for (selected.setToFirst(); selected.isValid(); selected.setToNext()) walked.push_back(selected.current());
  EXPECT_EQ(texts(walked), (std::vector<std::string>{"adage", "abased"}));
  // One object in two containers: the other container is untouched.
  EXPECT_TRUE(container->selectedObjects().empty());
  // The two are the fixture's container and the local one. Removal with true as second argument
  // empties both, although it is called on just one of them.
  EXPECT_EQ(objects[1]->containers().size(), 2u);
  multiple.removeObject(objects[1], true);  // from every container
  EXPECT_FALSE(container->containsObject(objects[1]));
}

TEST_F(ContainerTest, ClassDefaultStyleIsTakenWhenAContainerIsBuilt) {
  // The default style belongs to the class, not to a container, so it has to be put back at the
  // end or later tests would build multiple-selection containers. The checks between are EXPECT,
  // which lets the test run on to that line after a failure.
  const ICnrCtl::Style saved = ICnrCtl::currentDefaultStyle();
  EXPECT_EQ(saved, IWindow::visible | ICnrCtl::singleSelection);
  ICnrCtl before(9305, frame, frame);
  ICnrCtl::setDefaultStyle(IWindow::visible | ICnrCtl::multipleSelection);
  ICnrCtl after(9306, frame, frame);
  EXPECT_FALSE(before.isMultipleSelection());
  EXPECT_EQ(static_cast<QListWidget*>(before.widget())->selectionMode(),
            QAbstractItemView::SingleSelection);
  EXPECT_TRUE(after.isMultipleSelection());
  EXPECT_EQ(static_cast<QListWidget*>(after.widget())->selectionMode(),
            QAbstractItemView::MultiSelection);
  EXPECT_FALSE(container->isMultipleSelection());  // built earlier still
  ICnrCtl::setDefaultStyle(saved);
}

TEST_F(ContainerTest, TextCursorMatchesCaseLengthAndPrefixExactly) {
  // Flags are in the order case, prefix, exact length. With neither prefix nor exact length the
  // text may stand anywhere, so "base" finds four objects and misses only adage; with prefix it
  // finds none, since no text begins with it. "abas" with exact length finds none because the
  // whole text has to match.
  const struct {
    const char* text;
    bool caseSensitive, prefix, exactLength;
    std::vector<std::string> found;
  } cases[] = {
      {"abase", true, false, true, {"abase"}},
      {"abase", false, false, true, {"abase", "Abase"}},
      {"abase", true, true, false, {"abase", "abased"}},
      {"abase", false, true, false, {"abase", "Abase", "abased"}},
      {"base", true, false, false, {"abase", "Abase", "abased", "debase"}},
      {"base", true, true, false, {}},
      {"abas", true, false, true, {}},
      {"", true, false, true, {}},
  };
  for (const auto& c : cases) {
    ICnrCtl::TextCursor cursor(*container, IString(c.text), c.caseSensitive, c.prefix,
                               c.exactLength);
    std::vector<ICnrObj*> found;
    for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext()) found.push_back(cursor.current());
    EXPECT_EQ(texts(found), c.found) << c.text << " " << c.caseSensitive << c.prefix
                                     << c.exactLength;
  }
  ICnrCtl::TextCursor whole(*container, IString("Abase"), true, false, true);
  whole.setToFirst();
  // Removing at a cursor also invalidates it, so the second call has no object to remove and
  // returns false. The object itself still exists and is deleted in TearDown.
  EXPECT_TRUE(container->removeObjectAt(whole));
  EXPECT_FALSE(whole.isValid());
  EXPECT_FALSE(container->removeObjectAt(whole));
  EXPECT_EQ(texts(container->objects()),
            (std::vector<std::string>{"abase", "adage", "abased", "debase"}));
}

// Collects the texts in the order visited and returns false, which ends the walk, once stopAfter_
// of them are seen. With 2, the first object gives 1 < 2 and goes on, the second gives 2 < 2 and
// stops; with 99, five objects never reach the limit. The object that stops the walk is recorded
// too.
class Walk : public ContainerObjectIterator {
public:
  explicit Walk(std::size_t stopAfter) : stopAfter_(stopAfter) {}
  bool applyTo(ICnrObj* object) override {
    seen.push_back(object->iconText().str());
    return seen.size() < stopAfter_;
  }
  std::vector<std::string> seen;

private:
  std::size_t stopAfter_;
};

TEST_F(ContainerTest, WalkVisitsObjectsInOrderAndStopsAtFalse) {
  Walk all(99);
  EXPECT_TRUE(container->allObjectsDo(all));
  EXPECT_EQ(all.seen, (std::vector<std::string>{"abase", "adage", "Abase", "abased", "debase"}));
  Walk two(2);
  EXPECT_FALSE(container->allObjectsDo(two));
  EXPECT_EQ(two.seen, (std::vector<std::string>{"abase", "adage"}));
}

TEST_F(ContainerTest, SortKeepsCursorAndSelection) {
  container->setCursor(objects[3]);
  container->sortByIconText();
  EXPECT_EQ(texts(container->objects()),
            (std::vector<std::string>{"Abase", "abase", "abased", "adage", "debase"}));
  // The cursor belongs to the object, not to the row: abased moves from row 3 to row 2 and keeps
  // it.
  EXPECT_EQ(container->cursoredObject(), objects[3]);
  EXPECT_EQ(static_cast<QListWidget*>(container->widget())->item(0)->text(), QStringLiteral("Abase"));
}

// Built without the fixture, whose five objects would add to the count. The owning container must
// delete "one" and also "removed", which it no longer holds, but spare "kept", which another
// container still holds: three live objects become one.
TEST(ContainerObjects, DeletedWithTheContainerWhenSetToIncludingRemovedOnes) {
  liveObjects = 0;
  auto* frame = new IFrameWindow(IResourceId(9310));
  auto* owning = new ICnrCtl(9311, frame, frame);
  owning->setDeleteObjectsWhenDestroyed();
  ICnrCtl other(9312, frame, frame);
  auto* kept = new CountedObject("kept elsewhere");
  auto* removed = new CountedObject("removed");
  owning->addObject(new CountedObject("one")).addObject(kept).addObject(removed);
  other.addObject(kept);
  owning->removeObject(removed);
  EXPECT_EQ(liveObjects, 3);
  owning->setAutoDeleteObject();
  // The owning pointer must not be used after this, since auto-delete has destroyed its object.
  // The other container is a local, so only its window is gone and its C++ object can still be
  // asked.
  frame->destroyWindow();  // the window goes, the container with it
  EXPECT_EQ(liveObjects, 1);
  EXPECT_FALSE(other.isValid());
  delete kept;  // takes itself out of the other container
  EXPECT_EQ(liveObjects, 0);
  delete frame;
}

TEST_F(ContainerTest, EnterAndDoubleClickOpenTheObjectThroughTheHandler) {
  ICnrHandler handler;
  // The handler is what turns the Enter key or a double click into a call of handleOpen on the
  // object; the end of the test repeats the key without it.
  handler.handleEventsFor(container);
  frame->show();
  container->setCursor(objects[1]);
  container->setFocus();
  IPlatformTest::sendKey(container, IKeyboardEvent::newLine);
  EXPECT_TRUE(objects[1]->opened);
  EXPECT_EQ(objects[1]->openedIn, container);

  // The layout has to be done before an item's rectangle is asked for. That rectangle is in
  // viewport coordinates, so the click goes to the viewport and not to the list widget itself.
  IPlatformTest::layOut(frame);
  auto* view = static_cast<ContainerView*>(container->widget());
  const QRect rect = view->visualItemRect(view->item(3));
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  EXPECT_TRUE(objects[3]->opened);
  EXPECT_EQ(container->cursoredObject(), objects[3]);
  handler.stopHandlingEventsFor(container);
  objects[0]->opened = false;
  container->setCursor(objects[0]);
  IPlatformTest::sendKey(container, IKeyboardEvent::newLine);
  EXPECT_FALSE(objects[0]->opened);  // no handler, no open action
}

// Records the object of each request, with a null pointer for empty space, and reports a menu as
// made only when there was an object. It opens none, so the source emphasis it sets has no menu to
// last for.
class MenuRecorder : public ICnrMenuHandler {
public:
  std::vector<ICnrObj*> requests;

protected:
  bool makePopUpMenu(ICnrMenuEvent& event) override {
    requests.push_back(event.object());
    if (event.object()) event.container()->setSourceEmphasis(event.object());
    return event.object() != nullptr;
  }
};

TEST_F(ContainerTest, PopUpRequestCarriesTheObjectUnderThePointerOrNone) {
  MenuRecorder menus;
  menus.handleEventsFor(container);
  // A fixed size leaves free space beyond the five short texts, so the point 5 pixels in from the
  // lower right corner lies on no item.
  frame->moveSizeTo(IRectangle(0, 0, 400, 300));
  frame->show();
  IPlatformTest::layOut(frame);
  auto* view = static_cast<ContainerView*>(container->widget());
  const QRect rect = view->visualItemRect(view->item(2));
  QContextMenuEvent overObject(QContextMenuEvent::Mouse, rect.center(),
                               view->viewport()->mapToGlobal(rect.center()));
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the request is recorded when the call returns.
  QApplication::sendEvent(view->viewport(), &overObject);
  const QPoint empty(view->viewport()->width() - 5, view->viewport()->height() - 5);
  QContextMenuEvent overEmptySpace(QContextMenuEvent::Mouse, empty,
                                   view->viewport()->mapToGlobal(empty));
  QApplication::sendEvent(view->viewport(), &overEmptySpace);
  // ASSERT, because the lines below index the vector and must not run if a request is absent.
  ASSERT_EQ(menus.requests.size(), 2u);
  EXPECT_EQ(menus.requests[0], objects[2]);
  EXPECT_EQ(menus.requests[1], nullptr);
  // No menu is open, so the emphasis went at once.
  EXPECT_FALSE(container->hasSourceEmphasis(objects[2]));
}

TEST_F(ContainerTest, IconsComeFromPointerResourcesAndFollowChanges) {
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(Qt::red);
  QImage blue(16, 16, QImage::Format_ARGB32);
  blue.fill(Qt::blue);
  IResources::instance().addPointer(9320, red).addPointer(9321, blue);
  container->setIconSize(ISize(11, 11));
  container->showFlowedNameView();
  objects[0]->setIcon(IResourceId(9320));
  auto* view = static_cast<QListWidget*>(container->widget());
  // Each image is one solid colour, so scaling from 16 to 11 pixels leaves the centre pixel, 5 of
  // 0 to 10, unchanged. The picture is a copy, which is why it is fetched again after the icon
  // changes.
  QImage shown = view->item(0)->icon().pixmap(11, 11).toImage();
  EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::red));
  objects[0]->setIcon(IResourceId(9321));
  shown = view->item(0)->icon().pixmap(11, 11).toImage();
  EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::blue));
  EXPECT_EQ(objects[0]->iconId(), 9321u);
  EXPECT_TRUE(container->isFlowedNameView());
  EXPECT_EQ(view->flow(), QListView::TopToBottom);
  EXPECT_TRUE(view->isWrapping());
}

}  // namespace
