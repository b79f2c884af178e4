#pragma once
// Where the program's data lives: the word modules and the help libraries,
// in ../lib/lexomire beside the executable. The build tree and an installed
// tree have the same layout, so one rule serves both; never the working
// directory.

#include <string>

class IDataDirectory {
public:
  // The folder, absolute and normalised; empty when the program's own
  // location cannot be determined.
  static std::string path();
  // Makes `folder` the data directory until it is called again with an empty
  // folder: for tests that need a copy of it without a module or a help
  // library. The program never calls it.
  static void setPathForTesting(const std::string& folder);
};
