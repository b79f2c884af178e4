/*
 * Wraps a Qt button and turns its clicked signal, whether from mouse, key or mnemonic, into a
 * pushButton command sent through layer::sendCommand. Texts are converted on the way in and back
 * on the way out, so text() returns the tilde form, not Qt's.
 */
#include "IPushButton.h"

#include <QEvent>
#include <QPushButton>

#include "IResources.h"
#include "CommandRouting.h"
#include "Conversions.h"

namespace {
// A push button whose mnemonic presses it at once: Qt's own button plays
// an animated click of about 100 ms first.
class PushButton : public QPushButton {
protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Shortcut) {
      // A disabled button still consumes the shortcut, so Qt's animated handling doesn't run for
      // it either. Focus is asked for before the click, because the click sends the command at
      // once.
      if (isEnabled()) {
        setFocus(Qt::ShortcutFocusReason);
        click();
      }
      return true;
    }
    return QPushButton::event(event);
  }
};

IPushButton::Style& defaultButtonStyle() {
  static IPushButton::Style style = IWindow::visible;
  return style;
}
}  // namespace

IPushButton::Style IPushButton::currentDefaultStyle() { return defaultButtonStyle(); }
void IPushButton::setDefaultStyle(const Style& style) { defaultButtonStyle() = style; }

IPushButton::IPushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect,
                         const Style& style) {
  auto* w = new PushButton;
  // Enter on the focused button presses it, as Space does.
  w->setAutoDefault(true);
  w->setDefault(style.contains(defaultButton));
  initializeChild(w, id, parent, owner, rect, style);
  QObject::connect(w, &QPushButton::clicked, w, [this] {
    // Owner and parent are read at each press, so a later change of owner takes effect; without an
    // owner the parent gets the command.
    layer::sendCommand(this, this->owner() ? this->owner() : this->parent(), this->id(),
                       ICommandEvent::pushButton);
  });
}

IPushButton& IPushButton::setText(const char* text) {
  if (auto* w = static_cast<QPushButton*>(widget())) w->setText(layer::mnemonicText(text));
  return *this;
}

IPushButton& IPushButton::setText(const IResourceId& stringId) {
  return setText(IResources::instance().string(stringId).c_str());
}

IString IPushButton::text() const {
  auto* w = static_cast<QPushButton*>(widget());
  if (!w) return IString();
  return IString(layer::tildeText(w->text()));
}
