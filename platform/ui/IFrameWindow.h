#pragma once
// A frame window: a top-level window with a title bar, a client window and
// frame extensions. From top to bottom: the menu bar, the extensions above
// the client, the client, the information area, the extensions below the
// client. A frame with an owner is destroyed with its owner and stays on
// top of it.
//
// The frame's rectangle (rect(), moveSizeTo, moveTo, sizeTo) is the whole
// frame, title bar and border included, in desktop coordinates.

#include <string>
#include <vector>

#include "IResourceId.h"
#include "IWindow.h"

class IMenuBar;
class FrameWidget;
class QFrame;

class IFrameWindow : public IWindow {
public:
  using Style = IStyleFlags<IFrameWindow>;
  static constexpr Style noStyle{0};
  static constexpr Style titleBar{0x1};
  static constexpr Style systemMenu{0x2};
  static constexpr Style minimizeButton{0x4};
  static constexpr Style maximizeButton{0x8};
  static constexpr Style sizingBorder{0x10};
  static constexpr Style dialogBorder{0x20};
  static constexpr Style border{0x40};
  static constexpr Style dialogBackground{0x80};
  static constexpr Style windowList{0x100};  // an entry in the system's window list
  static constexpr Style icon{0x200};        // the pointer of the frame's id as its icon
  static constexpr Style shellPosition{0x400};
  static constexpr Style visible{0x800};

  // titleBar, systemMenu, minimize and maximize buttons, sizing border,
  // window list, shell position.
  static Style defaultStyle();
  static Style currentDefaultStyle() { return defaultStyle(); }
  static void setDefaultStyle(const Style& style);

  enum Location { aboveClient, belowClient };
  enum SeparatorType { none, thinLine, thickLine };

  // A top-level frame without an owner, titled with the string of the id
  // (no title when there is no such string), hidden, at nextShellRect().
  explicit IFrameWindow(const IResourceId& id, const Style& style = defaultStyle());
  IFrameWindow(const IResourceId& id, IWindow* owner, const Style& style = defaultStyle());
  ~IFrameWindow() override;

  bool isFrameWindow() const override { return true; }
  const Style& style() const { return style_; }

  IFrameWindow& setClient(IWindow* client);
  IWindow* client() const { return client_; }

  IFrameWindow& addExtension(IWindow* extension, Location location, unsigned long height,
                             SeparatorType separator = none);
  IFrameWindow& setExtensionSize(IWindow* extension, unsigned long height);
  IFrameWindow& removeExtension(IWindow* extension);
  // The height of an extension, 0 when the window is none of this frame's.
  unsigned long extensionSize(const IWindow* extension) const;

  // Places the window between the client and the extensions below it (the
  // information area); null takes it away.
  IFrameWindow& setInfoArea(IWindow* infoArea);
  IWindow* infoArea() const { return infoArea_; }

  // The menu bar built for this frame, or null.
  IMenuBar* menuBar() const { return menuBar_; }

  IFrameWindow& setTitle(const char* title);
  std::string title() const;
  bool hasTitleBar() const { return style_.contains(titleBar); }

  // Asks for the frame to be closed: posts the close request to the message
  // loop. The system menu's Close and the title bar's close button post the
  // same request.
  IFrameWindow& close();

  IFrameWindow& removeFromWindowList();
  IFrameWindow& addToWindowList();
  bool isInWindowList() const { return inWindowList_; }

  ISize size() const override;
  IRectangle rect() const override;
  IWindow& moveTo(const IPoint& lowerLeft) override;
  IWindow& sizeTo(const ISize& size) override;
  IWindow& moveSizeTo(const IRectangle& rect) override;
  IWindow& show(bool visibleNow = true) override;
  IWindow& setFocus() override;

  // The next of a cascade of default positions for frames on the desktop.
  static IRectangle nextShellRect();

  // The close request's handling: the frame's handlers get an IFrameEvent;
  // when none answers true the frame is destroyed.
  void handleCloseRequest();

protected:
  QWidget* childContainer() const override;
  void windowDestroyed() override;
  void childRemoved(IWindow* child) override;

private:
  friend class IMenuBar;
  friend class FrameWidget;
  struct Extension {
    IWindow* window;
    Location location;
    unsigned long height;
    SeparatorType separator;
    QFrame* line;
  };
  void build(const IResourceId& id, IWindow* owner, const Style& style);
  void relayout();
  void setMenuBar(IMenuBar* menuBar);
  void applyGeometry();

  Style style_;
  FrameWidget* frame_ = nullptr;
  IWindow* client_ = nullptr;
  IWindow* infoArea_ = nullptr;
  IMenuBar* menuBar_ = nullptr;
  std::vector<Extension> extensions_;
  bool inWindowList_ = false;
  bool counted_ = false;
  IRectangle wanted_;  // the frame rectangle asked for, in desktop coordinates
  std::string title_;
};
