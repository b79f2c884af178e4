#pragma once
// The one seam the product keeps for the test driver: while a hook is set,
// message boxes and the application's exit go to it in place of the screen
// and the end of the process. Nothing sets them in the program.

#include "InternalsOnly.h"

#include <functional>
#include <string>

namespace layer {

struct TestSeam {
  // Answers a message box in place of showing it.
  static std::function<unsigned long(const std::string& title, const std::string& text,
                                     unsigned long severity)>
      messageBox;
  // Called by ICurrentApplication::exit in place of ending the process.
  static std::function<void(int)> exit;
};

}  // namespace layer
