/*
 * Writes the Motif hints of a frame to its X11 window, so that the window manager offers the
 * decorations and functions of its style. On another platform, or before the frame has a native
 * window, it does nothing.
 */
#include "WindowManagerHints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The Motif hints' bits (MwmUtil.h), which window managers still read.
constexpr std::uint32_t hintFunctions = 1u << 0;
constexpr std::uint32_t hintDecorations = 1u << 1;
constexpr std::uint32_t functionResize = 1u << 1;
constexpr std::uint32_t functionMove = 1u << 2;
constexpr std::uint32_t functionMinimize = 1u << 3;
constexpr std::uint32_t functionMaximize = 1u << 4;
constexpr std::uint32_t functionClose = 1u << 5;
constexpr std::uint32_t decorationBorder = 1u << 1;
constexpr std::uint32_t decorationResize = 1u << 2;
constexpr std::uint32_t decorationTitle = 1u << 3;
constexpr std::uint32_t decorationMenu = 1u << 4;
constexpr std::uint32_t decorationMinimize = 1u << 5;
constexpr std::uint32_t decorationMaximize = 1u << 6;

}  // namespace

void layer::tellWindowManager(QWidget* frame, const FrameDecorations& d) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  // The attribute is tested because winId() below would otherwise create the native window too
  // early.
  if (!x11 || !frame || !frame->testAttribute(Qt::WA_WState_Created)) return;
  xcb_connection_t* connection = x11->connection();
  if (!connection) return;
  // The atom's number, asked of the server once (a round trip).
  static const xcb_atom_t atom = [connection] {
    // This runs on the first call that gets here; a failed answer is kept as XCB_ATOM_NONE, and
    // later calls then write nothing.
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t number = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    // The caller owns an xcb reply; free() accepts null.
    std::free(reply);
    return number;
  }();
  if (atom == XCB_ATOM_NONE) return;

  // Qt's own hints give every frame with a title bar a sizing border and,
  // without buttons, every function; these say what the style allows.
  std::uint32_t functions = functionMove;
  // A title bar with only a system menu gives decorations 2 + 8 + 16 = 26 and functions 4 + 32 =
  // 36.
  std::uint32_t decorations = 0;
  if (d.titleBar || d.sizingBorder) decorations |= decorationBorder;
  if (d.titleBar) decorations |= decorationTitle;
  // The comma joins both assignments into one statement, so that both depend on the condition.
  if (d.systemMenu) decorations |= decorationMenu, functions |= functionClose;
  if (d.minimizeButton) decorations |= decorationMinimize, functions |= functionMinimize;
  if (d.maximizeButton) decorations |= decorationMaximize, functions |= functionMaximize;
  if (d.sizingBorder) decorations |= decorationResize, functions |= functionResize;
  // The first word says which of the following fields count, here functions and decorations; the
  // last two stay unused.
  const std::uint32_t hints[5] = {hintFunctions | hintDecorations, functions, decorations, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(frame->winId()),
                      atom, atom, 32, 5, hints);
}
