#pragma once
// A copy of the program's data directory (the word modules and the help
// libraries beside them) without the files a test names, which the loader
// and the help viewer use while the copy lives. A test shows with it what
// the program does when a module or a help library is missing, without
// touching the build tree.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "IDataDirectory.h"
#include "TemporaryFolder.h"

class ModuleDirectoryCopy {
public:
  explicit ModuleDirectoryCopy(const std::vector<std::string>& without) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(IDataDirectory::path())) {
      const std::string name = entry.path().filename().string();
      if (std::find(without.begin(), without.end(), name) != without.end()) continue;
      fs::copy_file(entry.path(), folder_.path() / name);
    }
    IDataDirectory::setPathForTesting(folder_.path().string());
  }
  ~ModuleDirectoryCopy() { IDataDirectory::setPathForTesting(""); }
  ModuleDirectoryCopy(const ModuleDirectoryCopy&) = delete;
  ModuleDirectoryCopy& operator=(const ModuleDirectoryCopy&) = delete;

  std::string path() const { return folder_.path().string(); }

private:
  TemporaryFolder folder_{"modules"};
};
