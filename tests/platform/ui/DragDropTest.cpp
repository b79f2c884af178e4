// Drag and drop between containers: the container drag items, the target
// items made by the provider, and targetDrop once per dragged item.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include <string>
#include <vector>

#include "DragItemProviderBase.h"
#include "ICnrCtl.h"
#include "IDMCnrItem.h"
#include "IDMHandler.h"
#include "IDMTargetDropEvent.h"
#include "IFrameWindow.h"
#include "IMessageBox.h"
#include "IPlatformTest.h"

namespace {

std::vector<std::string> dropped;

// The target item of a test drop: records each drop, takes the object out
// of its source container when accepted (like a missed-word deletion).
class RecordingItem : public IDMCnrItem {
public:
  explicit RecordingItem(const IDMItem::Handle& dragged) : IDMCnrItem(dragged) {}
  bool targetDrop(IDMTargetDropEvent& event) override {
    EXPECT_EQ(event.count(), expectedCount);
    EXPECT_EQ(sourceWindow(), sourceContainer());
    if (!object()) return false;
    const std::string text = object()->iconText().str();
    dropped.push_back(text);
    if (text == "keep") return false;
    sourceContainer()->removeObject(object());
    return true;
  }
  static unsigned long expectedCount;
};
unsigned long RecordingItem::expectedCount = 0;

class RecordingProvider : public DragItemProviderBase {
public:
  int targetItems = 0;
  IDMItem::Handle makeTargetItem(const IDMItem::Handle& dragged) override {
    ++targetItems;
    return std::make_shared<RecordingItem>(dragged);
  }
};

class DragDropTest : public ::testing::Test {
protected:
  void SetUp() override {
    dropped.clear();
    frame = new IFrameWindow(IResourceId(9401));
    list = new ICnrCtl(9402, frame, frame, IRectangle(),
                       IWindow::visible | ICnrCtl::multipleSelection);
    target = new ICnrCtl(9403, frame, frame);
    list->setAutoDeleteObject();
    target->setAutoDeleteObject();
    list->setDeleteObjectsWhenDestroyed();
    for (const char* text : {"abase", "keep", "adage", "abet", "abhor"}) {
      objects.push_back(new ICnrObj(IString(text)));
      list->addObject(objects.back());
    }
    IDMHandler::enableDragFrom(list);
    IDMHandler::enableDropOn(target);
    IDMHandler::setItemProvider(target, &provider);
  }
  void TearDown() override { delete frame; }
  static std::vector<std::string> texts(const std::vector<IDMItem::Handle>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) {
      auto* cnrItem = dynamic_cast<IDMCnrItem*>(item.get());
      out.push_back(cnrItem && cnrItem->object() ? cnrItem->object()->iconText().str() : "?");
    }
    return out;
  }
  RecordingProvider provider;
  IFrameWindow* frame = nullptr;
  ICnrCtl* list = nullptr;
  ICnrCtl* target = nullptr;
  std::vector<ICnrObj*> objects;
};

TEST_F(DragDropTest, ContainerDragItemsCarryTheSelectionInContainerOrder) {
  // Not selected: the object alone.
  EXPECT_EQ(texts(IDMHandler::sourceItems(list, objects[2])), (std::vector<std::string>{"adage"}));
  list->setSelected(objects[4]);
  list->setSelected(objects[0]);
  list->setSelected(objects[2]);
  // Selected: every selected object, in the list's order, wherever the drag starts.
  EXPECT_EQ(texts(IDMHandler::sourceItems(list, objects[4])),
            (std::vector<std::string>{"abase", "adage", "abhor"}));
  EXPECT_EQ(texts(IDMHandler::sourceItems(list, objects[3])), (std::vector<std::string>{"abet"}));
  const auto carried = IDMHandler::sourceItems(list, objects[0]);
  auto* item = dynamic_cast<IDMCnrItem*>(carried[0].get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->sourceContainer(), list);
  EXPECT_EQ(item->sourceWindow(), list);
  // The drop target is no drag source.
  EXPECT_TRUE(IDMHandler::sourceItems(target, objects[0]).empty());
}

TEST_F(DragDropTest, ADropCallsTargetDropOncePerDraggedItem) {
  list->setSelected(objects[1]);
  list->setSelected(objects[3]);
  list->setSelected(objects[0]);
  RecordingItem::expectedCount = 3;
  EXPECT_EQ(IDMHandler::performDrop(list, objects[3], target), 2);
  EXPECT_EQ(provider.targetItems, 3);
  EXPECT_EQ(dropped, (std::vector<std::string>{"abase", "keep", "abet"}));
  std::vector<std::string> left;
  for (ICnrObj* object : list->objects()) left.push_back(object->iconText().str());
  EXPECT_EQ(left, (std::vector<std::string>{"keep", "adage", "abhor"}));
  EXPECT_EQ(target->objectCount(), 0u);
}

TEST_F(DragDropTest, DropsOutsideADropTargetAreRefused) {
  EXPECT_EQ(IDMHandler::performDrop(list, objects[0], list), -1);  // the list is no target
  IDMHandler::enableDragFrom(list, false);
  EXPECT_EQ(IDMHandler::performDrop(list, objects[0], target), -1);
  EXPECT_TRUE(dropped.empty());
}

TEST_F(DragDropTest, WithoutAProviderTheDefaultDropMovesTheObject) {
  IDMHandler::setItemProvider(target, nullptr);
  target->setDeleteObjectsWhenDestroyed();  // the moved object is the target's now
  EXPECT_EQ(IDMHandler::performDrop(list, objects[2], target), 1);
  EXPECT_FALSE(list->containsObject(objects[2]));
  EXPECT_TRUE(target->containsObject(objects[2]));
}

TEST_F(DragDropTest, AProviderDestroyedUnregistersItself) {
  {
    RecordingProvider shortLived;
    IDMHandler::setItemProvider(list, &shortLived);
    EXPECT_EQ(IDMHandler::itemProvider(list), &shortLived);
  }
  EXPECT_EQ(IDMHandler::itemProvider(list), nullptr);
}

// A click selects an unselected word of a drag source that takes several
// selected objects, and a second click on it takes it out again; a press on
// a selected word keeps the selection whole, so that a drag can carry it.
TEST_F(DragDropTest, ClicksSelectAndDeselectInAMultipleSelectionDragSource) {
  frame->setFocus();
  frame->show();
  auto* view = qobject_cast<QListWidget*>(list->widget());
  if (!view) view = list->widget()->findChild<QListWidget*>();
  ASSERT_NE(view, nullptr);
  const auto click = [&](int row) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row)).center());
  };
  click(1);
  EXPECT_TRUE(list->isSelected(objects[1]));
  click(3);
  EXPECT_TRUE(list->isSelected(objects[1]));
  EXPECT_TRUE(list->isSelected(objects[3]));
  click(1);
  EXPECT_FALSE(list->isSelected(objects[1]));
  EXPECT_TRUE(list->isSelected(objects[3]));
}

}  // namespace
