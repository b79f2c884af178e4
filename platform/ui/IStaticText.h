#pragma once
// A line or block of text. The alignment numbers are the platform's:
// 0 top left, 1 top centre, 2 top right, 3 top left with word wrap,
// 4 left and vertically centred, 5 centred both ways, 6 right and
// vertically centred, 7 bottom left, 8 bottom centre, 9 bottom right.

#include "IResourceId.h"
#include "IString.h"
#include "IWindow.h"

class IStaticText : public IWindow {
public:
  enum Alignment {
    topLeft = 0,
    topCenter = 1,
    topRight = 2,
    topLeftWrapped = 3,
    centerLeft = 4,
    centerCenter = 5,
    centerRight = 6,
    bottomLeft = 7,
    bottomCenter = 8,
    bottomRight = 9,
  };

  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  IStaticText(unsigned long id, IWindow* parent, IWindow* owner,
              const IRectangle& rect = IRectangle(), const Style& style = currentDefaultStyle());

  IStaticText& setAlignment(Alignment alignment);
  Alignment alignment() const { return alignment_; }
  IStaticText& setText(const char* text);
  // The text of the string with that id.
  IStaticText& setText(const IResourceId& stringId);
  IString text() const;

private:
  Alignment alignment_ = centerLeft;
};
