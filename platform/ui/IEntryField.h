#pragma once
// A one-line text field. Its limit is the most characters it takes
// (32 until set).

#include "IString.h"
#include "IWindow.h"

class IEntryField : public IWindow {
public:
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  IEntryField(unsigned long id, IWindow* parent, IWindow* owner,
              const IRectangle& rect = IRectangle(), const Style& style = currentDefaultStyle());

  IEntryField& setLimit(unsigned long limit);
  unsigned long limit() const;
  IEntryField& setText(const char* text);
  IString text() const;
};
