#pragma once
// A temporary folder of help libraries for the tests of the help reader and
// the help windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "IFrameWindow.h"
#include "IHelpLibrary.h"
#include "TemporaryFolder.h"

// A fresh folder that IHelpLibrary reads libraries from while it lives.
class HelpFolder {
public:
  HelpFolder() {
    IHelpLibrary::setDirectoryForTesting(folder_.path().string());
  }
  ~HelpFolder() {
    IHelpLibrary::setDirectoryForTesting("");
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_.path() / name, std::ios::binary) << text;
  }
  std::string path() const { return folder_.path().string(); }

private:
  TemporaryFolder folder_{"help"};
};
