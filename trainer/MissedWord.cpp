/*
 * Finds, shows and deletes missed words. Opening an entry works out the word's range from the
 * range labels, binds that range's word module just long enough to look up the definition, and
 * shows the result in a box. Dropping an entry asks first, then removes it from its list and
 * deletes its key from the user's application in the profile. Entries hold only a pointer to the
 * user name, so the string it points at must outlive them.
 */
#include "MissedWord.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "ICnrCtl.h"
#include "IDMTargetDropEvent.h"
#include "IException.h"
#include "IFrameWindow.h"
#include "IMessageBox.h"
#include "IProfile.h"
#include "IResources.h"
#include "LibraryProcedure.h"
#include "ResourceIds.h"
#include "UserRecords.h"
#include "WordModuleFailure.h"

namespace {

// Range indexes run from 0 to 52, so this is an index and not the number of ranges.
constexpr std::uint32_t lastRange = 52;
// Room for 30 characters and the terminating zero.
constexpr std::size_t wordBufferSize = 31;
constexpr std::size_t definitionBufferSize = 71;
constexpr std::uint32_t wordsPerRange = 75;

// A key longer than a word buffer holds was not written by the trainer.
constexpr char noTrainerWord[] = "{no word of the trainer: longer than 30 characters}";

}  // namespace

std::uint32_t missedWordRange(const IString& word) {
  // std::string_view compares bytes as unsigned values, a proper beginning
  // of a text being the smaller.
  const std::string_view text = word.view();
  // Looks at the labels of ranges 1 to 52 and stops at the first that begins after the word. If
  // range 5 is the first such range, i is 4 and the word belongs to range 4. This relies on the
  // labels being in ascending byte order.
  for (std::uint32_t i = 0; i < lastRange; ++i) {
    const IString label = IResources::instance().string(StringId::firstRangeLabel + 1 + i);
    const std::string_view labelText = label.view();
    // Keeps the part of the label before " - "; a label without that separator is compared whole.
    const std::string_view firstWord = labelText.substr(0, labelText.find(" - "));
    if (firstWord > text) return i;
  }
  return lastRange;
}

void deleteMissedWordKey(const IString& userName, const IString& word) {
  IProfile missed(UserRecords::missedWordsFile);
  IProfile::Cursor keys(missed, userName);
  for (keys.setToFirst(); keys.isValid(); keys.setToNext()) {
    // The walk ends right after the deletion, so the cursor is not used on a changed file.
    if (missed.applicationOrKeyAt(keys) == word) {
      missed.deleteElementWithKey(word, userName);
      return;
    }
  }
}

// Entries.

MissedWordObject::MissedWordObject(const IString& word, long count, IString* userName)
    : ICnrObj(word), missCount(count), ownerName(userName) {}

MissedWordObject::~MissedWordObject() = default;

void MissedWordObject::handleOpen(ICnrCtl* container) {
  // The box belongs to the list's canvas, which has no title bar.
  IWindow* owner = container->parent();
  auto* entry = dynamic_cast<MissedWordObject*>(container->cursoredObject());
  if (!entry) entry = this;
  const IString word = entry->iconText();

  IString text = word + " was missed " + IString(entry->missCount) + " time" +
                 (entry->missCount == 1 ? "" : "s") + ".\n\ndefinition:\n";

  // A word of 31 bytes or more would leave no room for the terminator. Up to 30 bytes are copied
  // below, and the zero-filled buffer supplies the end of the string.
  if (word.length() >= wordBufferSize) {
    IMessageBox(owner).show(text + noTrainerWord, IMessageBox::information);
    return;
  }

  const std::uint32_t range = missedWordRange(word);
  std::array<char, wordBufferSize> wordBuffer{};
  std::memcpy(wordBuffer.data(), word.c_str(), word.length());
  std::array<char, definitionBufferSize> definition{};
  std::array<char, libraryNameSize> libraryName{};
  libraryNameForRange(range, libraryName.data());

  // The binding lives until the box is closed.
  std::optional<LibraryProcedure<LookupDefinitionProcedure>> lookUp;
  try {
    lookUp.emplace(procedureOrdinal(range, lookupDefinitionOffset), libraryName.data());
  } catch (const IModuleError& error) {
    IWindow* window = container->frameWindow();
    reportWordModuleFailure(window ? *window : *container, error,
                            "The details of this word cannot be shown.");
    return;
  }
  lookUp->address()(range, wordBuffer.data(), definition.data(), wordsPerRange);
  // Ends the text within the array even if the procedure filled all 71 bytes.
  definition.back() = '\0';
  text += definition.data();
  IMessageBox(owner).show(text, IMessageBox::information);
}

// Drag and drop.

MissedWordDragItem::MissedWordDragItem(const IDMItem::Handle& dragged) : IDMCnrItem(dragged) {}

MissedWordDragItem::~MissedWordDragItem() = default;

bool MissedWordDragItem::targetDrop(IDMTargetDropEvent&) {
  auto* entry = dynamic_cast<MissedWordObject*>(object());
  ICnrCtl* list = sourceContainer();
  if (!entry || !list || !list->containsObject(entry)) return false;

  // The box belongs to the list, which has no title bar.
  IMessageBox question(sourceWindow());
  if (question.show(IString("delete this missed word?\n") + entry->iconText(),
                    IMessageBox::warning) != IMessageBox::enter) {
    return false;
  }
  // Both strings are copied before the removal, so nothing below reads the entry once it has left
  // the list.
  const IString word = entry->iconText();
  const IString user = entry->userName();
  list->removeObject(entry);
  deleteMissedWordKey(user, word);
  return true;
}

MissedWordItemProvider::MissedWordItemProvider() = default;

MissedWordItemProvider::~MissedWordItemProvider() = default;

std::vector<IDMItem::Handle> MissedWordItemProvider::makeSourceItems(ICnrCtl* container,
                                                                     ICnrObj* object) {
  return IDMCnrItem::containerItems(container, object);
}

IDMItem::Handle MissedWordItemProvider::makeTargetItem(const IDMItem::Handle& dragged) {
  return std::make_shared<MissedWordDragItem>(dragged);
}
