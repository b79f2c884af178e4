// A demonstration of the window layer: a frame with a menu bar, a text
// above the client, a split canvas with texts, a field and a grid, and a
// row of buttons below. Run it to use it; give a PNG file name as argument
// to render the frame offscreen and end.

#include <cstdio>
#include <cstring>

#include "CommandEventHandlerBase.h"
#include "ICurrentApplication.h"
#include "IEntryField.h"
#include "IFont.h"
#include "IFrameWindow.h"
#include "IMenuBar.h"
#include "IMessageBox.h"
#include "IMultiCellCanvas.h"
#include "IPlatformTest.h"
#include "IPushButton.h"
#include "IRadioButton.h"
#include "IResources.h"
#include "ISetCanvas.h"
#include "ISplitCanvas.h"
#include "IStaticText.h"

namespace {

// Builds one frame window from resources held in memory and either runs it or saves its picture.
// The strings and the menu are stored first under these ids, because the window's constructor
// refers to them by number. Menu items and push buttons send their ids as commands to the same
// onCommand(), so an id used for both would be handled alike. The frame and its menu share the
// number 100 without a clash, as strings and menus are added separately.
enum : unsigned long {
  frameId = 100,
  menuId = 100,
  exitItem = 110,
  optionsItem = 120,
  cheatItem = 121,
  tabulateItem = 122,
  helloButton = 130,
  closeButton = 131,
};

// The window is its own command handler: it inherits both roles, and the constructor connects them
// once the contents are built.
class DemoWindow : public IFrameWindow, public CommandEventHandlerBase {
public:
  DemoWindow() : IFrameWindow(frameId, defaultStyle() | icon) {
    menuBar_ = new IMenuBar(menuId, this);
    IMenuItem cheat(cheatItem);
    // Keeps the menu open when this item is chosen, so the check mark can be seen to change. The
    // other toggle, Tabulate Results, is not given this.
    cheat.setNoDismiss();
    menuBar_->setItem(cheat);

    auto* heading = new IStaticText(200, this, this);
    heading->setText("Window layer demonstration").setAlignment(IStaticText::centerCenter);
    heading->setFont(IFont("Times New Roman", 16));
    heading->setAutoDeleteObject();
    addExtension(heading, aboveClient, 36, thinLine);

    auto* split = new ISplitCanvas(201, this, this);
    split->setAutoDeleteObject();
    auto* left = new ISplitCanvas(202, split, split, IRectangle(),
                                  IWindow::visible | ISplitCanvas::horizontal | ISplitCanvas::noSplitBars);
    left->setAutoDeleteObject();
    auto* question = new IStaticText(203, left, left);
    question->setText("Question:").setAlignment(IStaticText::bottomLeft);
    auto* word = new IStaticText(204, left, left);
    word->setText("acclivity").setAlignment(IStaticText::centerLeft);
    word->setFont(IFont("Helv", 18, true));
    auto* answer = new IEntryField(205, left, left);
    answer->setLimit(30);
    auto* notice = new IStaticText(206, left, left);
    notice->setText("The split canvas on the left stacks its panes without split bars; "
                    "the bar to the right can be dragged.")
        .setAlignment(IStaticText::topLeftWrapped);
    // The four shares add up to 100 with the notice's 40 below. In a pane 400 high the texts and
    // the field would get about 60, 120, 60 and 160.
    left->setChildShare(question, 15).setChildShare(word, 30).setChildShare(answer, 15);
    left->setChildShare(notice, 40);

    auto* grid = new IMultiCellCanvas(207, split, split);
    grid->setAutoDeleteObject();
    auto* levels = new IStaticText(208, grid, grid);
    levels->setText("Level").setAlignment(IStaticText::centerLeft);
    grid->addToCell(levels, 2, 2);
    const char* names[] = {"Beginner", "Practised", "Mastered"};
    for (int i = 0; i < 3; ++i) {
      IWindow::Style style = IRadioButton::currentDefaultStyle();
      // Only the first button starts a group and is made a tab stop here; the two after it belong
      // to the same group because they start none of their own.
      if (i == 0) style |= IWindow::group | IWindow::tabStop;
      auto* radio = new IRadioButton(210 + i, grid, grid, IRectangle(), style);
      radio->setText(names[i]);
      // The column comes before the row, and both count from 1. The label is in row 2, so the
      // buttons take rows 3, 4 and 5 of column 2.
      grid->addToCell(radio, 2, 3 + i);
      if (i == 1) radio->select();
    }
    // Columns 1 and 3 and row 1 hold nothing and serve as margins. Column 2 and the empty row 6
    // are the ones that may grow, so extra height goes below the buttons and does not spread them
    // apart.
    grid->setColumnSize(1, 12).setColumnSize(2, 120, true).setColumnSize(3, 12);
    grid->setRowSize(1, 8).setRowSize(6, 8, true);
    split->setChildShare(left, 65).setChildShare(grid, 35);
    setClient(split);

    auto* buttons = new ISetCanvas(220, this, this);
    buttons->setAutoDeleteObject();
    buttons->setMargin(ISize(12, 8)).setPad(ISize(10, 0));
    auto* hello = new IPushButton(helloButton, buttons, buttons, IRectangle(),
                                  IPushButton::currentDefaultStyle() | IWindow::tabStop);
    hello->setText(IResourceId(301));
    auto* close = new IPushButton(closeButton, buttons, buttons, IRectangle(),
                                  IPushButton::currentDefaultStyle() | IWindow::tabStop);
    close->setText(IResourceId(302));
    addExtension(buttons, belowClient, 46, thinLine);

    // Comes after menuBar_ has been set, since onCommand() uses that pointer without a check.
    handleEventsFor(this);
    moveSizeTo(IRectangle(80, 80, 720, 560));
    answer->setFocus();
  }

protected:
  // True means the command has been dealt with. The Help items 141 and 142 have no case, so they
  // reach the default and return false.
  bool onCommand(ICommandEvent& event) override {
    switch (event.commandId()) {
      case exitItem:
      case closeButton:
        close();
        return true;
      case cheatItem:
      case tabulateItem:
        // Reads the item's present state and sets the opposite, so the menu itself holds the
        // setting and no separate flag can drift from it.
        menuBar_->checkItem(event.commandId(), !menuBar_->isItemChecked(event.commandId()));
        return true;
      case helloButton:
        IMessageBox(this).show("Hello from the window layer.", IMessageBox::information);
        return true;
      default:
        return false;
    }
  }

private:
  IMenuBar* menuBar_;
};

void fillResources() {
  IResources& r = IResources::instance();
  r.addString(frameId, "Lexomire Window Layer Demo");
  r.addString(301, "~Say Hello");
  r.addString(302, "~Close");
  // Each entry holds an id, a text and a list of subitems, which is empty for an item that can be
  // chosen. The ids must match the cases in onCommand() for a choice to have an effect.
  r.addMenu(menuId, {{exitItem, "~Exit", {}},
                     {optionsItem, "~Options",
                      {{cheatItem, "~Cheat Mode", {}}, {tabulateItem, "~Tabulate Results", {}, true}}},
                     {140, "~Help", {{141, "~General", {}}, {142, "~About", {}, false, true}}}});
}

}  // namespace

int main(int argc, char** argv) {
  const char* png = argc > 1 ? argv[1] : nullptr;
  // One of the two set-ups runs, never both, and it has to come before any window is created.
  if (png) IPlatformTest::initialize(argc, argv);
  else ICurrentApplication::current().setArgs(argc, argv);
  fillResources();
  auto* window = new DemoWindow;
  window->setAutoDeleteObject();
  window->show();
  if (png) {
    // Handles what building and showing the window has posted, as the event loop is not run on
    // this path and the picture would otherwise be taken too early.
    IPlatformTest::processPostedRequests();
    const bool written = IPlatformTest::renderToPng(window, png);
    std::printf("%s %s\n", written ? "wrote" : "could not write", png);
    // The exit status tells a calling script whether the file was written: 0 for yes, 1 for no.
    return written ? 0 : 1;
  }
  ICurrentApplication::current().run();
  return 0;
}
