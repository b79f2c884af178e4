/*
 * Wraps a plain-text label as a frame extension below the client and keeps the default text twice,
 * in a member and in the label, so that defaultText() still answers when there is no widget.
 */
#include "IInfoArea.h"

#include <QLabel>

#include "IFont.h"
#include "IFrameWindow.h"
#include "IResources.h"
#include "ApplicationPrivate.h"
#include "Conversions.h"

IInfoArea::IInfoArea(IFrameWindow* frame) : frame_(frame) {
  layer::ensureApplication();
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setContentsMargins(4, 0, 4, 0);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The Ignored policy makes the layout disregard the label's width hint, so a long text can't
  // force the frame to grow wider.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  initialize(label, 0, frame, frame);
  if (frame) {
    frame->addExtension(this, IFrameWindow::belowClient, IFont(this).maxCharHeight(),
                        IFrameWindow::thinLine);
  }
  label->show();
}

IInfoArea& IInfoArea::setDefaultText(const IResourceId& textId) {
  return setDefaultText(IResources::instance().string(textId.id()).c_str());
}

IInfoArea& IInfoArea::setDefaultText(const char* text) {
  defaultText_ = IString(text);
  if (auto* label = static_cast<QLabel*>(widget())) label->setText(layer::toQt(defaultText_.str()));
  return *this;
}

IString IInfoArea::text() const {
  if (auto* label = static_cast<QLabel*>(widget())) return IString(layer::fromQt(label->text()));
  return IString();
}
