#pragma once
// A push button. Pressing it sends a command with the button's id to its
// owner (and on up the owner chain to the first frame). A text from the
// string table marks its mnemonic with "~".

#include "IResourceId.h"
#include "IString.h"
#include "IWindow.h"

class IPushButton : public IWindow {
public:
  static constexpr Style defaultButton{0x100};  // the button Enter presses

  // visible.
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  IPushButton(unsigned long id, IWindow* parent, IWindow* owner,
              const IRectangle& rect = IRectangle(), const Style& style = currentDefaultStyle());

  IPushButton& setText(const char* text);
  IPushButton& setText(const IResourceId& stringId);
  IString text() const;
};
