#pragma once
// What the trainer's window tests share: a fresh working folder for the
// profile files, the program's two long-lived windows built as main() builds
// them, finders for windows and controls, and readers of the profile files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>


#include "CommandLine.h"
#include "ICurrentApplication.h"
#include "IPlatformTest.h"
#include "IMenuBar.h"
#include "IPopUpMenu.h"
#include "IProfile.h"
#include "IntroWindow.h"
#include "MainWindow.h"
#include "RangeObject.h"
#include "UserSelectionWindow.h"
#include "ResourceIds.h"
#include "TemporaryFolder.h"

// Readable failure messages for the layer's value types.
inline void PrintTo(const IString& text, std::ostream* out) { *out << '"' << text.str() << '"'; }
inline void PrintTo(const IRectangle& r, std::ostream* out) {
  *out << "(" << r.minX() << ", " << r.minY() << ")-(" << r.maxX() << ", " << r.maxY() << ")";
}

namespace trainertest {

inline constexpr char scores[] = "LEXOMSCO.INI";
inline constexpr char levels[] = "LEXOMLVL.INI";
inline constexpr char missed[] = "LEXOMMST.INI";

// The main menu's eight items that a secondary window takes away while it is
// open.
inline constexpr unsigned long secondaryItems[] = {MenuId::user,    MenuId::wordList, MenuId::drill,
                                                   MenuId::test,    MenuId::scores,   MenuId::mistakes,
                                                   MenuId::options, MenuId::help};

// The exit of the program (Quit Program) fails the test unless the test has
// put its own handler in place.
inline void installUnexpectedExitHandler() {
  IPlatformTest::setExitHandler(
      [](int code) { ADD_FAILURE() << "the program ended unexpectedly with code " << code; });
}

// The top-level window with that id, or null.
template <class T = IWindow>
T* findTopLevel(unsigned long id) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    IWindow* window = IWindow::windowAt(widget);
    if (window && window->isValid() && window->id() == id) {
      if (T* found = dynamic_cast<T*>(window)) return found;
    }
  }
  return nullptr;
}

// The child window with that id inside window, or null.
template <class T = IWindow>
T* findChild(IWindow* window, unsigned long id) {
  if (!window || !window->isValid()) return nullptr;
  for (QWidget* widget : window->widget()->findChildren<QWidget*>()) {
    IWindow* child = IWindow::windowFor(widget);
    if (child && child->id() == id) {
      if (T* found = dynamic_cast<T*>(child)) return found;
    }
  }
  return nullptr;
}

// The main window and the intro window, built in main()'s order from a
// command line (argument 0 is the program), and torn down in main()'s order.
class Program {
public:
  explicit Program(std::vector<std::string> arguments = {"LEXOM00"}) : arguments_(std::move(arguments)) {
    std::vector<char*> argv;
    for (std::string& argument : arguments_) argv.push_back(argument.data());
    ICurrentApplication& application = ICurrentApplication::current();
    application.setArgs(static_cast<int>(argv.size()), argv.data());
    argument_ = userOptionArgument(application);
    main_ = std::make_unique<MainWindow>(IResourceId(WindowId::mainFrame), argument_);
    intro_ = std::make_unique<IntroWindow>(IResourceId(WindowId::introFrame), main_.get());
  }
  ~Program() {
    if (IPopUpMenu* menu = IPopUpMenu::openMenu()) menu->widget()->close();
    intro_.reset();
    // Secondary windows go with the main window's frame while the main
    // window object is still whole, as they do when the program closes.
    if (main_->isValid()) main_->destroyWindow();
    main_.reset();
    IPlatformTest::processPostedRequests();
  }

  MainWindow& main() { return *main_; }
  IntroWindow& intro() { return *intro_; }
  const IString& argument() const { return argument_; }

  // Continue in the intro window: the main window is set up and shown.
  void pressContinue() {
    ASSERT_TRUE(IPlatformTest::clickButton(intro_.get(), ButtonId::introContinue));
    IPlatformTest::processPostedRequests();
  }
  bool choose(unsigned long itemId) {
    const bool chosen = IPlatformTest::chooseMenuItem(main_->menuBar, itemId);
    IPlatformTest::processPostedRequests();
    return chosen;
  }

  RangeObject* range(unsigned long index) {
    return static_cast<RangeObject*>(main_->rangeContainer.objects().at(index));
  }
  RangeObject* cursoredRange() { return static_cast<RangeObject*>(main_->rangeContainer.cursoredObject()); }
  void putCursorOn(unsigned long index) { main_->rangeContainer.setCursor(range(index)); }
  // The icon each range shows, in range order; it must be the one its
  // RangeObject records.
  std::vector<unsigned long> icons() {
    std::vector<unsigned long> shown;
    for (ICnrObj* object : main_->rangeContainer.objects()) {
      auto* range = static_cast<RangeObject*>(object);
      EXPECT_EQ(range->iconId, range->ICnrObj::iconId()) << range->iconText();
      shown.push_back(range->ICnrObj::iconId());
    }
    return shown;
  }

  UserSelectionWindow* userSelection() {
    return findTopLevel<UserSelectionWindow>(WindowId::userSelectionFrame);
  }

private:
  std::vector<std::string> arguments_;
  IString argument_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<IntroWindow> intro_;
};

// All 53 ranges showing one icon.
inline std::vector<unsigned long> allIcons(unsigned long icon) { return std::vector<unsigned long>(53, icon); }

// Profile files, read back and prepared through the store itself.
// The names the cursor walks over, in the file's order.
inline std::vector<std::string> namesUnder(const IProfile& profile, IProfile::Cursor cursor) {
  std::vector<std::string> names;
  for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext()) {
    names.push_back(profile.applicationOrKeyAt(cursor).str());
  }
  return names;
}
inline std::vector<std::string> applicationsOf(const char* file) {
  IProfile profile(file);
  return namesUnder(profile, IProfile::Cursor(profile));
}
inline std::vector<std::string> keysOf(const char* file, const char* application) {
  IProfile profile(file);
  return namesUnder(profile, IProfile::Cursor(profile, application));
}
inline std::optional<long> integerOf(const char* file, const char* application, const char* key) {
  IProfile profile(file);
  if (!profile.containsKeyName(key, application)) return std::nullopt;
  return profile.integerWithKey(key, application);
}
inline std::optional<std::string> lastUserOf() {
  IProfile profile(scores);
  if (!profile.containsKeyName("Last User", "Last User")) return std::nullopt;
  return profile.elementWithKey("Last User", "Last User").str();
}
inline void writeInteger(const char* file, const char* application, const char* key, long value) {
  IProfile(file).addOrReplaceElementWithKey(key, value, application);
}
inline void writeLastUser(const char* name) {
  IProfile(scores).addOrReplaceElementWithKey("Last User", IString(name), "Last User");
}
// A user with all six score entries.
inline void writeUser(const char* name, long lastRange, long cheat, long tabulate, long tests = 0) {
  IProfile profile(scores);
  profile.addOrReplaceElementWithKey("Tests", tests, name);
  profile.addOrReplaceElementWithKey("Correct", 0L, name);
  profile.addOrReplaceElementWithKey("Answered", 0L, name);
  profile.addOrReplaceElementWithKey("LastRange", lastRange, name);
  profile.addOrReplaceElementWithKey("Cheat", cheat, name);
  profile.addOrReplaceElementWithKey("Tabulate", tabulate, name);
}

inline const std::vector<std::string> sixScoreKeys = {"Tests",     "Correct", "Answered",
                                                      "LastRange", "Cheat",   "Tabulate"};

// Each test in a fresh working folder, with no message box answer left over.
class TrainerTest : public ::testing::Test {
protected:
  void SetUp() override { IPlatformTest::clearMessageBoxes(); }
  void TearDown() override {
    EXPECT_EQ(IPlatformTest::pendingMessageBoxAnswers(), 0u) << "a queued answer was not used";
    IPlatformTest::clearMessageBoxes();
    installUnexpectedExitHandler();
  }
  const IPlatformTest::MessageBoxRecord* lastMessageBox() const {
    const auto& boxes = IPlatformTest::messageBoxes();
    return boxes.empty() ? nullptr : &boxes.back();
  }

  WorkingFolder folder;
};

}  // namespace trainertest
