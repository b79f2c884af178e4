#include "IStaticText.h"

#include <QLabel>

#include "IResources.h"
#include "Conversions.h"

namespace {
IStaticText::Style& defaultTextStyle() {
  static IStaticText::Style style = IWindow::visible;
  return style;
}
QLabel* label(const IStaticText* text) { return static_cast<QLabel*>(text->widget()); }
}  // namespace

IStaticText::Style IStaticText::currentDefaultStyle() { return defaultTextStyle(); }
void IStaticText::setDefaultStyle(const Style& style) { defaultTextStyle() = style; }

IStaticText::IStaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect,
                         const Style& style) {
  auto* w = new QLabel;
  w->setTextFormat(Qt::PlainText);
  w->setFocusPolicy(Qt::NoFocus);
  w->setMinimumSize(0, 0);
  w->setIndent(4);  // keep left and right aligned text off the window's edge
  initializeChild(w, id, parent, owner, rect, style);
  setAlignment(centerLeft);
}

IStaticText& IStaticText::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  QLabel* w = label(this);
  if (!w) return *this;
  Qt::Alignment a;
  switch (alignment) {
    case topLeft: case topLeftWrapped: a = Qt::AlignLeft | Qt::AlignTop; break;
    case topCenter: a = Qt::AlignHCenter | Qt::AlignTop; break;
    case topRight: a = Qt::AlignRight | Qt::AlignTop; break;
    case centerLeft: a = Qt::AlignLeft | Qt::AlignVCenter; break;
    case centerCenter: a = Qt::AlignCenter; break;
    case centerRight: a = Qt::AlignRight | Qt::AlignVCenter; break;
    case bottomLeft: a = Qt::AlignLeft | Qt::AlignBottom; break;
    case bottomCenter: a = Qt::AlignHCenter | Qt::AlignBottom; break;
    case bottomRight: a = Qt::AlignRight | Qt::AlignBottom; break;
    default: a = Qt::AlignLeft | Qt::AlignVCenter; break;
  }
  w->setAlignment(a);
  w->setWordWrap(alignment == topLeftWrapped);
  return *this;
}

IStaticText& IStaticText::setText(const char* text) {
  if (QLabel* w = label(this)) w->setText(layer::toQt(text));
  return *this;
}

IStaticText& IStaticText::setText(const IResourceId& stringId) {
  return setText(IResources::instance().string(stringId).c_str());
}

IString IStaticText::text() const {
  QLabel* w = label(this);
  return w ? IString(layer::fromQt(w->text())) : IString();
}
