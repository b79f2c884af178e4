/*
 * Builds Qt actions from a menu template, finds them again by id and turns a triggered action into
 * a command for the menu's target. An action carries its id, stored check mark and no-dismiss flag
 * as dynamic properties. The flat list actions_ holds the actions of the menu and its submenus,
 * and the lookups by id search it. chooseItem and the no-dismiss path both call QAction::trigger,
 * whose signal leads to triggered(), as it does for an ordinary choice by the user.
 */
#include "IMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <string>

#include "IException.h"
#include "IResources.h"
#include "CommandRouting.h"
#include "Conversions.h"
#include "MenuWidget.h"

namespace {

const char* const idProperty = "lexomireItemId";
const char* const noDismissProperty = "lexomireNoDismiss";
const char* const checkedProperty = "lexomireChecked";

IMenuItem::Style& defaultItemStyle() {
  static IMenuItem::Style style = IMenuItem::textStyle;
  return style;
}

IMenuItem::Attribute& defaultItemAttribute() {
  static IMenuItem::Attribute attribute = IMenuItem::noAttribute;
  return attribute;
}

unsigned long idOf(const QAction* action) {
  return static_cast<unsigned long>(action->property(idProperty).toULongLong());
}

bool storedCheck(const QAction* action) { return action->property(checkedProperty).toBool(); }

// A check mark shows only on a checkable action; an action is made
// checkable only while it carries the mark, so that choosing an item never
// toggles the mark by itself: the program decides.
void applyCheck(QAction* action, bool check) {
  // The mark is also stored as a property because Qt toggles a checkable action before it emits
  // the triggered signal. A checked item is thus unchecked in Qt when chosen, and triggered()
  // restores the mark from the property.
  action->setProperty(checkedProperty, check);
  action->setCheckable(check);
  action->setChecked(check);
}

[[noreturn]] void noSuchItem(unsigned long id) {
  throw IException("The menu has no item with the id " + std::to_string(id) + ".");
}

}  // namespace

// ---------------------------------------------------------------- items

IMenuItem::Style IMenuItem::currentDefaultStyle() { return defaultItemStyle(); }
void IMenuItem::setDefaultStyle(const Style& style) { defaultItemStyle() = style; }
IMenuItem::Attribute IMenuItem::currentDefaultAttribute() { return defaultItemAttribute(); }
void IMenuItem::setDefaultAttribute(const Attribute& attribute) { defaultItemAttribute() = attribute; }

IMenuItem::IMenuItem(unsigned long id, const Style& style, const Attribute& attribute)
    : id_(id), style_(style), attribute_(attribute) {}

// ---------------------------------------------------------------- widget

bool MenuWidget::isNoDismiss(const QAction* action) {
  return action && action->property(noDismissProperty).toBool();
}

// On true the action has been triggered here and the caller must not pass the event on, since
// QMenu would close the menu. Disabled items, submenu openers and separators give false and get
// QMenu's usual handling.
bool MenuWidget::triggerKeepingOpen(QAction* action) {
  if (!action || !isNoDismiss(action) || !action->isEnabled() || action->menu() ||
      action->isSeparator())
    return false;
  setActiveAction(action);
  action->trigger();
  update();
  return true;
}

void MenuWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (triggerKeepingOpen(actionAt(event->position().toPoint()))) return;
  QMenu::mouseReleaseEvent(event);
}

void MenuWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    if (triggerKeepingOpen(activeAction())) return;
  } else if (!event->text().isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const QChar typed = event->text().at(0).toLower();
    // Compares the character after the first '&' without regard to case, so "&Save" answers to s
    // and S. "&&" stands for a literal ampersand and gives no match. An ordinary item with the
    // same letter doesn't end the loop, because triggerKeepingOpen refuses it.
    for (QAction* action : actions()) {
      const QString text = action->text();
      const qsizetype amp = text.indexOf(u'&');
      if (amp >= 0 && amp + 1 < text.size() && text[amp + 1] != u'&' &&
          text[amp + 1].toLower() == typed && triggerKeepingOpen(action))
        return;
    }
  }
  QMenu::keyPressEvent(event);
}

// ---------------------------------------------------------------- menu

void IMenu::buildItems(QWidget* menuWidget, const std::vector<IMenuTemplateItem>& items) {
  // The cast that succeeds decides how items are added. A separator goes into a menu but is
  // skipped in a menu bar.
  auto* bar = qobject_cast<QMenuBar*>(menuWidget);
  auto* menu = qobject_cast<QMenu*>(menuWidget);
  for (const IMenuTemplateItem& item : items) {
    if (item.separator || (item.id == 0 && item.text == "-")) {
      if (menu) menu->addSeparator();
      continue;
    }
    QAction* action = nullptr;
    if (!item.items.empty()) {
      auto* sub = new MenuWidget(menuWidget);
      sub->setTitle(layer::mnemonicText(item.text.c_str()));
      // The recursion appends the submenu's items to actions_ before the action that opens it, so
      // if both have the same id, findAction returns the inner item.
      buildItems(sub, item.items);
      action = sub->menuAction();
      if (bar) bar->addMenu(sub);
      else menu->addMenu(sub);
    } else {
      action = new QAction(layer::mnemonicText(item.text.c_str()), menuWidget);
      menuWidget->addAction(action);
      // Only items without a submenu are connected, so opening a submenu sends no command. With
      // menuWidget as the context object, the connection ends when that widget is destroyed.
      QObject::connect(action, &QAction::triggered, menuWidget, [this, action] { triggered(action); });
    }
    action->setProperty(idProperty, static_cast<qulonglong>(item.id));
    applyCheck(action, item.checked);
    action->setEnabled(!item.disabled);
    actions_.push_back(action);
  }
}

void IMenu::triggered(QAction* action) {
  applyCheck(action, storedCheck(action));  // undo Qt's own toggling
  const unsigned long id = idOf(action);
  // The id is already a local copy, so the action isn't used again once itemChosen() and the
  // command handling begin.
  if (!MenuWidget::isNoDismiss(action)) itemChosen();
  layer::sendCommand(this, commandTarget(), id, ICommandEvent::menu);
}

QAction* IMenu::findAction(unsigned long id) const {
  for (QAction* action : actions_) {
    if (idOf(action) == id) return action;
  }
  return nullptr;
}

// Validity is checked before the search because actions_ holds bare pointers to actions that the
// Qt widgets own and delete.
QAction* IMenu::action(unsigned long id) const { return isValid() ? findAction(id) : nullptr; }

bool IMenu::containsItem(unsigned long id) const { return action(id) != nullptr; }

// Overwrites all three attributes, not just those that are set: an item carrying only noDismiss
// also removes the check mark and enables the entry. To change a single attribute, start from the
// result of menuItem().
IMenu& IMenu::setItem(const IMenuItem& item) {
  QAction* a = action(item.id());
  if (!a) noSuchItem(item.id());
  if (!item.text().empty()) a->setText(layer::mnemonicText(item.text().c_str()));
  a->setProperty(noDismissProperty, item.isNoDismiss());
  applyCheck(a, item.isChecked());
  a->setEnabled(!item.isDisabled());
  return *this;
}

IMenuItem IMenu::menuItem(unsigned long id) const {
  QAction* a = action(id);
  if (!a) noSuchItem(id);
  // The new item starts with the shared default attributes, so each of the three is then set or
  // cleared explicitly to match the action.
  IMenuItem item(id);
  item.setText(layer::tildeText(a->text()).c_str());
  item.setNoDismiss(MenuWidget::isNoDismiss(a));
  item.setChecked(storedCheck(a));
  item.setDisabled(!a->isEnabled());
  return item;
}

IMenu& IMenu::checkItem(unsigned long id, bool check) {
  QAction* a = action(id);
  if (!a) noSuchItem(id);
  applyCheck(a, check);
  return *this;
}

bool IMenu::isItemChecked(unsigned long id) const {
  QAction* a = action(id);
  if (!a) noSuchItem(id);
  return storedCheck(a);
}

IMenu& IMenu::enableItem(unsigned long id, bool enable) {
  QAction* a = action(id);
  if (!a) noSuchItem(id);
  a->setEnabled(enable);
  return *this;
}

bool IMenu::isItemEnabled(unsigned long id) const {
  QAction* a = action(id);
  if (!a) noSuchItem(id);
  return a->isEnabled();
}

IMenu& IMenu::setText(unsigned long id, const char* text) {
  QAction* a = action(id);
  if (!a) noSuchItem(id);
  a->setText(layer::mnemonicText(text));
  return *this;
}

// True means that the item was triggered, not that a handler accepted its command. An item that
// opens a submenu can't be chosen.
bool IMenu::chooseItem(unsigned long id) {
  QAction* a = action(id);
  if (!a || !a->isEnabled() || a->menu()) return false;
  if (!widget()->isEnabled()) return false;
  // A learner reaches the item only through the submenus that hold it: each
  // of them must be enabled, up to the menu itself.
  for (auto* holder = qobject_cast<QMenu*>(a->parent()); holder && holder != widget();
       holder = qobject_cast<QMenu*>(holder->parent())) {
    if (!holder->menuAction()->isEnabled()) return false;
  }
  a->trigger();
  return true;
}
