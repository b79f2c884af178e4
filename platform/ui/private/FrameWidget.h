#pragma once
// The top-level widget of an IFrameWindow: turns the window system's close
// into the frame's posted close request and keeps the frame's rectangle.
// Its code lives in IFrameWindow.cpp, with the frame it stands for, on purpose.

#include "InternalsOnly.h"

#include <QMargins>
#include <QTimer>
#include <QWidget>

class IFrameWindow;

class FrameWidget : public QWidget {
public:
  FrameWidget(IFrameWindow* frame, QWidget* ownerWindow);
  void release() { frame_ = nullptr; }
  // The window system's decoration the frame was last placed with.
  void setAppliedMargins(const QMargins& margins) { applied_ = margins; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // Once the window system has decorated the frame (its margins known only
  // after it is shown), places it again so that the whole frame, decoration
  // included, covers the rectangle asked for.
  void replaceWhenDecorated();
  IFrameWindow* frame_;
  QMargins applied_;
  bool replacing_ = false;
  QTimer* decorationWatch_ = nullptr;
  int decorationChecks_ = 0;
};
