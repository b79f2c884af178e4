#pragma once
// The top-level widget of an IFrameWindow: turns the window system's close
// into the frame's posted close request and keeps the frame's rectangle.

#include <QWidget>

class IFrameWindow;

class FrameWidget : public QWidget {
public:
  FrameWidget(IFrameWindow* frame, QWidget* ownerWindow);
  void release() { frame_ = nullptr; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  IFrameWindow* frame_;
};
