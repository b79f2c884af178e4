#pragma once

#include "ICnrMenuEvent.h"
#include "ICnrMenuHandler.h"

class ICnrCtl;

// Shows the range pop-up menu over a range object of the range container.
class RangeMenuHandler : public ICnrMenuHandler {
public:
  RangeMenuHandler() = default;
  ~RangeMenuHandler() override = default;
  void setContainer(ICnrCtl* rangeContainer) { container = rangeContainer; }

protected:
  bool showRangeMenu(ICnrMenuEvent& event);
  bool makePopUpMenu(ICnrMenuEvent& event) override { return showRangeMenu(event); }

private:
  ICnrCtl* container = nullptr;
};
