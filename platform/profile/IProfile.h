#pragma once
// The profile store: a file of named applications, each holding named keys,
// each key holding one value of bytes. Files are in the platform's binary
// profile format (see IProfile.cpp for the layout) and are opened by bare
// name in the working directory.
//
// What callers may rely on:
// - Opening a missing file creates it as an empty profile; a file of 0 bytes
//   reads as an empty profile too.
// - A file that is no regular file (a directory, FIFO, device, a link in a
//   loop or to nothing) raises IProfileError naming it; nothing blocks on it.
// - Every operation sees the file as it is on disk now; two openings of one
//   file see one set of data, and writes by other processes are seen too.
// - A write is in the file when it returns (a new file is written beside the
//   old one, flushed and renamed over it). Closing writes nothing.
// - Every change is made to the file as it is on disk, under an exclusive
//   lock held from the read to the rename, so that programs writing the same
//   file at once never lose each other's changes. Reads take no lock.
// - A profile reached through a symbolic link is written to the link's target.
//   A file whose mode makes it read-only is never changed: a write raises
//   IProfileError naming it.
// - A cursor's list of names is taken when the cursor is made and does not
//   change afterwards.
// - A damaged file raises IProfileError naming the file and is never changed.
// - Names are byte strings compared exactly. Wherever an application name is
//   omitted (nullptr), the default application name stands for it.
// - An application exists while it holds at least one key: deleting its last
//   key removes it, and one without keys in a file is not there.
// - A keyed operation costs time logarithmic in the file's size, beside the
//   reading of a changed file and the writing of the whole file. The parsed
//   copy of a file is kept only while an opening of it exists.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "IException.h"
#include "IString.h"

class IProfile {
public:
  // fileName: a bare file name, without any directory.
  explicit IProfile(const char* fileName);
  ~IProfile();
  IProfile(const IProfile&) = delete;
  IProfile& operator=(const IProfile&) = delete;

  bool containsApplication(const char* applicationName = nullptr) const;
  // False when the application is absent.
  bool containsKeyName(const char* keyName, const char* applicationName = nullptr) const;

  // A 4-byte value as a signed 32-bit little-endian integer. An absent key or a
  // value of another size is an IProfileError.
  long integerWithKey(const char* keyName, const char* applicationName = nullptr) const;
  // The value's bytes. An absent key is an IProfileError.
  IString elementWithKey(const char* keyName, const char* applicationName = nullptr) const;

  // Writes value as 4 bytes, little-endian; a value outside the signed 32-bit
  // range is refused. Creates the application when it is absent.
  IProfile& addOrReplaceElementWithKey(const char* keyName, long value,
                                       const char* applicationName = nullptr);
  // Writes the string's bytes, without a terminating zero.
  IProfile& addOrReplaceElementWithKey(const char* keyName, const IString& value,
                                       const char* applicationName = nullptr);
  // Deleting what is not there changes nothing.
  IProfile& deleteElementWithApplication(const char* applicationName = nullptr);
  IProfile& deleteElementWithKey(const char* keyName, const char* applicationName = nullptr);

  // nullptr clears the default.
  IProfile& setDefaultApplicationName(const char* applicationName);
  IString defaultApplicationName() const;

  // Calls visit(application, key, value) for every key of every application
  // in the store's order, in one pass over the file as it is now.
  void forEachElement(
      const std::function<void(std::string_view application, std::string_view key, std::string_view value)>& visit)
      const;

  unsigned long numberOfApplications() const;
  unsigned long numberOfKeys(const char* applicationName = nullptr) const;

  const IString& name() const { return fileName_; }

  // The names of all applications, or of all keys of one application, in the
  // store's order, as they were when the cursor was made.
  class Cursor {
  public:
    explicit Cursor(const IProfile& profile);
    Cursor(const IProfile& profile, const char* applicationName);
    bool setToFirst();
    bool setToNext();
    bool isValid() const { return position_ < names_.size(); }
    void invalidate() { position_ = names_.size(); }

  private:
    friend class IProfile;
    std::vector<std::string> names_;
    std::size_t position_ = 0;
  };
  IString applicationOrKeyAt(const Cursor& cursor) const;

  struct File;  // the parsed copy of one file, shared by its openings

private:
  std::string_view application(const char* applicationName) const;
  [[noreturn]] void fail(const std::string& what) const;

  IString fileName_;
  std::shared_ptr<File> file_;  // its path is absolute, fixed at opening
  bool hasDefault_ = false;
  std::string defaultApplication_;
};
