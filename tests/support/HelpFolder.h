#pragma once
// A temporary folder of help libraries for the tests of the help reader and
// the help windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "IFrameWindow.h"
#include "IHelpLibrary.h"

// A fresh folder that IHelpLibrary reads libraries from while it lives.
class HelpFolder {
public:
  HelpFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("lexomire-help-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    IHelpLibrary::setDirectoryForTesting(path_.string());
  }
  ~HelpFolder() {
    IHelpLibrary::setDirectoryForTesting("");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  std::string path() const { return path_.string(); }

private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};
