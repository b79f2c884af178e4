/*
 * Loads a module from the program's module directory and hands out its entry points by ordinal.
 * The constructor turns the name into a path, checks the file, opens it and examines the table the
 * module exports, so an object that exists has a usable table. Look-ups then read that table in
 * the module's own memory, which the destructor gives up.
 */
#include "IDynamicLinkLibrary.h"

#include "IDataDirectory.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::size_t maximumNameLength = 64;

bool isNameCharacter(char c) {
  // Plain ranges rather than isalnum, so that the locale cannot admit further letters.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '_';
}

std::string moduleLabel(const std::string& moduleName) { return "Module \"" + moduleName + "\""; }

}  // namespace

bool IDynamicLinkLibrary::isValidModuleName(const char* moduleName) {
  if (!moduleName || !*moduleName) return false;
  std::size_t length = 0;
  for (const char* c = moduleName; *c; ++c) {
    // Counting stops at the first character too many: 64 pass, the 65th fails.
    if (!isNameCharacter(*c) || ++length > maximumNameLength) return false;
  }
  return true;
}

std::string IDynamicLinkLibrary::moduleDirectory() { return IDataDirectory::path(); }

std::string IDynamicLinkLibrary::modulePath(const char* moduleName) {
  if (!isValidModuleName(moduleName)) {
    const std::string shown = moduleName ? moduleName : "";
    throw IModuleError(shown, moduleLabel(shown) +
                                  " could not be loaded: a module name consists of letters, "
                                  "digits and underscores only, without path or extension");
  }
  const std::string directory = moduleDirectory();
  if (directory.empty()) {
    throw IModuleError(moduleName, moduleLabel(moduleName) +
                                       " could not be loaded: the program's module directory "
                                       "could not be determined");
  }
  return directory + "/" + moduleName + ".so";
}

IDynamicLinkLibrary::IDynamicLinkLibrary(const char* moduleName)
    : name_(moduleName ? moduleName : "") {
  // Also refuses a null name, which name_ holds as an empty text.
  const std::string path = modulePath(moduleName);
  const std::string failure = moduleLabel(name_) + " could not be loaded: ";

  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) throw IModuleError(name_, failure + path + " not found");
    throw IModuleError(name_, failure + path + ": " + std::strerror(errno));
  }
  if (!S_ISREG(status.st_mode)) throw IModuleError(name_, failure + path + " is not a file");

  // An absolute path: the loader opens exactly this file and searches nothing.
  handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* reason = ::dlerror();
    throw IModuleError(name_, failure + (reason ? reason : path + " cannot be opened"));
  }

  ::dlerror();
  info_ = static_cast<const LexomireModuleInfo*>(::dlsym(handle_, LEXOMIRE_MODULE_INFO_SYMBOL));
  std::string problem;
  // The version is compared before the other fields are read, since their layout is known only for
  // that version. A count of 0 without a table of exports is accepted, as it is never followed.
  if (!info_) {
    problem = path + " has no module table (" LEXOMIRE_MODULE_INFO_SYMBOL ")";
  } else if (info_->abiVersion != LEXOMIRE_MODULE_ABI_VERSION) {
    problem = path + " has module interface version " + std::to_string(info_->abiVersion) +
              ", expected " + std::to_string(LEXOMIRE_MODULE_ABI_VERSION);
  } else if (info_->exportCount > 0 && !info_->exports) {
    problem = path + " has a module table without entry points";
  }
  // The destructor does not run for an object whose constructor throws, so the module is closed
  // here.
  if (!problem.empty()) {
    ::dlclose(handle_);
    throw IModuleError(name_, failure + problem);
  }
  description_ = info_->description ? info_->description : "";
}

// Once the last load of the module is closed, entry points obtained from it must no longer be
// called.
IDynamicLinkLibrary::~IDynamicLinkLibrary() { ::dlclose(handle_); }

LexomireEntry IDynamicLinkLibrary::procAddress(unsigned long ordinal) const {
  for (unsigned int i = 0; i < info_->exportCount; ++i) {
    const LexomireModuleExport& entry = info_->exports[i];
    // An entry with a null pointer is passed over, so its ordinal is reported as missing unless a
    // later entry supplies it.
    if (entry.ordinal == ordinal && entry.entry) return entry.entry;
  }
  throw IModuleError(name_, moduleLabel(name_) + " has no entry point at ordinal " +
                                std::to_string(ordinal));
}
