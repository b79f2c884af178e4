// Renders the intro window, the main window (1024 x 768 desktop) and the user
// selection window offscreen to PNG files in the build folder
// (tests/trainer/renders/), for a person to look at, and checks what each
// render shows: the intro's title in its large font above the small version
// line, the main window's level icons as the stored levels say, the status
// line, and the user selection's name and list.

#include <gtest/gtest.h>

#include <QImage>
#include <QListView>

#include <filesystem>
#include <string>

#include "IComboBox.h"
#include "IStaticText.h"
#include "TrainerFixture.h"
#include "ResourceIds.h"

namespace trainertest {
namespace {

std::string renderPath(const char* name) {
  std::filesystem::create_directories(TRAINER_RENDER_DIR);
  return std::string(TRAINER_RENDER_DIR) + "/" + name;
}

QImage render(IWindow* window, const char* name) {
  const std::string path = renderPath(name);
  EXPECT_TRUE(IPlatformTest::renderToPng(window, path.c_str())) << path;
  QImage image(QString::fromStdString(path));
  EXPECT_EQ(image.size(), window->widget()->size()) << path;
  return image;
}

// Where a child window lies in its frame's render.
QRect placeOf(IWindow* child, IWindow* frame) {
  QWidget* widget = child->widget();
  return QRect(widget->mapTo(frame->widget(), QPoint(0, 0)), widget->size());
}

// The rows of the region that hold dark pixels (text), first to last; 0
// when there are none.
int inkHeight(const QImage& image, const QRect& region) {
  int first = -1, last = -1;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 100) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return first < 0 ? 0 : last - first + 1;
}

using Renders = TrainerTest;

TEST_F(Renders, IntroMainAndUserSelectionWindows) {
  writeUser("Alice", 4900, 0, 1);
  writeUser("Bob", 4896, 0, 1);
  writeInteger(levels, "Alice", "4896", 1);
  writeInteger(levels, "Alice", "4897", 2);
  writeInteger(levels, "Alice", "4898", 1);
  Program program({"LEXOM00", "/UAlice"});
  IntroWindow& intro = program.intro();
  const QImage introImage = render(&intro, "intro.png");
  const int title = inkHeight(introImage, placeOf(findChild(&intro, WindowId::introTitle), &intro));
  const int version = inkHeight(introImage, placeOf(findChild(&intro, WindowId::introVersion), &intro));
  EXPECT_GT(version, 0);
  EXPECT_GT(title, 2 * version) << "the title in 38 points, the version line in 10";
  EXPECT_GT(inkHeight(introImage, placeOf(findChild(&intro, WindowId::introNotice), &intro)), 0);
  EXPECT_GT(inkHeight(introImage, placeOf(findChild(&intro, ButtonId::introContinue), &intro)), 0);

  program.pressContinue();
  MainWindow& main = program.main();
  const QImage mainImage = render(&main, "main.png");
  EXPECT_GT(inkHeight(mainImage, placeOf(main.statusLine, &main)), 0) << "Current User: Alice";
  // Each range's icon as drawn: the same picture for the same level, another
  // for another level (ranges 0 and 2 drilled, 1 tested, 3 and 5 not yet).
  auto* view = main.rangeContainer.widget()->findChild<QListView*>();
  if (!view) view = qobject_cast<QListView*>(main.rangeContainer.widget());
  ASSERT_NE(view, nullptr);
  auto icon = [&](int row) {
    const QRect item = view->visualRect(view->model()->index(row, 0));
    const QPoint at = view->viewport()->mapTo(main.widget(), item.topLeft());
    return mainImage.copy(QRect(at, QSize(view->iconSize().width() + 1, item.height())));
  };
  EXPECT_EQ(icon(0), icon(2));
  EXPECT_EQ(icon(3), icon(5));
  EXPECT_NE(icon(0), icon(1));
  EXPECT_NE(icon(0), icon(3));
  EXPECT_NE(icon(1), icon(3));

  ASSERT_TRUE(program.choose(MenuId::user));
  UserSelectionWindow* selection = program.userSelection();
  ASSERT_NE(selection, nullptr);
  const QImage selectionImage = render(selection, "user-selection.png");
  // The name in the text field, and two names in the list below it.
  const QRect box = placeOf(findChild(selection, WindowId::userNameBox), selection);
  const int text = inkHeight(selectionImage, QRect(box.topLeft(), QSize(box.width(), box.height() / 5)));
  EXPECT_GT(text, 0);
  EXPECT_GT(inkHeight(selectionImage, box), 2 * text) << "the list shows Alice and Bob";
}

}  // namespace
}  // namespace trainertest
