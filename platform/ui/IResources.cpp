/*
 * Holds the program's resources in one map per kind, in a single object that lives until the
 * program exits. The add methods replace an entry with the same id. The getters throw through
 * missing(), so a caller that can do without an entry has to ask the matching has method first.
 * Menus and help tables come back as references into the maps, strings and images as values.
 */
#include "IResources.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "IException.h"
#include "ApplicationPrivate.h"
#include "Conversions.h"

namespace {

// Being noreturn, it lets the getters use the iterator straight after their check.
[[noreturn]] void missing(const char* kind, unsigned long id) {
  throw IException(std::string("The program's resources have no ") + kind + " with the id " +
                   std::to_string(id) + ".");
}

}  // namespace

IResources& IResources::instance() {
  static IResources resources;
  return resources;
}

IResources& IResources::addString(unsigned long id, const char* text) {
  // A null text is stored as an empty string, so hasString() is true for it and string() doesn't
  // throw.
  strings_[id] = text ? text : "";
  return *this;
}

bool IResources::hasString(unsigned long id) const { return strings_.count(id) != 0; }

IString IResources::string(unsigned long id) const {
  auto it = strings_.find(id);
  if (it == strings_.end()) missing("string", id);
  return IString(it->second);
}

IResources& IResources::addMenu(unsigned long id, std::vector<IMenuTemplateItem> items) {
  menus_[id] = std::move(items);
  return *this;
}

bool IResources::hasMenu(unsigned long id) const { return menus_.count(id) != 0; }

// The reference stays good while other ids are added, as map nodes don't move, but adding this id
// again or calling clear() leaves references to its items dangling.
const std::vector<IMenuTemplateItem>& IResources::menu(unsigned long id) const {
  auto it = menus_.find(id);
  if (it == menus_.end()) missing("menu", id);
  return it->second;
}

IResources& IResources::addPointer(unsigned long id, const char* imageFile) {
  QFile file(layer::toQt(imageFile));
  if (!file.open(QIODevice::ReadOnly))
    throw IException(std::string("The pointer image ") + (imageFile ? imageFile : "") +
                     " cannot be read.");
  // The image is decoded before the map is touched, so a failed load throws and leaves an earlier
  // image with this id in place.
  QImage image;
  if (!image.loadFromData(file.readAll()))
    throw IException(std::string("The file ") + (imageFile ? imageFile : "") +
                     " is not an image that can be read.");
  pointers_[id] = image;
  return *this;
}

IResources& IResources::addPointer(unsigned long id, const QImage& image) {
  pointers_[id] = image;
  return *this;
}

bool IResources::hasPointer(unsigned long id) const { return pointers_.count(id) != 0; }

QImage IResources::pointerImage(unsigned long id) const {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) missing("pointer", id);
  // QImage shares its pixels until a copy is written to, so returning it by value is cheap and the
  // stored image can't be changed through it.
  return it->second;
}

QIcon IResources::pointer(unsigned long id) const {
  // QPixmap needs a GUI application object, so that has to exist before the conversion;
  // pointerImage() does without.
  layer::ensureApplication();
  return QIcon(QPixmap::fromImage(pointerImage(id)));
}

IResources& IResources::addHelpTable(unsigned long id, std::vector<IHelpTableEntry> entries) {
  helpTables_[id] = std::move(entries);
  return *this;
}

IResources& IResources::addHelpSubtable(unsigned long id, std::vector<IHelpSubtableEntry> entries) {
  helpSubtables_[id] = std::move(entries);
  return *this;
}

bool IResources::hasHelpTable(unsigned long id) const { return helpTables_.count(id) != 0; }
bool IResources::hasHelpSubtable(unsigned long id) const { return helpSubtables_.count(id) != 0; }

const std::vector<IHelpTableEntry>& IResources::helpTable(unsigned long id) const {
  auto it = helpTables_.find(id);
  if (it == helpTables_.end()) missing("help table", id);
  return it->second;
}

const std::vector<IHelpSubtableEntry>& IResources::helpSubtable(unsigned long id) const {
  auto it = helpSubtables_.find(id);
  if (it == helpSubtables_.end()) missing("help subtable", id);
  return it->second;
}

void IResources::clear() {
  strings_.clear();
  menus_.clear();
  pointers_.clear();
  helpTables_.clear();
  helpSubtables_.clear();
}
