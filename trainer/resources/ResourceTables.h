#pragma once
// The program's resources as plain tables: strings, menus, help tables and
// pointer images, each with the id under which the program asks for it.
// registerResources() hands them to the window layer's resource registry.
// Each table has a source file of its own (StringTable.cpp, MenuTable.cpp,
// HelpTables.cpp), and Resources.cpp registers them.

#include <cstddef>
#include <span>

#include "IResources.h"
#include "ResourceIds.h"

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

// A range's label is its first and last word joined by " - "; it serves as
// the range's string and as the title of its drill window.
extern const char* const rangeLabels[RangeId::count];

std::span<const StringEntry> strings();
std::span<const MenuEntry> menus();
std::span<const HelpTable> helpTables();
std::span<const HelpSubtable> helpSubtables();

// Fills the window layer's registry; called once by the program's start and
// by tests before they build windows.
void registerResources();

}  // namespace resources
