#pragma once
// A combination box of the simple type: a text field with its list always
// shown below it. Choosing a list entry (click, or Up and Down in the text
// field) puts it into the text field. Key presses in the text field reach
// the keyboard handlers attached to the box.
//
// add(ascending, text) inserts in ascending order: letters compared without
// regard to case, entries equal but for case in byte order; add(end, text)
// appends, any other index inserts there.

#include <string>
#include <vector>

#include "IString.h"
#include "IWindow.h"

class QLineEdit;
class QListWidget;

class IComboBox : public IWindow {
public:
  using Style = IWindow::Style;
  static constexpr Style simpleType{0x100};
  // visible | simpleType until changed.
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  static constexpr unsigned long end = 0xFFFFFFFFUL;
  static constexpr unsigned long ascending = 0xFFFFFFFEUL;
  static constexpr unsigned long descending = 0xFFFFFFFDUL;

  IComboBox(unsigned long id, IWindow* parent, IWindow* owner,
            const IRectangle& rect = IRectangle(), const Style& style = currentDefaultStyle());

  // Answers the index at which the text was inserted.
  unsigned long add(unsigned long index, const char* text);
  // Adds every text in ascending or descending order: the same list as
  // adding them one after another with add(order, text), sorted once.
  IComboBox& addSorted(unsigned long order, const std::vector<IString>& texts);
  unsigned long count() const;
  IString itemText(unsigned long index) const;
  IComboBox& remove(unsigned long index);
  IComboBox& removeAll();

  IComboBox& setText(const char* text);
  IString text() const;
  // Selects the whole text of the text field, so that typing replaces it.
  IComboBox& selectText();

  // Walks the list entries from the first to the last.
  class Cursor {
  public:
    explicit Cursor(const IComboBox& box) : box_(box) {}
    bool setToFirst();
    bool setToNext();
    bool isValid() const { return valid_ && index_ < box_.count(); }
    void invalidate() { valid_ = false; }
    unsigned long asIndex() const { return index_; }

  private:
    friend class IComboBox;
    const IComboBox& box_;
    unsigned long index_ = 0;
    bool valid_ = false;
  };
  IString elementAt(const Cursor& cursor) const;
  // Removes the cursor's entry; the cursor becomes invalid.
  IComboBox& removeAt(Cursor& cursor);

  QLineEdit* textField() const { return edit_; }
  // The list control, holding every entry.
  QListWidget* list() const;

private:
  class ListFiller;
  // Puts the entries added while the list was hidden into the list control,
  // all at once.
  void fillList() const;

  QLineEdit* edit_ = nullptr;
  QListWidget* list_ = nullptr;
  // The entries in list order; the list control holds the same once filled.
  std::vector<std::string> entries_;
  mutable bool listBehind_ = false;
};
