#pragma once
// The container requests that the layer raises from places that are no
// friends of ICnrCtl (event filters in anonymous namespaces).
#ifndef LEXOMIRE_UI_INTERNALS
#error "a header of the window layer's private side: the program uses the public headers only"
#endif

#include "ICnrCtl.h"

struct ContainerAccess {
  static void helpRequested(ICnrCtl& container) { container.helpRequested(); }
};
