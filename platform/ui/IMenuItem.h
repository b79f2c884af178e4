#pragma once
// One item of a menu: its id, text ("~" marks the mnemonic; empty keeps the
// menu's text when the item is set into a menu), style and attributes.
// The no-dismiss attribute keeps the menu open when the item is chosen.
// Its code lives in IMenu.cpp, with the menus that hold the items, on purpose.

#include <string>

#include "IStyleFlags.h"

class IMenuItem {
public:
  using Style = IStyleFlags<IMenuItem>;
  static constexpr Style noStyle{0};
  static constexpr Style textStyle{0x1};
  static constexpr Style separatorStyle{0x2};

  struct AttributeFamily;
  using Attribute = IStyleFlags<AttributeFamily>;
  static constexpr Attribute noAttribute{0};
  static constexpr Attribute noDismiss{0x1};
  static constexpr Attribute checked{0x2};
  static constexpr Attribute disabled{0x4};

  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);
  static Attribute currentDefaultAttribute();
  static void setDefaultAttribute(const Attribute& attribute);

  explicit IMenuItem(unsigned long id, const Style& style = currentDefaultStyle(),
                     const Attribute& attribute = currentDefaultAttribute());

  unsigned long id() const { return id_; }
  const Style& style() const { return style_; }
  const Attribute& attribute() const { return attribute_; }
  IMenuItem& setAttribute(const Attribute& attribute) { attribute_ = attribute; return *this; }
  IMenuItem& addAttribute(const Attribute& attribute) { attribute_ |= attribute; return *this; }

  const std::string& text() const { return text_; }
  IMenuItem& setText(const char* text) { text_ = text ? text : ""; return *this; }

  bool isNoDismiss() const { return attribute_.contains(noDismiss); }
  IMenuItem& setNoDismiss(bool on = true) { return set(noDismiss, on); }
  bool isChecked() const { return attribute_.contains(checked); }
  IMenuItem& setChecked(bool on = true) { return set(checked, on); }
  bool isDisabled() const { return attribute_.contains(disabled); }
  IMenuItem& setDisabled(bool on = true) { return set(disabled, on); }

private:
  IMenuItem& set(const Attribute& bit, bool on) {
    if (on) attribute_ |= bit;
    else attribute_ &= ~bit;
    return *this;
  }
  unsigned long id_;
  Style style_;
  Attribute attribute_;
  std::string text_;
};
