#pragma once
// Watches the widget of one IWindow: tells the window when Qt destroys the
// widget behind the layer's back, and re-places the window's freely placed
// children (kept at their distance from the lower left corner) on resize.
// Its code lives in IWindow.cpp, with the window it watches, on purpose.

#include "InternalsOnly.h"

#include <QObject>

class IWindow;

class WindowTracker : public QObject {
  Q_OBJECT
public:
  WindowTracker(IWindow* window, QObject* watched);
  void release();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  IWindow* window_;
  QMetaObject::Connection destroyed_;
};

namespace layer {
// Whether the IWindow object still exists.
bool isLiveWindow(const IWindow* window);
}  // namespace layer
