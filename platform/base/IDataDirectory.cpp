#include "IDataDirectory.h"

#include <filesystem>
#include <system_error>

std::string IDataDirectory::path() {
  // Computed once: the executable does not move while it runs.
  static const std::string directory = [] {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::canonical("/proc/self/exe", error);
    if (error || program.empty()) return std::string();
    return (program.parent_path() / ".." / LEXOMIRE_MODULE_SUBDIR).lexically_normal().string();
  }();
  return directory;
}
