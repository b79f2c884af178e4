#pragma once
// The help of a frame: a help instance on a help table of the program's
// resources, with its help libraries, shown in a help viewer window.
//
// The help table maps the frame's id to the frame's subtable and its
// extended-help panel. General help shows the extended-help panel; help
// contents shows the list of all panels; keys help asks the frame's
// IHelpHandler (keys-help query) for its panel and shows it. F1 shows the
// panel of the menu item or control it is pressed on, from the subtable;
// a control without a panel of its own shows that of the window it lies
// in, and in the end the frame's extended help. A frame without a help
// window of its own uses that of its owner.
//
// Panels are looked for in the libraries in the order in which they were
// added. The viewer shows a clear message when a library or panel is
// missing. Deleting the help window closes what it shows.

#include <memory>
#include <string>

#include "IBase.h"
#include "IGeometry.h"
#include "IResourceId.h"

class IFrameWindow;
class IHelpLibraries;
class HelpViewer;
class IWindow;
class QWidget;

class IHelpWindow : public IBase {
public:
  class Settings {
  public:
    Settings() = default;
    Settings& setHelpTable(const IResourceId& table) { table_ = table.id(); return *this; }
    // File names separated by blanks, after those already given.
    Settings& addLibraries(const char* names);
    Settings& setTitle(const IResourceId& titleId) { titleId_ = titleId.id(); return *this; }
    unsigned long helpTable() const { return table_; }
    const std::string& libraries() const { return libraries_; }
    unsigned long title() const { return titleId_; }

  private:
    unsigned long table_ = 0;
    std::string libraries_;
    unsigned long titleId_ = 0;
  };

  enum HelpType { general, contents, keys };

  IHelpWindow(const IResourceId& helpTable, IFrameWindow* frame);
  IHelpWindow(const Settings& settings, IFrameWindow* frame);
  IHelpWindow(const IHelpWindow&) = delete;
  IHelpWindow& operator=(const IHelpWindow&) = delete;
  virtual ~IHelpWindow();

  IHelpWindow& addLibraries(const char* names);
  IHelpWindow& setTitle(const IResourceId& titleId);
  IHelpWindow& setTitle(const char* title);
  std::string title() const { return title_; }
  // The viewer's place and size, in desktop coordinates.
  IHelpWindow& setCoverPageSize(const IRectangle& rect);
  IRectangle coverPage() const { return cover_; }

  // General help, help contents or keys help.
  IHelpWindow& show(HelpType type);
  // A panel by number.
  IHelpWindow& show(const IResourceId& panel);
  IHelpWindow& hide();
  bool isVisible() const;

  IFrameWindow* frame() const { return frame_; }
  unsigned long helpTable() const { return table_; }
  // The libraries in search order.
  std::string libraries() const;
  // The viewer, null until help is first shown (and after the frame is gone).
  HelpViewer* viewer() const;
  // The panel on show, 0 when none (nothing shown, contents or a message).
  unsigned long shownPanel() const;
  // The extended-help panel of the frame in the help table, 0 without one.
  unsigned long extendedHelpPanel() const;
  // The panel of an item or control in the frame's subtable, 0 without one.
  unsigned long subtablePanel(unsigned long itemId) const;

  // The help window that serves the window's frame (or the frame's owners).
  static IHelpWindow* helpWindowFor(const IWindow* window);
  // F1 on a control: its panel, else its window's, else general help.
  static bool showContextHelpFor(IWindow* window);
  // F1 on a menu item of a menu that belongs to window.
  static bool showMenuItemHelpFor(IWindow* window, unsigned long itemId);
  // Makes F1 ask for help; done by every help window and container.
  static void installHelpKey();

private:
  void build(unsigned long table, IFrameWindow* frame);
  HelpViewer* ensureViewer();
  void showViewer();

  unsigned long table_ = 0;
  IFrameWindow* frame_ = nullptr;
  std::unique_ptr<IHelpLibraries> libraries_;
  std::string title_;
  IRectangle cover_;
  bool hasCover_ = false;
  struct Viewer;
  std::unique_ptr<Viewer> viewer_;
};
