#pragma once
// A radio button. Buttons on one parent form groups: a group starts at a
// button with the group style and takes the buttons created after it on the
// same parent up to the next such button. An automatic button, when
// clicked, checks itself and unchecks the others of its group.

#include "IString.h"
#include "IWindow.h"

class IRadioButton : public IWindow {
public:
  static constexpr Style autoSelect{0x100};

  // visible, automatic.
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  IRadioButton(unsigned long id, IWindow* parent, IWindow* owner,
               const IRectangle& rect = IRectangle(), const Style& style = currentDefaultStyle());

  IRadioButton& setText(const char* text);
  IString text() const;
  // Checks this button and unchecks the others of its group.
  IRadioButton& select(bool selected = true);
  bool isSelected() const;
  bool startsGroup() const { return group_; }
  // The group style bit after creation: the button starts a group (or no
  // longer does).
  IRadioButton& enableGroup(bool startsGroup = true) { group_ = startsGroup; return *this; }
  // The index of the checked button of the group this button belongs to,
  // counted from this button (0 for itself); -1 when none is checked.
  long selectedIndex() const;

private:
  std::vector<IRadioButton*> groupFromHere() const;
  std::vector<IRadioButton*> myGroup() const;
  bool group_ = false;
  bool automatic_ = false;
};
