/*
 * Sets up and runs the main window: the range list, menu, info and status lines, help, and the
 * opening of drills, tests and word lists. The constructor only settles the user name; setUp must
 * run before the menu bar, info area or help window is used, since it makes them. The container's
 * cursor is the shared choice of range, read through cursoredRange. The help window is deleted and
 * remade when it changes between general help and a word list, with wordListShown telling which it
 * is.
 */
#include "MainWindow.h"

#include <array>

#include "AntonymTestWindow.h"
#include "DrillWindow.h"
#include "IFont.h"
#include "IInfoArea.h"
#include "IMenuBar.h"
#include "IMenuItem.h"
#include "IProfile.h"
#include "IStaticText.h"
#include "CommandLine.h"
#include "ResourceIds.h"
#include "UserRecords.h"
#include "UserSelectionWindow.h"
#include "WordListLibrary.h"
#include "WordModuleFailure.h"

namespace {

// Disabling and enabling both walk this list, so an item added here is also given back when the
// menu is enabled again.
constexpr std::array<unsigned long, 8> secondaryWindowItems = {
    MenuId::user,   MenuId::wordList, MenuId::drill,   MenuId::test,
    MenuId::scores, MenuId::mistakes, MenuId::options, MenuId::help};

}  // namespace

MainWindow::MainWindow(const IResourceId& frameId, const IString& argument)
    : IFrameWindow(frameId, IFrameWindow::defaultStyle() | IFrameWindow::icon),
      rangeContainer(WindowId::rangeContainer, this, this, IRectangle(), ICnrCtl::currentDefaultStyle(),
                     ICnrCtl::currentDefaultAttributes()),
      frameHandler(this) {
  // A name given as argument wins over the last user in the profile, and the default user is taken
  // when there is neither.
  if (!argument.isEmpty()) {
    userName = userNameOfOption(argument);
  } else {
    IProfile scores(UserRecords::scoresFile);
    if (scores.containsKeyName(UserRecords::lastUser, UserRecords::lastUser)) {
      userName = scores.elementWithKey(UserRecords::lastUser, UserRecords::lastUser);
    } else {
      userName = UserRecords::defaultUser;
    }
  }
}

MainWindow::~MainWindow() {
  rangeMenuHandler.stopHandlingEventsFor(&rangeContainer);
  rangeCnrHandler.stopHandlingEventsFor(&rangeContainer);
  helpHandler.stopHandlingEventsFor(this);
  frameHandler.stopHandlingEventsFor(this);
  delete helpWindow;
}

void MainWindow::setUp(IFrameWindow* intro) {
  // Kept because the close handling calls close() on it, so the intro window has to live until
  // then.
  introWindow = intro;
  menuBar = new IMenuBar(IResourceId(MenuResourceId::mainMenu), this);
  menuBar->setAutoDeleteObject();  // it goes with the frame
  // The two options keep the Options submenu open when they are chosen.
  for (unsigned long id : {MenuId::cheatMode, MenuId::tabulateResults}) {
    IMenuItem item(id);
    item.addAttribute(IMenuItem::noDismiss);
    menuBar->setItem(item);
  }
  menuBar->checkItem(MenuId::tabulateResults);

  createInfoArea();
  createStatusLine();
  createHelp();

  rangeContainer.setIconSize(ISize(11, 11));
  frameHandler.handleEventsFor(this);
  rangeCnrHandler.handleEventsFor(&rangeContainer);
  // createHelp must have run by now, or the container's handler would get no window to show.
  rangeCnrHandler.setHelpWindow(helpWindow);
  rangeMenuHandler.handleEventsFor(&rangeContainer);
  rangeMenuHandler.setContainer(&rangeContainer);
  setClient(&rangeContainer);
  setFocus();

  // The user's last range gets the container cursor. The selection window
  // opens at the very first start only: "User1" without score entries.
  bool askForUser = true;
  unsigned long lastRange = RangeId::first;
  {
    // askForUser stays true only for the default user without score entries; a new name, such as
    // one given as argument, gets its entries at the end of setUp instead.
    IProfile scores(UserRecords::scoresFile);
    if (scores.containsApplication(userName)) {
      askForUser = false;
      if (scores.containsKeyName(UserRecords::lastRangeKey, userName)) {
        lastRange = static_cast<unsigned long>(scores.integerWithKey(UserRecords::lastRangeKey, userName));
      }
    } else if (userName != UserRecords::defaultUser) {
      askForUser = false;
    }
  }

  {
    IProfile levels(UserRecords::levelsFile);
    const bool haveLevels = levels.containsApplication(userName);
    if (haveLevels) levels.setDefaultApplicationName(userName);
    for (unsigned long rangeId = RangeId::first; rangeId <= RangeId::last; ++rangeId) {
      const IString key(rangeId);
      long level = 0;
      // A range without a stored level, or a user without any levels, counts as level 0.
      if (haveLevels && levels.containsKeyName(key)) level = levels.integerWithKey(key);
      auto* range = new RangeObject(IResourceId(RangeObject::levelIcon(level)), IResourceId(rangeId));
      rangeContainer.addObject(range);
      if (rangeId == lastRange) rangeContainer.setCursor(range);
    }
  }

  // The container then owns the RangeObjects made above and deletes them when it is destroyed.
  rangeContainer.setDeleteObjectsWhenDestroyed();
  rangeContainer.showFlowedNameView();

  const ISize desktop = IWindow::desktopWindow()->size();
  moveSizeTo(IRectangle(IPoint(0, 0), desktop));
  show();

  if (askForUser) {
    auto* selection = new UserSelectionWindow(&userName, this);
    selection->setAutoDeleteObject();
  } else {
    IProfile scores(UserRecords::scoresFile);
    // Entries are made only for a user who has none, with the option values read from the menu
    // bar.
    if (!scores.containsApplication(userName)) {
      UserRecords::createScoreEntries(scores, userName, UserRecords::ScoreEntries::startUp,
                                      isCheatMode(), isTabulatingResults());
    }
  }
}

void MainWindow::createInfoArea() {
  infoArea = new IInfoArea(this);
  infoArea->setAutoDeleteObject();  // it goes with the frame
  infoArea->setDefaultText(IResourceId(StringId::mainInfo));
  setExtensionSize(infoArea, IFont(infoArea).maxCharHeight());
}

void MainWindow::createStatusLine() {
  statusLine = new IStaticText(WindowId::statusLine, this, this, IRectangle(),
                               IStaticText::currentDefaultStyle());
  statusLine->setAutoDeleteObject();
  statusLine->setText(IString("Current User: ") + userName);
  addExtension(statusLine, IFrameWindow::aboveClient, IFont(statusLine).maxCharHeight(),
               IFrameWindow::thinLine);
}

void MainWindow::createHelp() {
  helpWindow = new ProgramHelpWindow(IResourceId(HelpTableId::main), this);
  helpWindow->addLibraries(generalHelpLibrary);
  helpWindow->setTitle(IResourceId(StringId::helpTitle));
  helpHandler.handleEventsFor(this);
}

bool MainWindow::isCheatMode() const { return menuBar->isItemChecked(MenuId::cheatMode); }

bool MainWindow::isTabulatingResults() const {
  return menuBar->isItemChecked(MenuId::tabulateResults);
}

void MainWindow::restoreInfoText() { infoArea->setDefaultText(IResourceId(StringId::mainInfo)); }

// Goes back to general help. The range handler holds a plain pointer to the help window, so it
// must get the new one before its next help request, or it would use a deleted window.
void MainWindow::rebuildHelpWindow() {
  delete helpWindow;
  helpWindow = nullptr;
  wordListShown = 0;
  helpWindow = new ProgramHelpWindow(IResourceId(HelpTableId::main), this);
  helpWindow->setTitle(IResourceId(StringId::helpTitle));
  helpWindow->addLibraries(generalHelpLibrary);
  rangeCnrHandler.setHelpWindow(helpWindow);
}

// setUp puts RangeObjects into the container, which the cast relies on; null means that no object
// has the cursor.
RangeObject* MainWindow::cursoredRange() {
  ICnrCtl::ObjectCursor cursor(rangeContainer, ICnrObj::cursored);
  cursor.setToFirst();
  if (!cursor.isValid()) return nullptr;
  return static_cast<RangeObject*>(cursor.current());
}

std::optional<unsigned long> MainWindow::prepareRangeWindow() {
  RangeObject* range = cursoredRange();
  if (!range) return std::nullopt;
  unsigned long index = range->rangeId - RangeId::first;
  // An id outside the ranges falls back to index 0. An id one below RangeId::first also lands
  // here, because the unsigned subtraction wraps to the largest value.
  if (index >= RangeId::count) index = 0;
  helpWindow->hide();
  return index;
}

void MainWindow::openDrill(bool guessWord) {
  const std::optional<unsigned long> index = prepareRangeWindow();
  if (!index) return;
  auto* drill = openWordModuleWindow<DrillWindow>(*this, "This range cannot be drilled.",
                                                  WindowId::drillFrame(*index), this, guessWord,
                                                  *index);
  if (drill) drill->setAutoDeleteObject();
}

void MainWindow::openTest() {
  const std::optional<unsigned long> index = prepareRangeWindow();
  if (!index) return;
  auto* test = openWordModuleWindow<AntonymTestWindow>(
      *this, "This range cannot be tested.", this, *index, cursoredRange(),
      WindowId::testQuestionCount);
  if (test) test->setAutoDeleteObject();
}

void MainWindow::showWordList() {
  delete helpWindow;
  helpWindow = nullptr;
  RangeObject* range = cursoredRange();
  // Without a usable range general help is rebuilt, because the old window is already deleted.
  if (!range || range->rangeId < RangeId::first || range->rangeId > RangeId::last) {
    rebuildHelpWindow();
    return;
  }
  // Must be set before show(keys) below, which asks queryKeysHelpPanel for the panel; with 0 it
  // would get the About panel.
  wordListShown = 1;
  // The names are separated by a blank, the word list library first; for RangeId::first the
  // library index is 0.
  const IString libraries =
      IString(wordListLibraryName(range->rangeId - RangeId::first)) + " " + generalHelpLibrary;
  helpWindow = new ProgramHelpWindow(IResourceId(HelpTableId::main), this);
  helpWindow->setTitle(IResourceId(range->rangeId));
  helpWindow->setCoverPageSize(IRectangle(IPoint(0, 0), IWindow::desktopWindow()->size()));
  helpWindow->addLibraries(libraries);
  rangeCnrHandler.setHelpWindow(helpWindow);
  helpWindow->show(IHelpWindow::keys);
}

void disableMainMenu(MainWindow& mainWindow) {
  for (unsigned long id : secondaryWindowItems) mainWindow.menuBar->disableItem(id);
}

// Undoes disableMainMenu for the same eight items and returns the focus to the main window.
void enableMainMenuAndFocus(MainWindow& mainWindow) {
  for (unsigned long id : secondaryWindowItems) mainWindow.menuBar->enableItem(id);
  mainWindow.setFocus();
}
