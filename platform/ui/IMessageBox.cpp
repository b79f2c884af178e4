#include "IMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include <string>

#include "ICurrentApplication.h"
#include "IFrameWindow.h"
#include "TestSeam.h"
#include "ApplicationPrivate.h"
#include "Conversions.h"
#include "WindowTracker.h"

namespace {
// The owner's title bar text; none for an owner without a title bar, which
// includes every window that is no frame (a canvas, a container). Only a box
// without an owner bears the program's name.
std::string titleOf(IWindow* owner) {
  if (owner && layer::isLiveWindow(owner)) {
    if (!owner->isFrameWindow()) return std::string();
    auto* frame = static_cast<IFrameWindow*>(owner);
    return frame->hasTitleBar() ? frame->title() : std::string();
  }
  return ICurrentApplication::current().name();
}
thread_local std::string lastTitle;
}  // namespace

IMessageBox::IMessageBox(IWindow* owner) : owner_(owner) {}

const char* IMessageBox::title() const {
  lastTitle = titleOf(owner_);
  return lastTitle.c_str();
}

IMessageBox::Response IMessageBox::show(const char* text, unsigned long severity, unsigned long) {
  const std::string title = titleOf(owner_);
  const std::string body = text ? text : "";
  if (layer::TestSeam::messageBox) {
    return static_cast<Response>(layer::TestSeam::messageBox(title, body, severity));
  }
  layer::ensureApplication();
  QWidget* parent = owner_ && layer::isLiveWindow(owner_) && owner_->isValid()
                        ? owner_->widget()->window()
                        : nullptr;
  QMessageBox box(parent);
  // An empty title would make the window system show the program's name;
  // a blank keeps the title bar empty.
  box.setWindowTitle(title.empty() ? QStringLiteral(" ") : layer::toQt(title));
  box.setText(layer::toQt(body));
  box.setTextFormat(Qt::PlainText);
  if (severity == information) {
    QPushButton* okButton = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(okButton);
    box.setEscapeButton(okButton);
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
    return ok;
  }
  box.setIcon(QMessageBox::Warning);
  QPushButton* enterButton = box.addButton(QStringLiteral("Enter"), QMessageBox::AcceptRole);
  QPushButton* cancelButton = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(enterButton);
  box.setEscapeButton(cancelButton);
  box.exec();
  return box.clickedButton() == enterButton ? enter : cancel;
}
