#pragma once
// The program's resources as plain tables: strings, menus, help tables and
// pointer images, each with the id under which the program asks for it.
// registerResources() hands them to the window layer's resource registry.

#include <cstddef>
#include <span>

#include "IResources.h"

namespace resources {

struct StringEntry {
  unsigned long id;
  const char* text;
};

// One item of a menu template; a submenu's items follow in `items`.
struct MenuItemEntry {
  unsigned long id;
  const char* text;
  std::span<const MenuItemEntry> items;
};

struct MenuEntry {
  unsigned long id;
  std::span<const MenuItemEntry> items;
};

// A help table maps a window to its subtable and its extended-help panel;
// a subtable maps the window's menu items and controls to their panels.
using HelpTableEntry = IHelpTableEntry;
using HelpSubtableEntry = IHelpSubtableEntry;
struct HelpTable {
  unsigned long id;
  std::span<const HelpTableEntry> windows;
};
struct HelpSubtable {
  unsigned long id;
  std::span<const HelpSubtableEntry> items;
};

// Range indexes 0 to 52; a range's label is its first and last word joined
// by " - " and serves as string 4896 + index and as string 2144 + index.
inline constexpr unsigned long rangeCount = 53;
inline constexpr unsigned long firstRangeLabelId = 4896;
inline constexpr unsigned long firstDrillTitleId = 2144;
extern const char* const rangeLabels[rangeCount];

std::span<const StringEntry> strings();
std::span<const MenuEntry> menus();
std::span<const HelpTable> helpTables();
std::span<const HelpSubtable> helpSubtables();

// Pointer ids: the program's icon, the three level icons and the drop image.
inline constexpr unsigned long programIcon = 2062;
inline constexpr unsigned long levelIconBase = 2305;
inline constexpr unsigned long dropImage = 2308;

// Fills the window layer's registry; called once by the program's start and
// by tests before they build windows.
void registerResources();

}  // namespace resources
