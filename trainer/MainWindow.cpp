#include "MainWindow.h"

#include <array>

#include "IFont.h"
#include "IInfoArea.h"
#include "IMenuBar.h"
#include "IMenuItem.h"
#include "IProfile.h"
#include "IStaticText.h"
#include "ResourceIds.h"
#include "UserRecords.h"
#include "UserSelectionWindow.h"

namespace {

constexpr unsigned long infoTextId = 4895;
constexpr unsigned long helpTitleId = 4878;
constexpr unsigned long mainHelpTable = 6145;
constexpr char generalHelpLibrary[] = "LEXTEST.HLP";

constexpr std::array<unsigned long, 8> secondaryWindowItems = {
    MenuId::user,   MenuId::wordList, MenuId::drill,   MenuId::test,
    MenuId::scores, MenuId::mistakes, MenuId::options, MenuId::help};

}  // namespace

MainWindow::MainWindow(const IResourceId& frameId, const IString& argument)
    : IFrameWindow(frameId, IFrameWindow::defaultStyle() | IFrameWindow::icon),
      rangeContainer(2049, this, this, IRectangle(), ICnrCtl::currentDefaultStyle(),
                     ICnrCtl::currentDefaultAttributes()),
      frameHandler(this) {
  if (!argument.isEmpty()) {
    // The first two characters are the user option's prefix ("/U", "-u", ...).
    userName = argument.subString(3);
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
  introWindow = intro;
  menuBar = new IMenuBar(IResourceId(2062), this);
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
  rangeCnrHandler.setHelpWindow(helpWindow);
  rangeMenuHandler.handleEventsFor(&rangeContainer);
  rangeMenuHandler.setContainer(&rangeContainer);
  setClient(&rangeContainer);
  setFocus();

  // The user's last range gets the container cursor. The selection window
  // opens at the very first start only: "User1" without score entries.
  bool askForUser = true;
  unsigned long lastRange = UserRecords::firstRangeId;
  {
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
    for (unsigned long rangeId = RangeObject::firstRangeId; rangeId <= RangeObject::lastRangeId;
         ++rangeId) {
      const IString key(rangeId);
      long level = 0;
      if (haveLevels && levels.containsKeyName(key)) level = levels.integerWithKey(key);
      auto* range = new RangeObject(IResourceId(RangeObject::levelIcon(level)), IResourceId(rangeId));
      rangeContainer.addObject(range);
      if (rangeId == lastRange) rangeContainer.setCursor(range);
    }
  }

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
    if (!scores.containsApplication(userName)) {
      UserRecords::createScoreEntries(scores, userName, UserRecords::ScoreEntries::startUp,
                                      isCheatMode(), isTabulatingResults());
    }
  }
}

void MainWindow::createInfoArea() {
  infoArea = new IInfoArea(this);
  infoArea->setAutoDeleteObject();  // it goes with the frame
  infoArea->setDefaultText(IResourceId(infoTextId));
  setExtensionSize(infoArea, IFont(infoArea).maxCharHeight());
}

void MainWindow::createStatusLine() {
  statusLine = new IStaticText(2095, this, this, IRectangle(), IStaticText::currentDefaultStyle());
  statusLine->setAutoDeleteObject();
  statusLine->setText(IString("Current User: ") + userName);
  addExtension(statusLine, IFrameWindow::aboveClient, IFont(statusLine).maxCharHeight(),
               IFrameWindow::thinLine);
}

void MainWindow::createHelp() {
  helpWindow = new ProgramHelpWindow(IResourceId(mainHelpTable), this);
  helpWindow->addLibraries(generalHelpLibrary);
  helpWindow->setTitle(IResourceId(helpTitleId));
  helpHandler.handleEventsFor(this);
}

bool MainWindow::isCheatMode() const { return menuBar->isItemChecked(MenuId::cheatMode); }

bool MainWindow::isTabulatingResults() const {
  return menuBar->isItemChecked(MenuId::tabulateResults);
}

void MainWindow::restoreInfoText() { infoArea->setDefaultText(IResourceId(infoTextId)); }

void MainWindow::rebuildHelpWindow() {
  delete helpWindow;
  helpWindow = nullptr;
  wordListShown = 0;
  helpWindow = new ProgramHelpWindow(IResourceId(mainHelpTable), this);
  helpWindow->setTitle(IResourceId(helpTitleId));
  helpWindow->addLibraries(generalHelpLibrary);
  rangeCnrHandler.setHelpWindow(helpWindow);
}

RangeObject* MainWindow::cursoredRange() {
  ICnrCtl::ObjectCursor cursor(rangeContainer, ICnrObj::cursored);
  cursor.setToFirst();
  if (!cursor.isValid()) return nullptr;
  return static_cast<RangeObject*>(cursor.current());
}

std::optional<unsigned long> MainWindow::prepareRangeWindow() {
  RangeObject* range = cursoredRange();
  if (!range) return std::nullopt;
  unsigned long index = range->rangeId - RangeObject::firstRangeId;
  if (index > 52) index = 0;
  helpWindow->hide();
  return index;
}

void MainWindow::openDrill(bool /*guessWord*/) {
  // The drill window of the range opens here.
  static_cast<void>(prepareRangeWindow());
}

void MainWindow::openTest() {
  // The antonym test window of the range opens here.
  static_cast<void>(prepareRangeWindow());
}

void MainWindow::showWordList() {
  delete helpWindow;
  helpWindow = nullptr;
  RangeObject* range = cursoredRange();
  if (!range || range->rangeId < RangeObject::firstRangeId || range->rangeId > RangeObject::lastRangeId) {
    rebuildHelpWindow();
    return;
  }
  wordListShown = 1;
  IString libraries("LEXOM");
  if (range->rangeId < 4905) libraries += "0";
  libraries += IString(range->rangeId - 4895) + ".HLP " + generalHelpLibrary;
  helpWindow = new ProgramHelpWindow(IResourceId(mainHelpTable), this);
  helpWindow->setTitle(IResourceId(range->rangeId));
  helpWindow->setCoverPageSize(IRectangle(IPoint(0, 0), IWindow::desktopWindow()->size()));
  helpWindow->addLibraries(libraries);
  rangeCnrHandler.setHelpWindow(helpWindow);
  helpWindow->show(IHelpWindow::keys);
}

void disableMainMenu(MainWindow& mainWindow) {
  for (unsigned long id : secondaryWindowItems) mainWindow.menuBar->disableItem(id);
}

void enableMainMenuAndFocus(MainWindow& mainWindow) {
  for (unsigned long id : secondaryWindowItems) mainWindow.menuBar->enableItem(id);
  mainWindow.setFocus();
}
