/*
 * Wraps a QLineEdit as a window of the program: the constructor makes the widget, and the
 * accessors reach it through edit(). Without a widget the setters do nothing and the getters
 * answer 0 or an empty text.
 */
#include "IEntryField.h"

#include <QLineEdit>

#include <algorithm>

#include "Conversions.h"

namespace {
IEntryField::Style& defaultEntryStyle() {
  static IEntryField::Style style = IWindow::visible | IWindow::tabStop;
  return style;
}
// The cast relies on the constructor having given initializeChild a QLineEdit.
QLineEdit* edit(const IEntryField* field) { return static_cast<QLineEdit*>(field->widget()); }
}  // namespace

IEntryField::Style IEntryField::currentDefaultStyle() { return defaultEntryStyle(); }
void IEntryField::setDefaultStyle(const Style& style) { defaultEntryStyle() = style; }

IEntryField::IEntryField(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect,
                         const Style& style) {
  auto* w = new QLineEdit;
  w->setMaxLength(32);
  w->setMinimumSize(0, 0);
  initializeChild(w, id, parent, owner, rect, style);
}

IEntryField& IEntryField::setLimit(unsigned long limit) {
  // Capped before the cast to int: 50000 becomes 32767. Lowering the limit also cuts text already
  // in the field.
  if (QLineEdit* w = edit(this)) w->setMaxLength(static_cast<int>(std::min(limit, 32767ul)));
  return *this;
}

unsigned long IEntryField::limit() const {
  QLineEdit* w = edit(this);
  return w ? static_cast<unsigned long>(w->maxLength()) : 0;
}

IEntryField& IEntryField::setText(const char* text) {
  if (QLineEdit* w = edit(this)) w->setText(layer::toQt(text));
  return *this;
}

IString IEntryField::text() const {
  QLineEdit* w = edit(this);
  return w ? IString(layer::fromQt(w->text())) : IString();
}
