#pragma once
// A loaded word database module, found by its bare name ("LEXOMAT1") in the
// program's own module directory and asked for its entry points by ordinal.
//
// Where code is loaded from is fixed by the program's location alone: the
// module directory is <directory of the executable>/../lib/lexomire, the same
// in the build tree and in an installed tree. The working directory, the
// loader's search path and LD_LIBRARY_PATH play no part, and a name that is
// anything but letters, digits and underscores is refused before any file is
// touched, so that no name can change which directory is opened.
//
// Every failure throws IModuleError with a message that names the module and
// what is missing. Each object holds one load of the module (the loader counts
// loads), so several objects of one module stay usable until each is
// destroyed.

#include <string>

#include "IException.h"
#include "lexomire_module.h"

class IDynamicLinkLibrary {
public:
  // Loads <moduleDirectory()>/<moduleName>.so; the module must export its
  // table (lexomire_module_info) with the interface version the program
  // knows.
  explicit IDynamicLinkLibrary(const char* moduleName);
  ~IDynamicLinkLibrary();

  IDynamicLinkLibrary(const IDynamicLinkLibrary&) = delete;
  IDynamicLinkLibrary& operator=(const IDynamicLinkLibrary&) = delete;

  // The entry point at the ordinal; never null: throws IModuleError when the
  // module has no entry point there.
  LexomireEntry procAddress(unsigned long ordinal) const;

  // The same, cast to the procedure's real type (a function pointer type).
  template <typename Procedure>
  Procedure procAddressAs(unsigned long ordinal) const {
    return reinterpret_cast<Procedure>(procAddress(ordinal));
  }

  const std::string& name() const { return name_; }
  // The module's description text ("" when it gives none).
  const std::string& description() const { return description_; }

  // The program's data directory (IDataDirectory), where modules live.
  static std::string moduleDirectory();
  // The file that a module name maps to. Throws IModuleError for a name that
  // is not a bare module name, or when the module directory is unknown.
  static std::string modulePath(const char* moduleName);
  // Letters, digits and underscores only, at least one, at most 64.
  static bool isValidModuleName(const char* moduleName);

private:
  std::string name_;
  std::string description_;
  void* handle_ = nullptr;
  const LexomireModuleInfo* info_ = nullptr;
};
