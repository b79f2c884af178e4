#include "IProfile.h"

// File layout, all numbers little-endian:
//   header, 20 bytes:    u32 signature 0xFFFFFFFF, u32 offset of the first
//                        application record (0 when there is none), u32 length
//                        of the whole file, u32 0, u32 0
//   application, 20:     u32 next application (0 = last), u32 first key record
//                        (0 = none), u32 0, u16 name length including its zero
//                        (twice), u32 offset of the name
//   key, 24:             u32 next key (0 = last), u32 0, u16 name length
//                        including its zero (twice), u32 offset of the name,
//                        u16 data length (twice), u32 offset of the data
// We write each application record followed by its name, then each of its key
// records followed by the key's name and data. We read by following offsets,
// whatever the order, and check every offset and length: the file may be
// damaged or made up.
//
// Reads are served from one parsed copy per file for the whole process. Every
// write through any opening replaces that copy along with the file, so
// openings within the process never see stale data; writes by other processes
// are noticed by the file's identity, size and times, checked at every
// operation.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr std::uint32_t signature = 0xFFFFFFFF;
constexpr std::size_t headerSize = 20;
constexpr std::size_t applicationRecordSize = 20;
constexpr std::size_t keyRecordSize = 24;
constexpr std::size_t maxNameLength = 0xFFFF - 1;  // the stored length counts the zero
constexpr std::size_t maxValueLength = 0xFFFF;

struct Key {
  std::string name;
  std::string value;
};
struct Application {
  std::string name;
  std::vector<Key> keys;
};
using Content = std::vector<Application>;

// What identifies one version of the file on disk.
struct Stamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modified = 0;  // ns
  long long changed = 0;   // ns
  mode_t mode = 0;         // permission bits, kept by every rewrite

  explicit Stamp(const struct stat* info = nullptr) {
    if (!info) return;
    exists = true;
    device = info->st_dev;
    inode = info->st_ino;
    size = info->st_size;
    modified = info->st_mtim.tv_sec * 1000000000LL + info->st_mtim.tv_nsec;
    changed = info->st_ctim.tv_sec * 1000000000LL + info->st_ctim.tv_nsec;
    mode = info->st_mode & 07777;
  }
  bool operator==(const Stamp&) const = default;
};

struct CachedFile {
  bool loaded = false;
  Stamp stamp;
  Content content;
};

std::unordered_map<std::string, CachedFile>& cache() {
  static std::unordered_map<std::string, CachedFile> files;
  return files;
}

std::string inQuotes(std::string_view name) { return "\"" + std::string(name) + "\""; }

[[noreturn]] void raise(const IString& fileName, const std::string& message) {
  throw IProfileError(fileName.str(), "The profile file " + inQuotes(fileName.view()) + " " + message);
}

[[noreturn]] void failSystem(const IString& fileName, const char* doing) {
  raise(fileName, std::string(doing) + ": " + std::strerror(errno) + ".");
}

// ---- reading ---------------------------------------------------------------

class Parser {
public:
  Parser(const IString& fileName, std::string_view bytes) : fileName_(fileName), bytes_(bytes) {}

  Content parse() {
    if (bytes_.size() < headerSize) damaged("it is shorter than a profile header", 0);
    if (u32(0) != signature) damaged("it does not begin with the profile signature", 0);
    if (u32(8) != bytes_.size())
      damaged("its header gives a length of " + std::to_string(u32(8)) + " bytes, but the file has " +
                  std::to_string(bytes_.size()),
              8);
    // Records, names and data may not take more room than the file has; this
    // also bounds the work and memory for a file whose records share bytes.
    budget_ = bytes_.size() - headerSize;

    Content content;
    for (std::uint32_t at = u32(4); at != 0; at = u32(at)) {
      record(at, applicationRecordSize, "an application record");
      Application& application = content.emplace_back();
      application.name = name(at + 12, "an application name");
      for (std::uint32_t keyAt = u32(at + 4); keyAt != 0; keyAt = u32(keyAt)) {
        record(keyAt, keyRecordSize, "a key record");
        Key& key = application.keys.emplace_back();
        key.name = name(keyAt + 8, "a key name");
        key.value = data(keyAt + 16);
      }
    }
    checkUnique(content);
    return content;
  }

private:
  [[noreturn]] void damaged(const std::string& what, std::size_t at) const {
    raise(fileName_, "is damaged: " + what + " (at byte " + std::to_string(at) + ").");
  }
  [[noreturn]] void damaged(const std::string& what) const { raise(fileName_, "is damaged: " + what + "."); }

  std::uint32_t u32(std::size_t at) const {
    if (at > bytes_.size() || bytes_.size() - at < 4) damaged("it ends inside a record", at);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
  }
  std::uint16_t u16(std::size_t at) const {
    if (at > bytes_.size() || bytes_.size() - at < 2) damaged("it ends inside a record", at);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + at);
    return std::uint16_t(p[0] | p[1] << 8);
  }

  // A range of bytes past the header and inside the file, charged to the budget.
  void claim(std::size_t at, std::size_t length, const char* what, std::size_t referredFrom) {
    if (at < headerSize || at > bytes_.size() || bytes_.size() - at < length)
      damaged(std::string("the offset of ") + what + " lies outside the file", referredFrom);
    if (length > budget_) damaged("its records overlap", referredFrom);
    budget_ -= length;
  }

  void record(std::uint32_t at, std::size_t size, const char* what) {
    if (!visited_.insert(at).second) damaged(std::string("its records form a loop at ") + what, at);
    claim(at, size, what, at);
  }

  // At fieldAt: a u16 length including the zero, the same length again, a u32 offset.
  std::string name(std::size_t fieldAt, const char* what) {
    const std::uint16_t length = u16(fieldAt);
    if (u16(fieldAt + 2) != length) damaged(std::string("the two lengths of ") + what + " differ", fieldAt);
    if (length == 0) damaged(std::string(what) + " has no terminating zero", fieldAt);
    const std::uint32_t at = u32(fieldAt + 4);
    claim(at, length, what, fieldAt);
    const std::string_view text = bytes_.substr(at, length - 1u);
    if (bytes_[at + length - 1u] != '\0') damaged(std::string(what) + " has no terminating zero", at);
    if (text.find('\0') != std::string_view::npos) damaged(std::string(what) + " holds a zero byte", at);
    return std::string(text);
  }

  // At fieldAt: a u16 length, the same length again, a u32 offset.
  std::string data(std::size_t fieldAt) {
    const std::uint16_t length = u16(fieldAt);
    if (u16(fieldAt + 2) != length) damaged("the two lengths of a value differ", fieldAt);
    if (length == 0) return {};
    const std::uint32_t at = u32(fieldAt + 4);
    claim(at, length, "a value", fieldAt);
    return std::string(bytes_.substr(at, length));
  }

  // The store finds entries by name, so a name may occur only once.
  void checkUnique(const Content& content) const {
    std::unordered_set<std::string_view> applications;
    for (const Application& application : content) {
      if (!applications.insert(application.name).second)
        damaged("the application " + inQuotes(application.name) + " appears twice");
      std::unordered_set<std::string_view> keys;
      for (const Key& key : application.keys)
        if (!keys.insert(key.name).second)
          damaged("the key " + inQuotes(key.name) + " appears twice in the application " + inQuotes(application.name));
    }
  }

  const IString& fileName_;
  std::string_view bytes_;
  std::size_t budget_ = 0;
  std::unordered_set<std::uint32_t> visited_;
};

// Reads the whole of fd into bytes; false on failure, with errno set.
bool readAll(int fd, std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {  // shrank while we read: what we have is not one version of the file
      errno = EIO;
      return false;
    }
    done += std::size_t(n);
  }
  return true;
}

// The file's content as it is on disk now, validated. A missing file reads as
// an empty profile.
CachedFile& current(const std::string& path, const IString& fileName) {
  CachedFile& file = cache()[path];
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) failSystem(fileName, "cannot be read");
    file.loaded = true;
    file.stamp = Stamp();
    file.content.clear();
    return file;
  }
  if (file.loaded && file.stamp == Stamp(&info)) return file;

  file.loaded = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) failSystem(fileName, "cannot be opened");
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &info) != 0) failSystem(fileName, "cannot be read");
  if (!S_ISREG(info.st_mode)) raise(fileName, "is not a regular file.");
  if (info.st_size > off_t(UINT32_MAX)) raise(fileName, "is damaged: it is larger than a profile can be.");
  std::string bytes(std::size_t(info.st_size), '\0');
  if (!readAll(fd, bytes)) failSystem(fileName, "cannot be read");
  file.content = Parser(fileName, bytes).parse();
  file.stamp = Stamp(&info);
  file.loaded = true;
  return file;
}

// ---- writing ---------------------------------------------------------------

void put32(std::string& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = char(value >> (8 * i) & 0xFF);
}
void put16(std::string& out, std::size_t at, std::uint16_t value) {
  out[at] = char(value & 0xFF);
  out[at + 1] = char(value >> 8);
}

std::string serialise(const Content& content, const IString& fileName) {
  std::uint64_t size = headerSize;
  for (const Application& application : content) {
    size += applicationRecordSize + application.name.size() + 1;
    for (const Key& key : application.keys) size += keyRecordSize + key.name.size() + 1 + key.value.size();
  }
  if (size > UINT32_MAX) raise(fileName, "cannot grow beyond 4 GiB.");

  std::string out(std::size_t(size), '\0');
  put32(out, 0, signature);
  put32(out, 4, content.empty() ? 0 : headerSize);
  put32(out, 8, std::uint32_t(size));
  std::size_t at = headerSize;
  auto putName = [&](std::size_t fieldAt, const std::string& name) {
    put16(out, fieldAt, std::uint16_t(name.size() + 1));
    put16(out, fieldAt + 2, std::uint16_t(name.size() + 1));
    put32(out, fieldAt + 4, std::uint32_t(at));
    std::memcpy(out.data() + at, name.data(), name.size());
    at += name.size() + 1;
  };
  std::size_t previousApplication = 0;
  for (const Application& application : content) {
    const std::size_t record = at;
    if (previousApplication) put32(out, previousApplication, std::uint32_t(record));
    previousApplication = record;
    at += applicationRecordSize;
    putName(record + 12, application.name);
    std::size_t previousKey = record + 4;  // the first key's offset goes into the application record
    for (const Key& key : application.keys) {
      const std::size_t keyRecord = at;
      put32(out, previousKey, std::uint32_t(keyRecord));
      previousKey = keyRecord;
      at += keyRecordSize;
      putName(keyRecord + 8, key.name);
      put16(out, keyRecord + 16, std::uint16_t(key.value.size()));
      put16(out, keyRecord + 18, std::uint16_t(key.value.size()));
      put32(out, keyRecord + 20, std::uint32_t(at));
      std::memcpy(out.data() + at, key.value.data(), key.value.size());
      at += key.value.size();
    }
  }
  return out;
}

bool writeAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// Makes a rename in the directory survive a crash. Best effort: the new file
// is in place already, and some file systems cannot sync a directory.
void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes bytes to a new file beside path, flushes it and puts it in place:
// over the old file, or, with replace false, only where path does not exist
// yet. keepMode, when given, are the permission bits of the file it replaces.
// Returns the stamp of the new file, unset if another file was there.
Stamp publish(const std::string& path, const IString& fileName, const std::string& bytes, bool replace,
              const mode_t* keepMode) {
  static unsigned counter = 0;
  const std::string directory = path.substr(0, path.rfind('/') + 1);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = directory + "." + fileName.str() + "." + std::to_string(::getpid()) + "." +
                std::to_string(++counter) + ".tmp";
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) failSystem(fileName, "cannot be written");

  bool ok = (!keepMode || ::fchmod(fd, *keepMode) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
  bool placed = false;
  if (ok && replace) {
    ok = placed = ::rename(temporary.c_str(), path.c_str()) == 0;
  } else if (ok) {
    placed = ::link(temporary.c_str(), path.c_str()) == 0;
    ok = placed || errno == EEXIST;
  }
  int savedErrno = errno;
  if (!(placed && replace)) ::unlink(temporary.c_str());  // a link leaves the temporary name behind
  if (placed) syncDirectory(directory);
  struct stat info;
  if (ok && placed && ::fstat(fd, &info) != 0) {  // after the rename or link, which change ctime
    ok = false;
    savedErrno = errno;
  }
  ::close(fd);
  if (!ok) {
    errno = savedErrno;
    failSystem(fileName, "cannot be written");
  }
  return placed ? Stamp(&info) : Stamp();
}

// Writes the cached content to path. On failure the cached copy is dropped,
// since it may no longer match the file.
void commit(const std::string& path, const IString& fileName, CachedFile& file) {
  try {
    file.stamp = publish(path, fileName, serialise(file.content, fileName), true,
                         file.stamp.exists ? &file.stamp.mode : nullptr);
  } catch (...) {
    cache().erase(path);
    throw;
  }
}

Application* findApplication(Content& content, std::string_view name) {
  for (Application& application : content)
    if (application.name == name) return &application;
  return nullptr;
}
const Application* findApplication(const Content& content, std::string_view name) {
  return findApplication(const_cast<Content&>(content), name);
}
Key* findKey(Application* application, std::string_view name) {
  if (application)
    for (Key& key : application->keys)
      if (key.name == name) return &key;
  return nullptr;
}
const Key* findKey(const Application* application, std::string_view name) {
  return findKey(const_cast<Application*>(application), name);
}

}  // namespace

// ---- IProfile ----------------------------------------------------------------

IProfile::IProfile(const char* fileName) : fileName_(fileName) {
  const std::string_view name = fileName_.view();
  if (!fileName || name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
    throw IProfileError(fileName_.str(), "A profile is opened by a bare file name, not " + inQuotes(name) + ".");
  std::error_code error;
  std::string directory = std::filesystem::current_path(error).string();
  if (error) raise(fileName_, "cannot be opened: the working directory is unknown.");
  if (directory.empty() || directory.back() != '/') directory += '/';
  path_ = directory + fileName_.str();

  if (!current(path_, fileName_).stamp.exists) {
    publish(path_, fileName_, serialise({}, fileName_), false, nullptr);
    current(path_, fileName_);  // whatever is there now must be a valid profile
  }
}

void IProfile::fail(const std::string& what) const { raise(fileName_, what); }

std::string_view IProfile::application(const char* applicationName) const {
  if (applicationName) return applicationName;
  if (!hasDefault_) fail("was used without an application name, and no default application name is set.");
  return defaultApplication_;
}

bool IProfile::containsApplication(const char* applicationName) const {
  return findApplication(current(path_, fileName_).content, application(applicationName)) != nullptr;
}

bool IProfile::containsKeyName(const char* keyName, const char* applicationName) const {
  if (!keyName) fail("was asked for a key without a name.");
  const Content& content = current(path_, fileName_).content;
  return findKey(findApplication(content, application(applicationName)), keyName) != nullptr;
}

IString IProfile::elementWithKey(const char* keyName, const char* applicationName) const {
  if (!keyName) fail("was asked for a key without a name.");
  const std::string_view app = application(applicationName);
  const Key* key = findKey(findApplication(current(path_, fileName_).content, app), keyName);
  if (!key) fail("has no key " + inQuotes(keyName) + " in the application " + inQuotes(app) + ".");
  return IString(key->value);
}

long IProfile::integerWithKey(const char* keyName, const char* applicationName) const {
  const IString value = elementWithKey(keyName, applicationName);
  if (value.size() != 4)
    fail("holds " + std::to_string(value.size()) + " bytes, not a 4-byte integer, under the key " + inQuotes(keyName) +
         " of the application " + inQuotes(application(applicationName)) + ".");
  const auto* p = reinterpret_cast<const unsigned char*>(value.c_str());
  return long(std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                           std::uint32_t(p[3]) << 24));
}

IProfile& IProfile::addOrReplaceElementWithKey(const char* keyName, long value, const char* applicationName) {
  if (value < INT32_MIN || value > INT32_MAX)
    fail("cannot hold the value " + std::to_string(value) + ": integers are 32 bits.");
  const auto bits = std::uint32_t(std::int32_t(value));
  const char bytes[4] = {char(bits & 0xFF), char(bits >> 8 & 0xFF), char(bits >> 16 & 0xFF), char(bits >> 24)};
  return addOrReplaceElementWithKey(keyName, IString(bytes, 4), applicationName);
}

IProfile& IProfile::addOrReplaceElementWithKey(const char* keyName, const IString& value,
                                               const char* applicationName) {
  if (!keyName) fail("was asked to write a key without a name.");
  const std::string_view app = application(applicationName);
  const std::string_view key = keyName;
  if (app.size() > maxNameLength)
    fail("cannot hold an application name of " + std::to_string(app.size()) + " bytes (at most " +
         std::to_string(maxNameLength) + ").");
  if (key.size() > maxNameLength)
    fail("cannot hold a key name of " + std::to_string(key.size()) + " bytes (at most " +
         std::to_string(maxNameLength) + ").");
  if (value.size() > maxValueLength)
    fail("cannot hold a value of " + std::to_string(value.size()) + " bytes (at most " +
         std::to_string(maxValueLength) + ").");

  CachedFile& file = current(path_, fileName_);
  Application* target = findApplication(file.content, app);
  if (!target) target = &file.content.emplace_back(Application{std::string(app), {}});
  if (Key* existing = findKey(target, key)) existing->value = value.str();
  else target->keys.push_back(Key{std::string(key), value.str()});
  commit(path_, fileName_, file);
  return *this;
}

IProfile& IProfile::deleteElementWithApplication(const char* applicationName) {
  const std::string_view app = application(applicationName);
  CachedFile& file = current(path_, fileName_);
  Application* target = findApplication(file.content, app);
  if (!target) return *this;
  file.content.erase(file.content.begin() + (target - file.content.data()));
  commit(path_, fileName_, file);
  return *this;
}

IProfile& IProfile::deleteElementWithKey(const char* keyName, const char* applicationName) {
  if (!keyName) fail("was asked to delete a key without a name.");
  const std::string_view app = application(applicationName);
  CachedFile& file = current(path_, fileName_);
  Application* target = findApplication(file.content, app);
  Key* key = findKey(target, keyName);
  if (!key) return *this;
  target->keys.erase(target->keys.begin() + (key - target->keys.data()));
  if (target->keys.empty()) file.content.erase(file.content.begin() + (target - file.content.data()));
  commit(path_, fileName_, file);
  return *this;
}

IProfile& IProfile::setDefaultApplicationName(const char* applicationName) {
  hasDefault_ = applicationName != nullptr;
  defaultApplication_ = applicationName ? applicationName : "";
  return *this;
}

IString IProfile::defaultApplicationName() const { return IString(defaultApplication_); }

unsigned long IProfile::numberOfApplications() const { return current(path_, fileName_).content.size(); }

unsigned long IProfile::numberOfKeys(const char* applicationName) const {
  const Application* target = findApplication(current(path_, fileName_).content, application(applicationName));
  return target ? target->keys.size() : 0;
}

IString IProfile::applicationOrKeyAt(const Cursor& cursor) const {
  if (!cursor.isValid()) fail("was asked for a name at a cursor that is not valid.");
  return IString(cursor.names_[cursor.position_]);
}

// ---- IProfile::Cursor ------------------------------------------------------------

IProfile::Cursor::Cursor(const IProfile& profile) {
  for (const Application& application : current(profile.path_, profile.fileName_).content)
    names_.push_back(application.name);
}

IProfile::Cursor::Cursor(const IProfile& profile, const char* applicationName) {
  const std::string_view app = profile.application(applicationName);
  if (const Application* target = findApplication(current(profile.path_, profile.fileName_).content, app))
    for (const Key& key : target->keys) names_.push_back(key.name);
}

bool IProfile::Cursor::setToFirst() {
  position_ = 0;
  return isValid();
}

bool IProfile::Cursor::setToNext() {
  if (isValid()) ++position_;
  return isValid();
}
