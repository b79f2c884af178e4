/*
 * Manages radio button groups from the order of the child widgets and each button's group_ flag
 * instead of Qt's exclusivity. No group list is stored: membership is worked out anew on each
 * call, so a button added later or a call of enableGroup() counts at once. Selecting looks at the
 * whole group, selectedIndex() only from the asked button onwards.
 */
#include "IRadioButton.h"

#include <QRadioButton>

#include "Conversions.h"

namespace {
IRadioButton::Style& defaultRadioStyle() {
  static IRadioButton::Style style = IWindow::visible | IRadioButton::autoSelect;
  return style;
}
QRadioButton* radio(const IRadioButton* b) { return static_cast<QRadioButton*>(b->widget()); }

// The radio buttons on the same parent widget, in creation order.
std::vector<IRadioButton*> siblings(const IRadioButton* button) {
  std::vector<IRadioButton*> list;
  QWidget* parent = button->widget() ? button->widget()->parentWidget() : nullptr;
  if (!parent) return list;
  for (QObject* child : parent->children()) {
    if (!child->isWidgetType()) continue;
    // Other controls on the parent fail the cast and are passed over, so they neither join nor
    // split a group.
    if (auto* b = dynamic_cast<IRadioButton*>(IWindow::windowFor(static_cast<QWidget*>(child))))
      list.push_back(b);
  }
  return list;
}
}  // namespace

IRadioButton::Style IRadioButton::currentDefaultStyle() { return defaultRadioStyle(); }
void IRadioButton::setDefaultStyle(const Style& style) { defaultRadioStyle() = style; }

IRadioButton::IRadioButton(unsigned long id, IWindow* parent, IWindow* owner,
                           const IRectangle& rect, const Style& style)
    : group_(style.contains(group)), automatic_(style.contains(autoSelect)) {
  auto* w = new QRadioButton;
  w->setAutoExclusive(false);  // groups are ours, not the parent's
  initializeChild(w, id, parent, owner, rect, style);
  QObject::connect(w, &QRadioButton::clicked, w, [this] {
    // Qt has toggled the button before this runs, so a click on a checked one has just unchecked
    // it; select() checks it again.
    if (automatic_) select();
    else if (radio(this)) radio(this)->setChecked(!radio(this)->isChecked());  // undo Qt's toggle
  });
}

IRadioButton& IRadioButton::setText(const char* text) {
  if (QRadioButton* w = radio(this)) w->setText(layer::mnemonicText(text));
  return *this;
}

IString IRadioButton::text() const {
  QRadioButton* w = radio(this);
  if (!w) return IString();
  return IString(layer::tildeText(w->text()));
}

std::vector<IRadioButton*> IRadioButton::groupFromHere() const {
  std::vector<IRadioButton*> all = siblings(this), members;
  bool in = false;
  for (IRadioButton* b : all) {
    if (b == this) in = true;
    else if (in && b->group_) break;
    if (in) members.push_back(b);
  }
  return members;
}

// Gathers one group at a time and starts over at each group start until the group with this button
// is complete. With A (group), B, C (group), D: for B it returns A, B on reaching C; for D it
// drops A, B there and ends with C, D. Buttons before the first group start form a group of their
// own.
std::vector<IRadioButton*> IRadioButton::myGroup() const {
  std::vector<IRadioButton*> members;
  bool mine = false;
  for (IRadioButton* b : siblings(this)) {
    if (b->group_ && !members.empty()) {
      if (mine) return members;
      members.clear();
    }
    members.push_back(b);
    mine |= b == this;
  }
  return members;
}

IRadioButton& IRadioButton::select(bool selected) {
  QRadioButton* w = radio(this);
  if (!w) return *this;
  if (selected) {
    for (IRadioButton* b : myGroup()) {
      if (b != this && radio(b)) radio(b)->setChecked(false);
    }
  }
  w->setChecked(selected);
  return *this;
}

bool IRadioButton::isSelected() const {
  QRadioButton* w = radio(this);
  return w && w->isChecked();
}

// In a group A, B, C with C checked, A gives 2 and C gives 0; with A checked, B gives -1, as the
// count only runs forward.
long IRadioButton::selectedIndex() const {
  long index = 0;
  for (IRadioButton* b : groupFromHere()) {
    if (b->isSelected()) return index;
    ++index;
  }
  return -1;
}
