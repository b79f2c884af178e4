#pragma once
// Fresh, empty folders for the time of one test, removed with all they hold
// afterwards: a TemporaryFolder somewhere in the system's temporary
// directory, and a WorkingFolder that is also the working directory while it
// lives (the profile files are opened by bare name in it).

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class TemporaryFolder {
public:
  explicit TemporaryFolder(const std::string& purpose) {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("lexomire-" + purpose + "-" + std::to_string(::getpid()) + "-" +
             std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  bool holds(const char* fileName) const { return std::filesystem::exists(path_ / fileName); }

private:
  std::filesystem::path path_;
};

class WorkingFolder : public TemporaryFolder {
public:
  explicit WorkingFolder(const std::string& purpose = "work")
      : TemporaryFolder(purpose), previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path());
  }
  ~WorkingFolder() { std::filesystem::current_path(previous_); }

private:
  std::filesystem::path previous_;
};
