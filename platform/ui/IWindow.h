#pragma once
// A window of the program: one QWidget with an id, a parent (the window it
// lies in) and an owner (the window that receives its commands).
//
// Destroying a window destroys first the frames it owns (recursively), then
// its widget with all child widgets; every IWindow object of the destroyed
// tree loses its widget (isValid() becomes false) and is deleted when it was
// set to delete itself (setAutoDeleteObject). Deleting an IWindow object
// whose widget still exists destroys the window the same way.
//
// Positions and rectangles are in desktop coordinates (origin at the lower
// left corner, y upwards): for a top-level window relative to the desktop,
// for a child window relative to its parent's lower left corner.

#include <vector>

#include "IBase.h"
#include "IGeometry.h"
#include "IStyleFlags.h"

class QWidget;
class IEvent;
class IFrameWindow;
class IFont;
class IHandler;
class WindowTracker;

class IWindow : public IBase {
public:
  // Style bits shared by all child windows (canvases and controls).
  using Style = IStyleFlags<IWindow>;
  static constexpr Style noStyle{0};
  static constexpr Style visible{0x1};
  static constexpr Style disabled{0x2};
  static constexpr Style tabStop{0x4};
  static constexpr Style group{0x8};
  // Bits 0x100 and up belong to the individual classes.

  virtual ~IWindow();
  IWindow(const IWindow&) = delete;
  IWindow& operator=(const IWindow&) = delete;

  unsigned long id() const { return id_; }
  IWindow* parent() const { return parent_; }
  IWindow* owner() const { return owner_; }
  IWindow& setOwner(IWindow* owner);

  virtual IWindow& show(bool visibleNow = true);
  IWindow& hide() { return show(false); }
  bool isVisible() const;
  virtual IWindow& enable(bool enabled = true);
  IWindow& disable() { return enable(false); }
  bool isEnabled() const;
  // Gives this window the input focus (a frame passes it to the control that
  // last had it, or to its first control).
  virtual IWindow& setFocus();
  bool hasFocus() const;
  // The tab-stop style bit after creation: whether Tab and Shift+Tab stop on
  // the window (a window without it still takes the focus when clicked).
  IWindow& enableTabStop(bool tabStopOn = true);
  bool isTabStop() const;
  // Repaints the window now.
  IWindow& refresh();

  IWindow& setAutoDeleteObject(bool autoDelete = true);
  bool isAutoDeleteObject() const { return autoDelete_; }

  IWindow& setFont(const IFont& font);
  IFont font() const;

  virtual ISize size() const;
  virtual IRectangle rect() const;
  virtual IWindow& moveTo(const IPoint& lowerLeft);
  virtual IWindow& sizeTo(const ISize& size);
  virtual IWindow& moveSizeTo(const IRectangle& rect);

  // The desktop: its size() and rect() are the screen's.
  static IWindow* desktopWindow();

  QWidget* widget() const { return widget_; }
  bool isValid() const { return widget_ != nullptr; }
  // The IWindow whose widget is w, or null.
  static IWindow* windowFor(const QWidget* w);
  // The nearest IWindow of w or of one of its parent widgets, or null.
  static IWindow* windowAt(const QWidget* w);

  virtual bool isFrameWindow() const { return false; }
  // The frame this window lies in (itself for a frame), or null.
  IFrameWindow* frameWindow() const;

  // Runs the handlers attached to this window, the newest first, until one
  // answers true; answers whether one did.
  bool dispatch(IEvent& event);

  // Destroys the window now (see above). Safe to call more than once.
  void destroyWindow();

protected:
  IWindow();
  // Takes ownership of the widget; the parent's widget becomes its Qt parent
  // unless the widget already has one.
  void initialize(QWidget* widget, unsigned long id, IWindow* parent, IWindow* owner);
  // initialize() for a child window: then applies the style's visible,
  // disabled and tab-stop bits and places it at the rectangle unless it is
  // empty (a canvas lays its children out itself).
  void initializeChild(QWidget* widget, unsigned long id, IWindow* parent, IWindow* owner,
                       const IRectangle& rect, const Style& style);
  // A child window has been created with this window as its parent; canvases
  // put it into their layout.
  virtual void childAdded(IWindow* child);
  // The child is being destroyed or moved away: forget it.
  virtual void childRemoved(IWindow* child);
  // A destructor of a derived class calls this before destroyWindow(): the
  // object is on its way out and is neither told nor auto-deleted again.
  void prepareDestruction();
  // Called after the widget is gone, before an auto-delete.
  virtual void windowDestroyed() {}
  // Places a child window that no layout manages at its rectangle (parent
  // coordinates, lower left origin); repeated when the parent is resized.
  void placeChild(IWindow* child);
  // The widget that holds this window's child windows (the frame's inner area).
  virtual QWidget* childContainer() const;

private:
  friend class IHandler;
  friend class WindowTracker;
  friend class IWindowPrivate;
  void widgetGone();

  QWidget* widget_ = nullptr;
  WindowTracker* tracker_ = nullptr;
  unsigned long id_ = 0;
  IWindow* parent_ = nullptr;
  IWindow* owner_ = nullptr;
  bool autoDelete_ = false;
  bool hasPlacement_ = false;
  IRectangle placement_;
  std::vector<IHandler*> handlers_;  // oldest first
};
