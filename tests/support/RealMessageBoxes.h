#pragma once
// Real message boxes, with the test driver's message-box seam off: each box
// that the code under test shows is answered by a key pressed on it, as a
// learner presses it, from a timer that runs inside the box's own modal loop.
// The keys go to the box's focus widget, so that the button that holds the
// focus and the box's default and escape buttons decide, as on screen.
//
// While an object lives the seam is off; the destructor turns it back on.
// Each box seen is recorded with its title, text, icon, buttons and the
// button that has the focus when the key is pressed.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <string>
#include <vector>

#include "IPlatformTest.h"

class RealMessageBoxes {
public:
  struct Box {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<std::string> buttons;  // in the order the box lays them out
    std::string focusedButton;         // the button the key went to
    std::string defaultButton;
    std::string clickedButton;         // empty when the key pressed none
  };

  RealMessageBoxes() {
    IPlatformTest::setMessageBoxSeam(false);
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answerActiveBox(); });
    timer_.start();
  }
  ~RealMessageBoxes() {
    timer_.stop();
    IPlatformTest::setMessageBoxSeam(true);
  }
  RealMessageBoxes(const RealMessageBoxes&) = delete;
  RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

  // The keys for the next boxes, one box each, in order; a key sequence such
  // as {Qt::Key_Tab, Qt::Key_Return} is pressed on one box.
  void pressOnNextBox(std::vector<int> keys) { keys_.push_back(std::move(keys)); }
  void pressOnNextBox(int key) { pressOnNextBox(std::vector<int>{key}); }

  const std::vector<Box>& boxes() const { return boxes_; }
  std::size_t unusedAnswers() const { return keys_.size(); }

private:
  static std::string text(const QAbstractButton* button) {
    return button ? button->text().toStdString() : std::string();
  }

  void answerActiveBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == answered_) return;
    answered_ = box;
    Box seen;
    // An empty title bar is shown as a blank title (an empty one would make the
    // window system show the program's name instead); it is recorded as empty.
    seen.title = box->windowTitle().trimmed().toStdString();
    seen.text = box->text().toStdString();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
      seen.buttons.push_back(text(button));
    }
    seen.defaultButton = text(box->defaultButton());
    if (keys_.empty()) {
      // Nobody expected this box: close it with its close button, which
      // answers like Escape, and let the test see it in boxes().
      boxes_.push_back(seen);
      box->close();
      return;
    }
    QPointer<QAbstractButton> clicked;
    std::vector<QMetaObject::Connection> connections;
    for (QAbstractButton* button : box->buttons()) {
      connections.push_back(QObject::connect(button, &QAbstractButton::clicked, box,
                                             [&clicked, button] { clicked = button; }));
    }
    const std::vector<int> keys = keys_.front();
    keys_.pop_front();
    QPointer<QMessageBox> alive(box);
    for (int key : keys) {
      if (!alive) break;
      QWidget* target = alive->focusWidget() ? alive->focusWidget() : alive.data();
      if (auto* button = qobject_cast<QAbstractButton*>(target)) seen.focusedButton = text(button);
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(target, &press);
      if (!alive) break;
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
      QApplication::sendEvent(alive->focusWidget() ? alive->focusWidget() : alive.data(), &release);
    }
    for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);
    seen.clickedButton = text(clicked);
    boxes_.push_back(seen);
    // A box the keys left open would hold the test for ever: it is closed,
    // and the empty clickedButton tells the test.
    if (alive && alive->isVisible()) alive->close();
  }

  QTimer timer_;
  std::deque<std::vector<int>> keys_;
  std::vector<Box> boxes_;
  QPointer<QMessageBox> answered_;
};
