// Renders the part-two controls offscreen to PNG files for a person to look
// at (renders/ in this test's build folder): a container in the flowed name
// view with icons beside one in the text view and an icon view, a notebook
// with status lines, two progress indicators and the help viewer.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <string>

#include "ICnrCtl.h"
#include "IFrameWindow.h"
#include "IHelpLibrary.h"
#include "HelpViewer.h"
#include "IHelpWindow.h"
#include "IInfoArea.h"
#include "INotebook.h"
#include "IPlatformTest.h"
#include "IProgressIndicator.h"
#include "IResources.h"
#include "ISplitCanvas.h"
#include "IStaticText.h"

namespace {

// The tests build windows around a frame on the stack, save them as PNG files and read the
// pictures back, except the second help picture, for which only the saving is checked. The file
// name comes from renderPath(), which also makes the folder, and expectPainted() catches a missing
// or blank picture; whether it looks right is left to a person. Icons and help tables are
// registered before the windows that refer to them by id, and sizes are set before a picture is
// taken.
const char* const labels[] = {
    "abase - adage",         "adamant - alluvial",      "ally - antecede",
    "antecedent - arraignment", "arrant - autocracy",   "automaton - bellicose",
    "belligerent - brash",   "bravado - caprice",       "capricious - champaign",
    "champion - cognition",  "cognizance - concordant", "concur - contumacious",
    "contumely - cryptic",   "cubicle - defray",        "defrock - despoil",
    "despondent - discrete", "discretion - dogged",     "doggerel - effusive",
    "egalitarian - enormity", "enrapture - evenhanded", "evince - factious",
    "factitious - flagging", "flagitious - froward",    "frowzy - gloat",
    "global - hegemony",     "hegira - ignominious",    "illicit - inaudible",
    "inauguration - infatuated", "infelicity - intrepid", "intricate - kudos",
};

// Creates the folder with any missing parents on each call, so a test can run alone and in any
// order. The result of mkpath() is not looked at here.
std::string renderPath(const char* name) {
  QDir().mkpath(QStringLiteral(PLATFORM_RENDER_DIR));
  return std::string(PLATFORM_RENDER_DIR) + "/" + name;
}

// Compares every third pixel in both directions with the centre pixel and stops at the first that
// differs. A detail that falls between the sampled points goes unnoticed. The null check has to be
// an ASSERT, because pixel() needs a loaded image; it leaves only this function, and the calling
// test goes on.
void expectPainted(const std::string& path) {
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull()) << path;
  EXPECT_GT(image.width(), 100);
  // Not one flat colour.
  const QRgb first = image.pixel(image.width() / 2, image.height() / 2);
  bool varied = false;
  for (int y = 0; y < image.height() && !varied; y += 3) {
    for (int x = 0; x < image.width() && !varied; x += 3) varied = image.pixel(x, y) != first;
  }
  EXPECT_TRUE(varied) << path;
}

TEST(Render, ContainerViews) {
  IResources& resources = IResources::instance();
  resources.addPointer(9705, PLATFORM_ICON_DIR "/level0.png");
  resources.addPointer(9706, PLATFORM_ICON_DIR "/level1.png");
  resources.addPointer(9707, PLATFORM_ICON_DIR "/level2.png");
  resources.addPointer(9708, PLATFORM_ICON_DIR "/dropimage.png");

  IFrameWindow frame(IResourceId(9701));
  frame.setTitle("Lexomire");
  auto* ranges = new ICnrCtl(9702, &frame, &frame);
  ranges->setAutoDeleteObject();
  // The container is told to delete its objects too, since the loop below creates them with new
  // and keeps no pointers to them.
  ranges->setDeleteObjectsWhenDestroyed();
  ranges->setIconSize(ISize(11, 11));
  unsigned long n = 0;
  for (const char* label : labels) {
    // The condition increments n before the second test reads it. Counting labels from 0, those at
    // 3, 10, 17 and 24 get icon 9706; those at 4, 15 and 26 get 9707, as n is then 5, 16 and 27;
    // the rest get 9705.
    ranges->addObject(new ICnrObj(IString(label), IResourceId(9705 + (n++ % 7 == 3 ? 1 : n % 11 == 5 ? 2 : 0))));
  }
  ranges->showFlowedNameView();
  frame.setClient(ranges);
  auto* info = new IInfoArea(&frame);
  info->setAutoDeleteObject();
  info->setDefaultText("  4 steps: 1. Select a word range, 2. Word-List, 3. Drill, 4. Test");
  ranges->setCursor(ranges->objects()[4]);
  frame.moveSizeTo(IRectangle(0, 0, 720, 300));
  frame.show();
  const std::string path = renderPath("container-flowed-name.png");
  // A failure ends the test here, so that a picture left by an earlier run is not checked in place
  // of this one.
  ASSERT_TRUE(IPlatformTest::renderToPng(&frame, path.c_str()));
  expectPainted(path);

  IFrameWindow mistakes(IResourceId(9710));
  auto* split = new ISplitCanvas(9711, &mistakes, &mistakes, IRectangle(),
                                 ISplitCanvas::currentDefaultStyle() | ISplitCanvas::vertical);
  split->setAutoDeleteObject();
  mistakes.setClient(split);
  auto* list = new ICnrCtl(9712, split, split);
  list->setAutoDeleteObject();
  list->setDeleteObjectsWhenDestroyed();
  for (const char* word : {"abase", "acumen", "adage", "abolish", "abhor", "abet", "accolade"}) {
    list->addObject(new ICnrObj(IString(word)));
  }
  list->showFlowedTextView();
  auto* drop = new ICnrCtl(9713, split, split);
  drop->setAutoDeleteObject();
  drop->setDeleteObjectsWhenDestroyed();
  drop->setIconSize(ISize(48, 64));
  drop->addObject(new ICnrObj(IString("User1"), IResourceId(9708)));
  drop->showIconView();
  drop->arrangeIconView();
  // The shares add up to 100: of a width of 560 the list gets about 448 and the icon view about
  // 112.
  split->setChildShare(list, 80);
  split->setChildShare(drop, 20);
  mistakes.moveSizeTo(IRectangle(0, 0, 560, 260));
  mistakes.show();
  const std::string mistakesPath = renderPath("container-text-and-icon-views.png");
  ASSERT_TRUE(IPlatformTest::renderToPng(&mistakes, mistakesPath.c_str()));
  expectPainted(mistakesPath);
}

TEST(Render, NotebookWithStatusLines) {
  IFrameWindow frame(IResourceId(9720));
  frame.setTitle("Vocabulary Antonym Test");
  auto* notebook = new INotebook(9721, &frame, &frame);
  notebook->setAutoDeleteObject();
  frame.setClient(notebook);
  IPageHandle third;
  for (int q = 0; q < 15; ++q) {
    const std::string tab = std::to_string(q + 1);
    auto* text = new IStaticText(9730 + q, &frame, &frame);
    text->setAutoDeleteObject();
    text->setText((std::to_string(q + 1) + ". abolish   (A) create  (B) destroy").c_str());
    const IPageHandle page = notebook->addLastPage(
        INotebook::PageSettings(tab.c_str(), "",
                                INotebook::PageSettings::majorTab |
                                    INotebook::PageSettings::autoPageSize |
                                    INotebook::PageSettings::statusTextOn),
        text);
    // Odd q counts as correct, so the tabs "2", "4" and so on read "Correct." and the page turned
    // to below, tab "3" with q = 2, shows the "Incorrect." line.
    notebook->setStatusText(page, q % 2 ? "Correct. correct answer:B" : "Incorrect.  correct answer:A");
    if (q == 2) third = page;
  }
  notebook->turnToPage(third);
  // The corners give a frame 480 wide and 370 high, its lower edge at 199, which is half of what a
  // desktop 768 high leaves over: (768 - 370) / 2.
  frame.moveSizeTo(IRectangle(160, 199, 640, 569));
  frame.show();
  const std::string path = renderPath("notebook.png");
  ASSERT_TRUE(IPlatformTest::renderToPng(&frame, path.c_str()));
  expectPainted(path);
}

TEST(Render, TwoIndicators) {
  IFrameWindow frame(IResourceId(9740));
  frame.setTitle("Vocabulary User Results");
  // The default style is not included here, unlike in the split canvas above, so visible has to be
  // named.
  auto* split = new ISplitCanvas(9741, &frame, &frame, IRectangle(),
                                 IWindow::visible | ISplitCanvas::horizontal);
  split->setAutoDeleteObject();
  frame.setClient(split);
  auto* correct = new IProgressIndicator(9742, split, split, IRectangle(), 16, 0);
  auto* answered = new IProgressIndicator(9743, split, split, IRectangle(), 11, 0);
  correct->setAutoDeleteObject();
  answered->setAutoDeleteObject();
  correct->setShaftBreadth(25);
  answered->setShaftBreadth(25);
  for (unsigned long k = 0; k < 16; ++k) correct->setTickText(k, std::to_string(k).c_str());
  // Eleven ticks carry "0%" to "100%" in steps of ten, while the sixteen above carry the plain
  // counts 0 to 15.
  for (unsigned long k = 0; k < 11; ++k) answered->setTickText(k, (std::to_string(10 * k) + "%").c_str());
  frame.moveSizeTo(IRectangle(0, 0, 440, 300));
  correct->moveArmToTick(12);
  // This arm is placed by pixel, so it can stand between two ticks. Multiplying before dividing
  // matters in whole numbers, as 86 / 100 alone would be 0. A range of 400 gives 344 - 1 = 343.
  // The offset is worked out once from the range at this moment, so the frame gets its size first.
  answered->moveArmToPixel(answered->armRange() * 86 / 100 - 1);
  frame.show();
  const std::string path = renderPath("indicators.png");
  ASSERT_TRUE(IPlatformTest::renderToPng(&frame, path.c_str()));
  expectPainted(path);
}

TEST(Render, HelpViewer) {
  IHelpLibrary::setDirectoryForTesting(PLATFORM_HELP_DIR);
  // The table 9751 ties the frame's id 9750 to the subtable 9752 and to panel 50. The help window
  // below is made with the table's id and that frame, which is how general help comes to show
  // panel 50.
  IResources::instance().addHelpTable(9751, {{9750, 9752, 50}});
  IResources::instance().addHelpSubtable(9752, {{9750, 50}});
  IFrameWindow frame(IResourceId(9750));
  IHelpWindow help(IResourceId(9751), &frame);
  help.addLibraries("LEXTEST.HLP");
  help.setTitle("Help for vocabulary program");
  help.show(IHelpWindow::general);
  // The viewer is asked for only after show(), and a null pointer must end the test because the
  // lines below use it directly.
  ASSERT_NE(help.viewer(), nullptr);
  EXPECT_EQ(help.shownPanel(), 50u);
  help.viewer()->resize(700, 520);
  const std::string path = renderPath("help-viewer.png");
  // The viewer is a Qt widget, so it is grabbed directly instead of going through renderToPng(),
  // which the other tests call with a frame.
  ASSERT_TRUE(help.viewer()->grab().save(QString::fromStdString(path), "PNG"));
  expectPainted(path);
  help.viewer()->followLink(80);
  const std::string drill = renderPath("help-viewer-drill.png");
  ASSERT_TRUE(help.viewer()->grab().save(QString::fromStdString(drill), "PNG"));
  IHelpLibrary::setDirectoryForTesting("");
}

}  // namespace
