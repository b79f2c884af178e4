/*
 * Defines the two hooks, both empty until something sets them.
 */
#include "TestSeam.h"

namespace layer {

std::function<unsigned long(const std::string&, const std::string&, unsigned long)>
    TestSeam::messageBox;
std::function<void(int)> TestSeam::exit;

}  // namespace layer
