/*
 * Copies the constant resource tables and the icon images into the window layer's registry.
 * menuItems() first rebuilds the nested menu spans as nested vectors of the registry's own item
 * type; strings and help tables need no such step.
 */
#include <QImage>

#include "IResources.h"
#include "ResourceTables.h"

namespace resources {
namespace {

// Calls itself for each item's submenu; an empty span gives an empty vector and ends the
// recursion. The main menu's Drill item thus arrives holding two items.
std::vector<IMenuTemplateItem> menuItems(std::span<const MenuItemEntry> entries) {
  std::vector<IMenuTemplateItem> items;
  items.reserve(entries.size());
  for (const MenuItemEntry& entry : entries) {
    IMenuTemplateItem item;
    item.id = entry.id;
    item.text = entry.text;
    item.items = menuItems(entry.items);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

void registerResources() {
  IResources& registry = IResources::instance();
  for (const StringEntry& entry : strings()) registry.addString(entry.id, entry.text);
  for (const MenuEntry& menu : menus()) registry.addMenu(menu.id, menuItems(menu.items));
  for (const HelpTable& table : helpTables()) {
    registry.addHelpTable(table.id, {table.windows.begin(), table.windows.end()});
  }
  for (const HelpSubtable& subtable : helpSubtables()) {
    registry.addHelpSubtable(subtable.id, {subtable.items.begin(), subtable.items.end()});
  }
  registry.addPointer(PointerId::programIcon, QImage(":/icons/program.png"));
  // Levels 0 to 2 give the ids 2305 to 2307 and the images level0.png to level2.png.
  for (unsigned long level = 0; level < 3; ++level) {
    registry.addPointer(PointerId::levelIcon(level),
                        QImage(QString(":/icons/level%1.png").arg(level)));
  }
  registry.addPointer(PointerId::dropImage, QImage(":/icons/dropimage.png"));
}

}  // namespace resources
