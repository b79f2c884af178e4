#pragma once
// Installs an application-wide event filter of the layer once the
// QApplication exists: the filter is made on the first call that finds the
// application, owned by it, and later calls do nothing.

#include "InternalsOnly.h"

#include <QApplication>

namespace layer {

template <class Filter>
void installApplicationFilter() {
  static Filter* filter = nullptr;
  if (filter || !QApplication::instance()) return;
  filter = new Filter;
  filter->setParent(QApplication::instance());
  QApplication::instance()->installEventFilter(filter);
}

}  // namespace layer
