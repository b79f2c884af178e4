#pragma once
// The platform's errors. Every failure of a platform operation (a profile file
// that is damaged or cannot be written, a module or entry point that cannot be
// found, a window call that fails) is thrown as one of these, with a message
// that a learner can read and that names the file or module concerned.

#include <stdexcept>
#include <string>

class IException : public std::runtime_error {
public:
  explicit IException(const std::string& message) : std::runtime_error(message) {}
  const char* text() const { return what(); }
};

// A profile file that is not a valid profile, or that cannot be read, created
// or written. fileName() is the file's name as the caller gave it.
class IProfileError : public IException {
public:
  IProfileError(std::string fileName, const std::string& message)
      : IException(message), fileName_(std::move(fileName)) {}
  const std::string& fileName() const { return fileName_; }

private:
  std::string fileName_;
};

// A module that cannot be loaded, or that lacks an entry point.
class IModuleError : public IException {
public:
  IModuleError(std::string moduleName, const std::string& message)
      : IException(message), moduleName_(std::move(moduleName)) {}
  const std::string& moduleName() const { return moduleName_; }

private:
  std::string moduleName_;
};
