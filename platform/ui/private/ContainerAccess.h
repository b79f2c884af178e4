#pragma once
// The container requests that the layer raises from places that are no
// friends of ICnrCtl (event filters in anonymous namespaces).

#include "InternalsOnly.h"

#include "ICnrCtl.h"

struct ContainerAccess {
  static void helpRequested(ICnrCtl& container) { container.helpRequested(); }
};
