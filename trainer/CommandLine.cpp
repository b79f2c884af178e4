/*
 * Recognises the option by its first two characters and returns it whole; a separate call cuts out
 * the name.
 */
#include "CommandLine.h"

IString userOptionArgument(const ICurrentApplication& application) {
  if (application.argc() <= 1) return IString();
  const std::string argument = application.argv(1);
  for (const char* prefix : {"/U", "/u", "-U", "-u"}) {
    if (argument.compare(0, 2, prefix) == 0) return IString(argument);
  }
  return IString();
}

// IString positions start at 1, so "/Uann" gives "ann".
IString userNameOfOption(const IString& option) { return option.subString(3); }
