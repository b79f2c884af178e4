#include "FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "ApplicationFilter.h"

namespace {

// Watches the program's top-level windows: remembers the order they were
// last active in, and when the active one is hidden or destroyed hands the
// keyboard to its owner, else to the window active before it that is still
// shown. Only the window that had the keyboard going moves it, so a learner
// who switched to another program keeps the focus there.
class FocusReturn : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) return false;
    if (!watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) return false;
    if (type == QEvent::WindowActivate) {
      remember(window);
    } else if (window->isHidden()) {
      // Qt takes the activation away from a window as it hides it (closed or
      // destroyed); one that loses it while still shown gave the keyboard to
      // another window, perhaps of another program, which keeps it.
      if (QWidget* next = successorOf(window)) next->activateWindow();
    }
    return false;
  }

private:
  void remember(QWidget* window) {
    std::erase_if(activated_, [window](const QPointer<QWidget>& w) { return !w || w == window; });
    activated_.emplace_back(window);
  }

  QWidget* successorOf(QWidget* gone) const {
    auto usable = [gone](QWidget* w) { return w && w != gone && w->isVisible(); };
    if (QWidget* owner = gone->parentWidget(); owner && usable(owner->window())) return owner->window();
    for (auto it = activated_.rbegin(); it != activated_.rend(); ++it) {
      if (usable(*it)) return *it;
    }
    return nullptr;
  }

  std::vector<QPointer<QWidget>> activated_;  // the most recently active last
};

}  // namespace

void layer::installFocusReturn() { layer::installApplicationFilter<FocusReturn>(); }
