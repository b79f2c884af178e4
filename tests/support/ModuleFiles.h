#pragma once
// Helpers shared by the module tests.

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "IDynamicLinkLibrary.h"

// Whether the module's file is loaded in this process right now. A probe
// with RTLD_NOLOAD loads nothing; when it finds the module it takes a load
// of its own, which is given back at once.
inline bool moduleIsLoaded(const char* moduleName) {
  const std::string path = IDynamicLinkLibrary::modulePath(moduleName);
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return false;
  ::dlclose(handle);
  return true;
}

inline bool moduleFileExists(const char* moduleName) {
  return std::filesystem::exists(IDynamicLinkLibrary::modulePath(moduleName));
}
