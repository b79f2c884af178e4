#pragma once
// The program's resources, filled by the program at start-up and looked up
// by id: the string table, menu templates, pointer images and help tables.
// Asking for an id that is not there throws an IException naming the id.

#include <map>
#include <string>
#include <vector>

#include <QImage>

#include "IString.h"

class QIcon;

// One item of a menu template. Text marks its mnemonic with "~"; an item
// with subitems opens a submenu; an item with the text "-" (and no id) is a
// separator line.
struct IMenuTemplateItem {
  unsigned long id = 0;
  std::string text;
  std::vector<IMenuTemplateItem> items;
  bool checked = false;
  bool disabled = false;
  bool separator = false;
};

// A help table: for each window, its help subtable and extended-help panel.
struct IHelpTableEntry {
  unsigned long windowId;
  unsigned long subtableId;
  unsigned long extendedHelpPanel;
};
// A help subtable: the panel of each menu item or control of a window.
struct IHelpSubtableEntry {
  unsigned long itemId;
  unsigned long panel;
};

class IResources {
public:
  static IResources& instance();

  IResources& addString(unsigned long id, const char* text);
  bool hasString(unsigned long id) const;
  IString string(unsigned long id) const;

  IResources& addMenu(unsigned long id, std::vector<IMenuTemplateItem> items);
  bool hasMenu(unsigned long id) const;
  const std::vector<IMenuTemplateItem>& menu(unsigned long id) const;

  // A pointer image from an image file (any format Qt reads) or an image.
  IResources& addPointer(unsigned long id, const char* imageFile);
  IResources& addPointer(unsigned long id, const QImage& image);
  bool hasPointer(unsigned long id) const;
  QIcon pointer(unsigned long id) const;
  QImage pointerImage(unsigned long id) const;

  IResources& addHelpTable(unsigned long id, std::vector<IHelpTableEntry> entries);
  IResources& addHelpSubtable(unsigned long id, std::vector<IHelpSubtableEntry> entries);
  bool hasHelpTable(unsigned long id) const;
  bool hasHelpSubtable(unsigned long id) const;
  const std::vector<IHelpTableEntry>& helpTable(unsigned long id) const;
  const std::vector<IHelpSubtableEntry>& helpSubtable(unsigned long id) const;

  // Forgets everything (for tests).
  void clear();

private:
  IResources() = default;
  std::map<unsigned long, std::string> strings_;
  std::map<unsigned long, std::vector<IMenuTemplateItem>> menus_;
  std::map<unsigned long, QImage> pointers_;  // decoded once, when added
  std::map<unsigned long, std::vector<IHelpTableEntry>> helpTables_;
  std::map<unsigned long, std::vector<IHelpSubtableEntry>> helpSubtables_;
};
