/*
 * Derives the data folder from the running executable's location, unless a test has set another,
 * which path() checks first on every call.
 */
#include "IDataDirectory.h"

#include <filesystem>
#include <system_error>

namespace {

std::string& testPath() {
  static std::string folder;
  return folder;
}

}  // namespace

void IDataDirectory::setPathForTesting(const std::string& folder) { testPath() = folder; }

std::string IDataDirectory::path() {
  if (!testPath().empty()) return testPath();
  // Computed once: the executable does not move while it runs.
  static const std::string directory = [] {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::canonical("/proc/self/exe", error);
    // A failure is kept too: later calls return the same empty string.
    if (error || program.empty()) return std::string();
    // Dropping ".." as text is right because canonical() has already resolved symbolic links:
    // /opt/bin/x gives /opt/lib/lexomire.
    return (program.parent_path() / ".." / LEXOMIRE_MODULE_SUBDIR).lexically_normal().string();
  }();
  return directory;
}
