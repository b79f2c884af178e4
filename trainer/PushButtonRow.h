#pragma once
// Fills a row of push buttons on a set canvas, in the order given: each
// button is made with the canvas as parent and owner, is deleted with it and
// takes its text from the string table.

#include <initializer_list>

#include "IPushButton.h"
#include "ISetCanvas.h"

struct PushButtonEntry {
  IPushButton** button;  // where the new button is kept
  unsigned long id;
  unsigned long textId;
};

inline void addPushButtons(ISetCanvas* canvas, std::initializer_list<PushButtonEntry> entries) {
  const IPushButton::Style style = IPushButton::currentDefaultStyle() | IWindow::tabStop;
  for (const PushButtonEntry& entry : entries) {
    *entry.button = new IPushButton(entry.id, canvas, canvas, IRectangle(), style);
    (*entry.button)->setAutoDeleteObject();
    (*entry.button)->setText(IResourceId(entry.textId));
  }
}
