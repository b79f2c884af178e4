/*
 * Shows text in a Qt label that shortens only what it paints, and translates alignment values into
 * Qt's flags and word wrap. The text lives in the label, while alignment_ remembers the value
 * asked for. Without a label, setting a text does nothing and text() returns an empty string.
 */
#include "IStaticText.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "IResources.h"
#include "Conversions.h"

namespace {
IStaticText::Style& defaultTextStyle() {
  static IStaticText::Style style = IWindow::visible;
  return style;
}
QLabel* label(const IStaticText* text) { return static_cast<QLabel*>(text->widget()); }

// A text on one line that does not fit its window is shown cut with an
// ellipsis (the text itself stays whole).
class TextLabel : public QLabel {
protected:
  void paintEvent(QPaintEvent* event) override {
    // The indent comes off both sides: with contents 100 pixels wide and an indent of 4, text up
    // to 92 pixels is left to QLabel and longer text is cut to fit 92. Wrapped text goes to QLabel
    // whatever its width, as it can continue on further lines.
    const QRect area = contentsRect().adjusted(indent(), 0, -indent(), 0);
    if (wordWrap() || fontMetrics().horizontalAdvance(text()) <= area.width()) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, area.width()),
                          foregroundRole());
  }
};
}  // namespace

IStaticText::Style IStaticText::currentDefaultStyle() { return defaultTextStyle(); }
void IStaticText::setDefaultStyle(const Style& style) { defaultTextStyle() = style; }

IStaticText::IStaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect,
                         const Style& style) {
  auto* w = new TextLabel;
  // Plain text shows markup characters as they are, so the width measured in paintEvent() is that
  // of the text shown.
  w->setTextFormat(Qt::PlainText);
  w->setFocusPolicy(Qt::NoFocus);
  w->setMinimumSize(0, 0);
  w->setIndent(4);  // keep left and right aligned text off the window's edge
  initializeChild(w, id, parent, owner, rect, style);
  // Comes after initializeChild() because setAlignment() needs the widget; any earlier it would
  // set alignment_ and return.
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
    // An unlisted value is shown like centerLeft, though alignment_ keeps it as given.
    default: a = Qt::AlignLeft | Qt::AlignVCenter; break;
  }
  w->setAlignment(a);
  // Set on each call, so going from topLeftWrapped to topLeft turns wrapping off and lets long
  // text be cut with an ellipsis again.
  w->setWordWrap(alignment == topLeftWrapped);
  return *this;
}

IStaticText& IStaticText::setText(const char* text) {
  if (QLabel* w = label(this)) w->setText(layer::toQt(text));
  return *this;
}

IStaticText& IStaticText::setText(const IResourceId& stringId) {
  // An unknown id throws from string() before the label is touched, so the old text stays.
  return setText(IResources::instance().string(stringId).c_str());
}

IString IStaticText::text() const {
  QLabel* w = label(this);
  return w ? IString(layer::fromQt(w->text())) : IString();
}
