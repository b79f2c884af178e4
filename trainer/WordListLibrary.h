#pragma once
// The program's help libraries: the general help, and one word list per
// range, whose one panel is the range's word list. The word-list generator
// and the main window both name them here.

#include <cstdio>
#include <string>

#include "ResourceIds.h"

inline constexpr char generalHelpLibrary[] = "LEXTEST.HLP";
inline constexpr unsigned long wordListPanel = HelpPanel::rangeWordList;

// "LEXOM01.HLP" for range index 0 to "LEXOM53.HLP" for range index 52.
inline std::string wordListLibraryName(unsigned long rangeIndex) {
  char name[16];
  std::snprintf(name, sizeof name, "LEXOM%02lu.HLP", (rangeIndex + 1) % 100);
  return name;
}
