#include "IProfile.h"
#include "ProfileSystemCalls.h"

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
// damaged or made up. A file of 0 bytes is an empty profile.
//
// The parsed copy of a file is the file's bytes with an index: where each
// application's and key's name and data lie, and their order by name, so that
// a look-up is a binary search. One copy per file serves all openings of it in
// the process and is released with the last of them. Writes by other
// processes are noticed by the file's identity, size and times, checked at
// every operation.
//
// A change locks the file (flock, exclusive), reads it as it is on disk now,
// writes the changed content to a temporary file beside it, flushes that and
// renames it over the file, and only then unlocks. A process waiting for the
// lock on the file that was just replaced finds the name pointing at another
// file and locks again. The temporary files are named
// ".<file>.<pid>.<counter>.<host>.tmp", so that those left by a writer that
// was killed are recognised and removed at the next change of the file.

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::uint32_t signature = 0xFFFFFFFF;
constexpr std::size_t headerSize = 20;
constexpr std::size_t applicationRecordSize = 20;
constexpr std::size_t keyRecordSize = 24;
constexpr std::size_t maxNameLength = 0xFFFF - 1;  // the stored length counts the zero
constexpr std::size_t maxValueLength = 0xFFFF;
constexpr std::uint32_t none = UINT32_MAX;

// A buffer that is not zero-filled first: a large file is written into it
// once. A large one asks for huge pages, so that filling it takes a few page
// faults instead of thousands.
struct Bytes {
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  std::unique_ptr<char, Free> data;
  std::size_t size = 0;
  std::size_t capacity = 0;  // room for changes made in place

  // spare: room to leave beyond length.
  explicit Bytes(std::size_t length = 0, std::size_t spare = 0) : size(length), capacity(length + spare) {
    constexpr std::size_t hugePage = std::size_t(2) << 20;
    void* p = nullptr;
    if (capacity >= 4 * hugePage) {
      capacity = (capacity + hugePage - 1) / hugePage * hugePage;
      p = std::aligned_alloc(hugePage, capacity);
      if (p) ::madvise(p, capacity, MADV_HUGEPAGE);
    }
    if (!p) p = std::malloc(capacity ? capacity : 1);
    if (!p) throw std::bad_alloc();
    data.reset(static_cast<char*>(p));
  }
  std::string_view view() const { return {data.get(), size}; }
};

struct ApplicationEntry {
  std::uint32_t nameAt;
  std::uint32_t firstKey;  // index into Content::keys
  std::uint32_t keyCount;
  std::uint16_t nameLength;  // without the zero
};
struct KeyEntry {
  std::uint32_t nameAt;
  std::uint32_t dataAt;
  std::uint16_t nameLength;  // without the zero
  std::uint16_t dataLength;
};

// One file's bytes and their index.
struct Content {
  Bytes bytes;
  std::vector<ApplicationEntry> applications;  // in the file's order
  std::vector<KeyEntry> keys;                  // each application's keys together, in the file's order
  std::vector<std::uint32_t> applicationsByName;  // indices into applications, sorted by name
  // Parallel to keys: in each application's range, the indices of its keys
  // within it, sorted by name.
  std::vector<std::uint32_t> keysByName;
  // Laid out exactly as this store writes: then an application's record,
  // name and keys are one block of bytes that can be copied as it is.
  bool canonical = true;

  std::string_view name(const ApplicationEntry& a) const { return bytes.view().substr(a.nameAt, a.nameLength); }
  std::string_view name(const KeyEntry& k) const { return bytes.view().substr(k.nameAt, k.nameLength); }
  std::string_view value(const KeyEntry& k) const {
    return k.dataLength ? bytes.view().substr(k.dataAt, k.dataLength) : std::string_view();
  }
  const KeyEntry& key(const ApplicationEntry& a, std::uint32_t local) const { return keys[a.firstKey + local]; }
  // For a canonical file: where an application's block begins and ends.
  std::size_t blockBegin(const ApplicationEntry& a) const { return a.nameAt - applicationRecordSize; }
  std::size_t blockEnd(const ApplicationEntry& a) const {
    const KeyEntry& last = key(a, a.keyCount - 1);
    return std::size_t(last.nameAt) + last.nameLength + 1 + last.dataLength;
  }

  std::uint32_t findApplication(std::string_view wanted) const {
    const auto at = std::lower_bound(applicationsByName.begin(), applicationsByName.end(), wanted,
                                     [&](std::uint32_t i, std::string_view w) { return name(applications[i]) < w; });
    return at != applicationsByName.end() && name(applications[*at]) == wanted ? *at : none;
  }
  // The key's index within the application, or none.
  std::uint32_t findKey(std::uint32_t application, std::string_view wanted) const {
    if (application == none) return none;
    const ApplicationEntry& a = applications[application];
    const auto begin = keysByName.begin() + a.firstKey;
    const auto end = begin + a.keyCount;
    const auto at = std::lower_bound(begin, end, wanted,
                                     [&](std::uint32_t i, std::string_view w) { return name(key(a, i)) < w; });
    return at != end && name(key(a, *at)) == wanted ? *at : none;
  }
  // Sorts the application's keys by name into keysByName; false when a name occurs twice.
  bool indexKeys(const ApplicationEntry& a) {
    const auto begin = keysByName.begin() + a.firstKey;
    const auto end = begin + a.keyCount;
    std::iota(begin, end, 0u);
    const auto less = [&](std::uint32_t x, std::uint32_t y) { return name(key(a, x)) < name(key(a, y)); };
    const auto notLess = [&](std::uint32_t x, std::uint32_t y) { return !less(x, y); };
    if (std::adjacent_find(begin, end, notLess) == end) return true;  // in order already, and unique
    std::sort(begin, end, less);
    return std::adjacent_find(begin, end, notLess) == end;
  }
};

// What identifies one version of the file on disk.
struct Stamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  // Kept as the seconds and nanoseconds they are: a date far ahead does not
  // fit in one count of nanoseconds.
  timespec modified{};
  timespec changed{};
  mode_t mode = 0;  // permission bits, kept by every rewrite

  explicit Stamp(const struct stat* info = nullptr) {
    if (!info) return;
    exists = true;
    device = info->st_dev;
    inode = info->st_ino;
    size = info->st_size;
    modified = info->st_mtim;
    changed = info->st_ctim;
    mode = info->st_mode & 07777;
  }
  bool operator==(const Stamp& other) const {
    const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(changed, other.changed) && mode == other.mode;
  }
};

}  // namespace

struct IProfile::File {
  std::string path;  // absolute, fixed at opening
  IString fileName;
  bool loaded = false;
  Stamp stamp;
  Content content;

  ~File();
};

namespace {

// The parsed copies of the files that are open in this process.
std::unordered_map<std::string, std::weak_ptr<IProfile::File>>& openFiles() {
  static std::unordered_map<std::string, std::weak_ptr<IProfile::File>> files;
  return files;
}

std::string inQuotes(std::string_view name) { return "\"" + std::string(name) + "\""; }

[[noreturn]] void raise(const IString& fileName, const std::string& message) {
  throw IProfileError(fileName.str(), "The profile file " + inQuotes(fileName.view()) + " " + message);
}

[[noreturn]] void failSystem(const IString& fileName, const char* doing) {
  raise(fileName, std::string(doing) + ": " + std::strerror(errno) + ".");
}

// A path that cannot be opened or examined, errno telling why.
[[noreturn]] void failToReach(const std::string& path, const IString& fileName, const char* doing) {
  if (errno == ELOOP) raise(fileName, "is a symbolic link that leads round in a loop.");
  if (errno == ENOENT) {
    struct stat link;
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
      raise(fileName, "is a symbolic link to a file that does not exist.");
  }
  failSystem(fileName, doing);
}

// After stat or realpath found nothing at the path: a link that stands there,
// leading to nothing, fails; a path with nothing at all returns.
void failOnLinkToNothing(const std::string& path, const IString& fileName, const char* doing) {
  struct stat link;
  if (::lstat(path.c_str(), &link) != 0) return;
  errno = ENOENT;
  failToReach(path, fileName, doing);
}

// Only regular files are read: a FIFO would block, a device could be endless.
void checkRegular(const struct stat& info, const IString& fileName) {
  if (S_ISREG(info.st_mode)) return;
  const char* kind = S_ISDIR(info.st_mode)    ? "a directory"
                     : S_ISFIFO(info.st_mode) ? "a FIFO"
                     : S_ISCHR(info.st_mode)  ? "a character device"
                     : S_ISBLK(info.st_mode)  ? "a block device"
                     : S_ISSOCK(info.st_mode) ? "a socket"
                                              : "something else";
  raise(fileName, std::string("is not a regular file but ") + kind + ".");
}

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
  // Hands the descriptor on, open, to the caller.
  int release() { return std::exchange(fd, -1); }
};

// ---- reading ---------------------------------------------------------------

class Parser {
public:
  Parser(const IString& fileName, Bytes bytes) : fileName_(fileName) {
    content_.bytes = std::move(bytes);
    bytes_ = content_.bytes.view();
  }

  Content parse() {
    if (bytes_.empty()) return std::move(content_);  // a touched or interrupted file holds nothing
    if (bytes_.size() < headerSize) damaged("it is shorter than a profile header", 0);
    if (u32(0) != signature) damaged("it does not begin with the profile signature", 0);
    if (u32(8) != bytes_.size())
      damaged("its header gives a length of " + std::to_string(u32(8)) + " bytes, but the file has " +
                  std::to_string(bytes_.size()),
              8);
    // Records, names and data may not take more room than the file has; this
    // also bounds the work and memory for a file whose records share bytes.
    budget_ = bytes_.size() - headerSize;
    visited_.assign(bytes_.size() / 64 + 1, 0);

    // As many keys as the file could hold, so that the index is not copied
    // as it grows; pages never touched cost no memory.
    content_.keys.reserve(bytes_.size() / (keyRecordSize + 2));
    bool& canonical = content_.canonical;
    canonical = u32(12) == 0 && u32(16) == 0 && u32(4) == (bytes_.size() > headerSize ? headerSize : 0);
    std::size_t expected = headerSize;  // where this store would put the next record
    for (std::uint32_t at = u32(4); at != 0; at = u32(at)) {
      record(at, applicationRecordSize, "an application record");
      canonical = canonical && at == expected && u32(at + 8) == 0;
      ApplicationEntry application{};
      name(at + 12, "an application name", application.nameAt, application.nameLength);
      canonical = canonical && application.nameAt == at + applicationRecordSize;
      expected = std::size_t(application.nameAt) + application.nameLength + 1;
      application.firstKey = std::uint32_t(content_.keys.size());
      for (std::uint32_t keyAt = u32(at + 4); keyAt != 0; keyAt = u32(keyAt)) {
        record(keyAt, keyRecordSize, "a key record");
        KeyEntry& key = content_.keys.emplace_back();
        name(keyAt + 8, "a key name", key.nameAt, key.nameLength);
        data(keyAt + 16, key);
        canonical = canonical && keyAt == expected && u32(keyAt + 4) == 0 && key.nameAt == keyAt + keyRecordSize &&
                    key.dataAt == key.nameAt + key.nameLength + 1u;
        expected = std::size_t(key.dataAt) + key.dataLength;
      }
      application.keyCount = std::uint32_t(content_.keys.size()) - application.firstKey;
      if (application.keyCount == 0) {
        canonical = false;  // an application without keys does not exist; a write drops its record
        continue;
      }
      content_.applications.push_back(application);
    }
    content_.canonical = canonical && expected == bytes_.size();
    index();
    return std::move(content_);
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
    if (at < bytes_.size()) {
      std::uint64_t& word = visited_[at / 64];
      const std::uint64_t bit = std::uint64_t(1) << (at % 64);
      if (word & bit) damaged(std::string("its records form a loop at ") + what, at);
      word |= bit;
    }
    claim(at, size, what, at);
  }

  // At fieldAt: a u16 length including the zero, the same length again, a u32 offset.
  void name(std::size_t fieldAt, const char* what, std::uint32_t& nameAt, std::uint16_t& nameLength) {
    const std::uint16_t length = u16(fieldAt);
    if (u16(fieldAt + 2) != length) damaged(std::string("the two lengths of ") + what + " differ", fieldAt);
    if (length == 0) damaged(std::string(what) + " has no terminating zero", fieldAt);
    const std::uint32_t at = u32(fieldAt + 4);
    claim(at, length, what, fieldAt);
    const std::string_view text = bytes_.substr(at, length - 1u);
    if (bytes_[at + length - 1u] != '\0') damaged(std::string(what) + " has no terminating zero", at);
    if (text.find('\0') != std::string_view::npos) damaged(std::string(what) + " holds a zero byte", at);
    nameAt = at;
    nameLength = std::uint16_t(length - 1u);
  }

  // At fieldAt: a u16 length, the same length again, a u32 offset.
  void data(std::size_t fieldAt, KeyEntry& key) {
    const std::uint16_t length = u16(fieldAt);
    if (u16(fieldAt + 2) != length) damaged("the two lengths of a value differ", fieldAt);
    key.dataLength = length;
    key.dataAt = u32(fieldAt + 4);  // an empty value's offset is never followed
    if (length != 0) claim(key.dataAt, length, "a value", fieldAt);
  }

  // The store finds entries by name, so a name may occur only once.
  void index() {
    Content& c = content_;
    c.keysByName.resize(c.keys.size());
    for (const ApplicationEntry& application : c.applications) {
      if (c.indexKeys(application)) continue;
      const auto begin = c.keysByName.begin() + application.firstKey;
      const auto twice = std::adjacent_find(begin, begin + application.keyCount, [&](std::uint32_t x, std::uint32_t y) {
        return c.name(c.key(application, x)) == c.name(c.key(application, y));
      });
      damaged("the key " + inQuotes(c.name(c.key(application, *twice))) + " appears twice in the application " +
              inQuotes(c.name(application)));
    }
    c.applicationsByName.resize(c.applications.size());
    std::iota(c.applicationsByName.begin(), c.applicationsByName.end(), 0u);
    const auto less = [&](std::uint32_t x, std::uint32_t y) { return c.name(c.applications[x]) < c.name(c.applications[y]); };
    const auto notLess = [&](std::uint32_t x, std::uint32_t y) { return !less(x, y); };
    auto twice = std::adjacent_find(c.applicationsByName.begin(), c.applicationsByName.end(), notLess);
    if (twice == c.applicationsByName.end()) return;  // in order already, and unique
    std::sort(c.applicationsByName.begin(), c.applicationsByName.end(), less);
    twice = std::adjacent_find(c.applicationsByName.begin(), c.applicationsByName.end(), notLess);
    if (twice != c.applicationsByName.end())
      damaged("the application " + inQuotes(c.name(c.applications[*twice])) + " appears twice");
  }

  const IString& fileName_;
  Content content_;
  std::string_view bytes_;
  std::size_t budget_ = 0;
  std::vector<std::uint64_t> visited_;  // a bit for every byte at which a record was read
};

// Reads the whole of fd into bytes from its start; false on failure, with errno set.
bool readAll(int fd, Bytes& bytes) {
  for (std::size_t done = 0; done < bytes.size;) {
    const ssize_t n = ::pread(fd, bytes.data.get() + done, bytes.size - done, off_t(done));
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

// Parses the open regular file fd, whose status is info, into the copy.
void load(IProfile::File& file, int fd, const struct stat& info) {
  file.loaded = false;
  file.content = Content();
  if (info.st_size > off_t(UINT32_MAX)) raise(file.fileName, "is damaged: it is larger than a profile can be.");
  Bytes bytes(std::size_t(info.st_size), std::size_t(info.st_size) / 16 + 4096);
  if (!readAll(fd, bytes)) failSystem(file.fileName, "cannot be read");
  file.content = Parser(file.fileName, std::move(bytes)).parse();
  file.stamp = Stamp(&info);
  file.loaded = true;
}

// The file's content as it is on disk now, validated. A missing file reads as
// an empty profile. Takes no lock: writers replace the file whole, so what is
// read is one version of it.
const Content& current(IProfile::File& file) {
  struct stat info;
  if (::stat(file.path.c_str(), &info) != 0) {
    if (errno != ENOENT) failToReach(file.path, file.fileName, "cannot be read");
    failOnLinkToNothing(file.path, file.fileName, "cannot be read");
    file.content = Content();
    file.stamp = Stamp();
    file.loaded = true;
    return file.content;
  }
  checkRegular(info, file.fileName);
  if (file.loaded && file.stamp == Stamp(&info)) return file.content;

  file.loaded = false;
  const int fd = ::open(file.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) failToReach(file.path, file.fileName, "cannot be opened");
  FdCloser closer{fd};
  if (::fstat(fd, &info) != 0) failSystem(file.fileName, "cannot be read");
  checkRegular(info, file.fileName);
  load(file, fd, info);
  return file.content;
}

// ---- writing ---------------------------------------------------------------

void put32(char* out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = char(value >> (8 * i) & 0xFF);
}
void put16(char* out, std::size_t at, std::uint16_t value) {
  out[at] = char(value & 0xFF);
  out[at + 1] = char(value >> 8);
}
std::uint32_t get32(const char* in, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(in + at);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// At fieldAt: the name's length with its zero, twice, and its offset; the
// name and its zero at nameAt.
void putName(char* out, std::size_t fieldAt, std::size_t nameAt, std::string_view name) {
  put16(out, fieldAt, std::uint16_t(name.size() + 1));
  put16(out, fieldAt + 2, std::uint16_t(name.size() + 1));
  put32(out, fieldAt + 4, std::uint32_t(nameAt));
  std::memcpy(out + nameAt, name.data(), name.size());
  out[nameAt + name.size()] = '\0';
}

// A key record at at, followed by its name and data; its next offset is 0.
KeyEntry putKey(char* out, std::size_t at, std::string_view name, std::string_view value) {
  std::memset(out + at, 0, keyRecordSize);
  const KeyEntry key{std::uint32_t(at + keyRecordSize), std::uint32_t(at + keyRecordSize + name.size() + 1),
                     std::uint16_t(name.size()), std::uint16_t(value.size())};
  putName(out, at + 8, key.nameAt, name);
  put16(out, at + 16, key.dataLength);
  put16(out, at + 18, key.dataLength);
  put32(out, at + 20, key.dataAt);
  if (!value.empty()) std::memcpy(out + key.dataAt, value.data(), value.size());
  return key;
}

// An application's block in this store's layout, its bytes moved by shift
// (modulo 2^32, as the offsets are) already: moves the offsets in it, but for
// the record's next offset, and those of its index entries with them.
void moveOffsets(char* out, ApplicationEntry& application, KeyEntry* keys, std::uint32_t shift) {
  application.nameAt += shift;
  const std::size_t record = application.nameAt - applicationRecordSize;
  put32(out, record + 4, get32(out, record + 4) + shift);
  put32(out, record + 16, application.nameAt);
  for (std::uint32_t i = 0; i < application.keyCount; ++i) {
    KeyEntry& key = keys[i];
    key.nameAt += shift;
    key.dataAt += shift;
    const std::size_t keyRecord = key.nameAt - keyRecordSize;
    if (i + 1 < application.keyCount) put32(out, keyRecord, get32(out, keyRecord) + shift);
    put32(out, keyRecord + 12, key.nameAt);
    put32(out, keyRecord + 20, key.dataAt);
  }
}

struct Change {
  enum Kind { set, removeKey, removeApplication } kind;
  std::string_view application;
  std::string_view key = {};
  std::string_view value = {};
};

// Lays out content in this store's order into a file of a size known
// beforehand, and builds the index of what it writes.
class Writer {
public:
  Writer(const Content& from, std::size_t size) : from_(from) {
    out_.bytes = Bytes(size, size / 16 + 4096);
    p_ = out_.bytes.data.get();
    std::memset(p_, 0, headerSize);
    put32(p_, 0, signature);
    put32(p_, 8, std::uint32_t(size));
    at_ = headerSize;
    out_.applications.reserve(from.applications.size() + 1);
    out_.keys.reserve(from.keys.size() + 1);
    out_.keysByName.reserve(from.keys.size() + 1);
  }

  void beginApplication(std::string_view name) {
    link(at_);
    std::memset(p_ + at_, 0, applicationRecordSize);
    current_ = {std::uint32_t(at_ + applicationRecordSize), std::uint32_t(out_.keys.size()), 0,
                std::uint16_t(name.size())};
    putName(p_, at_ + 12, current_.nameAt, name);
    previousKey_ = at_ + 4;  // the first key's offset goes into the application record
    at_ = current_.nameAt + name.size() + 1;
  }
  void addKey(std::string_view name, std::string_view value) {
    put32(p_, previousKey_, std::uint32_t(at_));
    previousKey_ = at_;
    const KeyEntry key = putKey(p_, at_, name, value);
    at_ = key.dataAt + value.size();
    out_.keys.push_back(key);
    ++current_.keyCount;
  }
  // order: the key order by name to keep, or nullptr to sort the keys anew.
  void endApplication(const std::uint32_t* order = nullptr) {
    if (order) {
      out_.keysByName.insert(out_.keysByName.end(), order, order + current_.keyCount);
    } else {
      out_.keysByName.resize(out_.keys.size());
      out_.indexKeys(current_);  // the names are unique already
    }
    out_.applications.push_back(current_);
  }

  // An application as it stands in the content written from.
  void writeApplication(const ApplicationEntry& a) {
    if (!from_.canonical) {
      beginApplication(from_.name(a));
      for (std::uint32_t i = 0; i < a.keyCount; ++i) addKey(from_.name(from_.key(a, i)), from_.value(from_.key(a, i)));
      endApplication(from_.keysByName.data() + a.firstKey);
      return;
    }
    // Its record, name and keys are one block: copied as it is, its offsets
    // moved by the distance it moves (modulo 2^32, as the offsets are).
    const std::size_t begin = from_.blockBegin(a);
    const std::size_t length = from_.blockEnd(a) - begin;
    const std::size_t record = at_;
    link(record);
    std::memcpy(p_ + record, from_.bytes.data.get() + begin, length);
    put32(p_, record, 0);  // the next application links itself in
    const std::uint32_t shift = std::uint32_t(record - begin);
    ApplicationEntry moved = a;
    moved.firstKey = std::uint32_t(out_.keys.size());
    out_.keys.insert(out_.keys.end(), from_.keys.begin() + a.firstKey, from_.keys.begin() + a.firstKey + a.keyCount);
    out_.keysByName.insert(out_.keysByName.end(), from_.keysByName.begin() + a.firstKey,
                           from_.keysByName.begin() + a.firstKey + a.keyCount);
    if (shift != 0) moveOffsets(p_, moved, out_.keys.data() + moved.firstKey, shift);
    out_.applications.push_back(moved);
    at_ = record + length;
  }

  Content finish(std::vector<std::uint32_t> applicationsByName) {
    out_.applicationsByName = std::move(applicationsByName);
    out_.canonical = true;
    return std::move(out_);
  }

private:
  void link(std::size_t record) {
    put32(p_, previousApplication_ ? previousApplication_ : 4, std::uint32_t(record));
    previousApplication_ = record;
  }

  const Content& from_;
  Content out_;
  char* p_ = nullptr;
  std::size_t at_ = 0;
  std::size_t previousApplication_ = 0;  // its record's offset; 0 before the first
  std::size_t previousKey_ = 0;          // where the next key's offset goes
  ApplicationEntry current_{};
};

Content emptyProfile() { return Writer(Content(), headerSize).finish({}); }

std::size_t recordSize(std::string_view name) { return applicationRecordSize + name.size() + 1; }
std::size_t recordSize(std::string_view name, std::string_view value) {
  return keyRecordSize + name.size() + 1 + value.size();
}

// The content with the change made. application and key: where the change
// applies in from (key as an index within the application), none where absent.
Content rewrite(const Content& from, const Change& change, std::uint32_t application, std::uint32_t key,
                const IString& fileName) {
  const bool dropApplication =
      application != none && (change.kind == Change::removeApplication ||
                              (change.kind == Change::removeKey && from.applications[application].keyCount == 1));
  std::uint64_t size = headerSize;
  for (std::uint32_t i = 0; i < from.applications.size(); ++i) {
    const ApplicationEntry& a = from.applications[i];
    if (i == application && dropApplication) continue;
    if (from.canonical && i != application) {
      size += from.blockEnd(a) - from.blockBegin(a);
      continue;
    }
    size += recordSize(from.name(a));
    for (std::uint32_t k = 0; k < a.keyCount; ++k)
      if (!(i == application && k == key))
        size += recordSize(from.name(from.key(a, k)), from.value(from.key(a, k)));
  }
  if (change.kind == Change::set) {
    size += recordSize(change.key, change.value);
    if (application == none) size += recordSize(change.application);
  }
  if (size > UINT32_MAX) raise(fileName, "cannot grow beyond 4 GiB.");

  Writer writer(from, std::size_t(size));
  for (std::uint32_t i = 0; i < from.applications.size(); ++i) {
    const ApplicationEntry& a = from.applications[i];
    if (i != application) {
      writer.writeApplication(a);
      continue;
    }
    if (dropApplication) continue;
    writer.beginApplication(from.name(a));
    for (std::uint32_t k = 0; k < a.keyCount; ++k) {
      const KeyEntry& entry = from.key(a, k);
      if (k != key) writer.addKey(from.name(entry), from.value(entry));
      else if (change.kind == Change::set) writer.addKey(from.name(entry), change.value);  // in its place
    }
    if (change.kind == Change::set && key == none) writer.addKey(change.key, change.value);
    writer.endApplication();
  }
  std::vector<std::uint32_t> byName;
  if (application == none) {  // a new application, the last one
    byName = from.applicationsByName;
    const auto at = std::lower_bound(byName.begin(), byName.end(), change.application,
                                     [&](std::uint32_t i, std::string_view w) { return from.name(from.applications[i]) < w; });
    byName.insert(at, std::uint32_t(from.applications.size()));
    writer.beginApplication(change.application);
    writer.addKey(change.key, change.value);
    writer.endApplication();
  } else if (dropApplication) {
    byName.reserve(from.applicationsByName.size() - 1);
    for (const std::uint32_t i : from.applicationsByName)
      if (i != application) byName.push_back(i > application ? i - 1 : i);
  } else {
    byName = from.applicationsByName;
  }
  return writer.finish(std::move(byName));
}

// Makes the change in the content itself, for a file in this store's layout:
// the changed application's block is laid out anew in its place, what follows
// it moves by the difference in size, and the offsets in it and in the index
// move with it. Nothing else is copied. False, with nothing changed, when the
// content is not in this store's layout or the buffer has no room.
bool changeInPlace(Content& c, const Change& change, std::uint32_t application, std::uint32_t key) {
  if (!c.canonical || c.bytes.size < headerSize) return false;
  char* p = c.bytes.data.get();
  const bool added = application == none;  // a new application, at the end
  const bool dropped =
      !added && (change.kind == Change::removeApplication ||
                 (change.kind == Change::removeKey && c.applications[application].keyCount == 1));

  // The block's old place, and its new keys as (name, value).
  std::size_t begin = c.bytes.size;
  std::size_t end = c.bytes.size;
  std::string_view applicationName = change.application;
  std::vector<std::pair<std::string_view, std::string_view>> keys;
  if (!added) {
    const ApplicationEntry& a = c.applications[application];
    begin = c.blockBegin(a);
    end = c.blockEnd(a);
    applicationName = c.name(a);
    if (!dropped) {
      keys.reserve(a.keyCount + 1);
      for (std::uint32_t k = 0; k < a.keyCount; ++k) {
        const KeyEntry& entry = c.key(a, k);
        if (k != key) keys.emplace_back(c.name(entry), c.value(entry));
        else if (change.kind == Change::set) keys.emplace_back(c.name(entry), change.value);
      }
    }
  }
  if (change.kind == Change::set && key == none) keys.emplace_back(change.key, change.value);

  // The block's names and values are read from a copy, as the block is
  // overwritten while it is laid out anew.
  const std::string copy(p + begin, end - begin);
  const auto fromCopy = [&](std::string_view v) {
    const auto at = reinterpret_cast<std::uintptr_t>(v.data());
    if (at < reinterpret_cast<std::uintptr_t>(p + begin) || at >= reinterpret_cast<std::uintptr_t>(p + end)) return v;
    return std::string_view(copy.data() + (at - reinterpret_cast<std::uintptr_t>(p + begin)), v.size());
  };
  applicationName = fromCopy(applicationName);
  for (auto& [name, value] : keys) {
    name = fromCopy(name);
    value = fromCopy(value);
  }

  std::size_t length = 0;
  if (!dropped) {
    length = recordSize(applicationName);
    for (const auto& [name, value] : keys) length += recordSize(name, value);
  }
  const std::size_t newSize = c.bytes.size - (end - begin) + length;
  if (newSize > c.bytes.capacity || newSize > UINT32_MAX) return false;
  const std::uint32_t shift = std::uint32_t(length - (end - begin));  // modulo 2^32, as the offsets are

  // What follows moves, and its offsets with it.
  std::memmove(p + begin + length, p + end, c.bytes.size - end);
  c.bytes.size = newSize;
  put32(p, 8, std::uint32_t(newSize));
  const std::uint32_t firstFollowing = added ? std::uint32_t(c.applications.size()) : application + 1;
  if (shift != 0)
    for (std::uint32_t i = firstFollowing; i < c.applications.size(); ++i) {
      ApplicationEntry& a = c.applications[i];
      moveOffsets(p, a, c.keys.data() + a.firstKey, shift);
      const std::size_t record = a.nameAt - applicationRecordSize;
      if (i + 1 < c.applications.size()) put32(p, record, get32(p, record) + shift);
    }
  const bool last = firstFollowing >= c.applications.size();
  const std::uint32_t previous = added ? std::uint32_t(c.applications.size()) - 1 : application - 1;
  const bool first = added ? c.applications.empty() : application == 0;

  if (dropped) {
    if (first) put32(p, 4, last ? 0 : std::uint32_t(headerSize));
    else if (last) put32(p, c.blockBegin(c.applications[previous]), 0);
    const ApplicationEntry gone = c.applications[application];
    c.keys.erase(c.keys.begin() + gone.firstKey, c.keys.begin() + gone.firstKey + gone.keyCount);
    c.keysByName.erase(c.keysByName.begin() + gone.firstKey, c.keysByName.begin() + gone.firstKey + gone.keyCount);
    c.applications.erase(c.applications.begin() + application);
    for (std::uint32_t i = application; i < c.applications.size(); ++i) c.applications[i].firstKey -= gone.keyCount;
    std::erase(c.applicationsByName, application);
    for (std::uint32_t& i : c.applicationsByName)
      if (i > application) --i;
    return true;
  }

  // The block, laid out anew at begin.
  std::memset(p + begin, 0, applicationRecordSize);
  if (!last) put32(p, begin, std::uint32_t(begin + length));
  if (added) put32(p, first ? 4 : c.blockBegin(c.applications[previous]), std::uint32_t(begin));
  putName(p, begin + 12, begin + applicationRecordSize, applicationName);
  std::vector<KeyEntry> entries;
  entries.reserve(keys.size());
  std::size_t at = begin + applicationRecordSize + applicationName.size() + 1;
  std::size_t link = begin + 4;
  for (const auto& [name, value] : keys) {
    put32(p, link, std::uint32_t(at));
    link = at;
    const KeyEntry entry = putKey(p, at, name, value);
    at = entry.dataAt + value.size();
    entries.push_back(entry);
  }

  // The index of the block.
  if (added) {
    const ApplicationEntry a{std::uint32_t(begin + applicationRecordSize), std::uint32_t(c.keys.size()), 1,
                             std::uint16_t(applicationName.size())};
    const auto place = std::lower_bound(c.applicationsByName.begin(), c.applicationsByName.end(), applicationName,
                                        [&](std::uint32_t i, std::string_view w) { return c.name(c.applications[i]) < w; });
    c.applicationsByName.insert(place, std::uint32_t(c.applications.size()));
    c.applications.push_back(a);
    c.keys.push_back(entries.front());
    c.keysByName.push_back(0);
    return true;
  }
  ApplicationEntry& a = c.applications[application];
  const std::uint32_t oldCount = a.keyCount;
  const auto keysBegin = c.keys.begin() + a.firstKey;
  if (entries.size() > oldCount) {
    c.keys.insert(keysBegin + oldCount, entries.back());
    c.keysByName.insert(c.keysByName.begin() + a.firstKey + oldCount, 0);
  } else if (entries.size() < oldCount) {
    c.keys.erase(keysBegin + key);
    c.keysByName.erase(c.keysByName.begin() + a.firstKey + key);
  }
  a.keyCount = std::uint32_t(entries.size());
  std::copy(entries.begin(), entries.end(), c.keys.begin() + a.firstKey);
  for (std::uint32_t i = application + 1; i < c.applications.size(); ++i)
    c.applications[i].firstKey += a.keyCount - oldCount;  // modulo 2^32 for a removed key
  c.indexKeys(a);
  return true;
}

bool writeAll(int fd, const Bytes& bytes) {
  for (std::size_t done = 0; done < bytes.size;) {
    const ssize_t n = profilestore::systemCalls().write(fd, bytes.data.get() + done, bytes.size - done);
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
  profilestore::systemCalls().fsync(fd);
  ::close(fd);
}

std::string directoryOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string baseNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// This machine's name as it goes into the temporary files' names.
const std::string& hostName() {
  static const std::string name = [] {
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0) return std::string("localhost");
    std::string host = buffer;
    for (char& c : host)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') c = '_';
    return host.empty() ? std::string("localhost") : host;
  }();
  return name;
}

// Whether name is a temporary file that a writer of the file base on this
// machine left behind when it ended before its rename:
// ".<base>.<pid>.<counter>.<host>.tmp", or ".<base>.<pid>.<counter>.tmp" as
// earlier versions named them.
bool isStaleTemporary(std::string_view name, std::string_view base) {
  const std::string_view suffix = ".tmp";
  if (name.size() < base.size() + 2 + suffix.size() || name[0] != '.' || name.substr(1, base.size()) != base ||
      name[base.size() + 1] != '.' || name.substr(name.size() - suffix.size()) != suffix)
    return false;
  std::string_view rest = name.substr(base.size() + 2, name.size() - base.size() - 2 - suffix.size());
  const auto number = [&rest](long long& value) {
    std::size_t digits = 0;
    value = 0;
    while (digits < rest.size() && digits < 12 && std::isdigit(static_cast<unsigned char>(rest[digits])))
      value = value * 10 + (rest[digits++] - '0');
    rest.remove_prefix(digits);
    return digits > 0 && digits < 12;
  };
  long long pid = 0;
  long long counter = 0;
  if (!number(pid) || rest.empty() || rest[0] != '.') return false;
  rest.remove_prefix(1);
  if (!number(counter)) return false;
  if (!rest.empty() && (rest[0] != '.' || rest.substr(1) != hostName())) return false;  // another machine's
  if (pid <= 0 || pid > INT_MAX || pid == ::getpid()) return false;
  return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Removes what writers of the file at path killed before their rename left.
// Called with the file's lock held.
void removeStaleTemporaries(const std::string& path) {
  const std::string directory = directoryOf(path);
  const std::string base = baseNameOf(path);
  DIR* listing = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing))
    if (isStaleTemporary(entry->d_name, base)) ::unlinkat(::dirfd(listing), entry->d_name, 0);
  ::closedir(listing);
}

// Writes bytes to a new file beside path, flushes it and puts it in place:
// over the old file, or, with replace false, only where path does not exist
// yet. keepMode, when given, are the permission bits of the file it replaces.
// Returns the stamp of the new file, unset if another file was there.
Stamp publish(const std::string& path, const IString& fileName, const Bytes& bytes, bool replace,
              const mode_t* keepMode) {
  static unsigned counter = 0;
  const std::string directory = directoryOf(path);
  const std::string prefix = directory + "." + baseNameOf(path) + "." + std::to_string(::getpid()) + ".";
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = prefix + std::to_string(++counter) + "." + hostName() + ".tmp";
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) failSystem(fileName, "cannot be written");

  // The data reaches the disk before the name points at it: a crash leaves
  // the old file or the whole new one, never a truncated one.
  const profilestore::SystemCalls& calls = profilestore::systemCalls();
  bool ok = (!keepMode || ::fchmod(fd, *keepMode) == 0) && writeAll(fd, bytes) && calls.fsync(fd) == 0;
  bool placed = false;
  if (ok && replace) {
    ok = placed = calls.rename(temporary.c_str(), path.c_str()) == 0;
  } else if (ok) {
    placed = calls.link(temporary.c_str(), path.c_str()) == 0;
    ok = placed || errno == EEXIST;
  }
  int savedErrno = errno;
  if (!(placed && replace)) ::unlink(temporary.c_str());  // a link leaves the temporary name behind
  if (placed) syncDirectory(directory.empty() ? "." : directory);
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

// Where a change is written: the file the path leads to, through any links, so
// that the rename replaces that file in its own directory. A missing file is
// created at the path itself.
std::string writeTarget(const IProfile::File& file) {
  char resolved[PATH_MAX];
  if (::realpath(file.path.c_str(), resolved)) return resolved;
  if (errno != ENOENT) failToReach(file.path, file.fileName, "cannot be written");
  failOnLinkToNothing(file.path, file.fileName, "cannot be written");
  return file.path;
}

// Whether this process may change the file; a file without any write bit is
// read-only even to the super-user.
bool writable(const std::string& path, const struct stat& info) {
  return (info.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Opens the file that a change is written to and locks it. Returns -1 when it
// does not exist and create is false.
int openLocked(IProfile::File& file, bool create, std::string& target) {
  for (int attempt = 0;; ++attempt) {
    target = writeTarget(file);
    const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      if (errno != ENOENT || attempt >= 100) failToReach(file.path, file.fileName, "cannot be opened");
      if (!create) return -1;
      publish(target, file.fileName, emptyProfile().bytes, false, nullptr);
      continue;
    }
    FdCloser closer{fd};  // a failure's message is made before the close
    struct stat opened;
    if (::fstat(fd, &opened) != 0) failSystem(file.fileName, "cannot be read");
    checkRegular(opened, file.fileName);
    int locked;
    while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) failSystem(file.fileName, "cannot be locked");
    // Another writer may have renamed a new file over this one while we
    // waited; then the lock belongs to the file that is there now.
    struct stat now;
    if (::stat(target.c_str(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino)
      return closer.release();
  }
}

// Makes the change to the file as it is on disk, under its lock.
void modify(IProfile::File& file, const Change& change) {
  std::string target;
  const int fd = openLocked(file, change.kind == Change::set, target);
  if (fd < 0) return;  // nothing to remove from a missing file
  FdCloser closer{fd};  // closing unlocks
  struct stat info;
  if (::fstat(fd, &info) != 0) failSystem(file.fileName, "cannot be read");
  if (!(file.loaded && file.stamp == Stamp(&info))) load(file, fd, info);

  Content& content = file.content;
  const std::uint32_t application = content.findApplication(change.application);
  const std::uint32_t key = content.findKey(application, change.key);
  if (change.kind == Change::removeApplication && application == none) return;
  if (change.kind == Change::removeKey && key == none) return;
  if (!writable(target, info)) raise(file.fileName, "is read-only, so the change cannot be saved.");
  removeStaleTemporaries(target);

  const mode_t mode = info.st_mode & 07777;
  try {
    KeyEntry* entry = key == none ? nullptr : &content.keys[content.applications[application].firstKey + key];
    if (change.kind == Change::set && entry && content.canonical && entry->dataLength == change.value.size()) {
      // A value of the same size, as an increment writes: the layout stays,
      // so the new file is the old one with the value's bytes changed.
      if (!change.value.empty()) std::memcpy(content.bytes.data.get() + entry->dataAt, change.value.data(), change.value.size());
      file.stamp = publish(target, file.fileName, content.bytes, true, &mode);
    } else if (changeInPlace(content, change, application, key)) {
      file.stamp = publish(target, file.fileName, content.bytes, true, &mode);
    } else {
      Content changed = rewrite(content, change, application, key, file.fileName);
      file.stamp = publish(target, file.fileName, changed.bytes, true, &mode);
      content = std::move(changed);
    }
  } catch (...) {  // the copy may no longer match the file
    file.loaded = false;
    file.content = Content();
    throw;
  }
}

}  // namespace

IProfile::File::~File() {
  // A large copy goes back to the system at once, not to the heap's free lists.
  const bool large = content.bytes.capacity >= (std::size_t(4) << 20);
  content = Content();
  if (large) ::malloc_trim(0);
  auto& files = openFiles();
  const auto entry = files.find(path);
  if (entry != files.end() && entry->second.expired()) files.erase(entry);
}

// ---- IProfile ----------------------------------------------------------------

IProfile::IProfile(const char* fileName) : fileName_(fileName) {
  const std::string_view name = fileName_.view();
  if (!fileName || name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
    throw IProfileError(fileName_.str(), "A profile is opened by a bare file name, not " + inQuotes(name) + ".");
  std::error_code error;
  std::string directory = std::filesystem::current_path(error).string();
  if (error) raise(fileName_, "cannot be opened: the working directory is unknown.");
  if (directory.empty() || directory.back() != '/') directory += '/';
  const std::string path = directory + fileName_.str();

  std::weak_ptr<File>& shared = openFiles()[path];
  file_ = shared.lock();
  if (!file_) {
    file_ = std::make_shared<File>();
    file_->path = path;
    file_->fileName = fileName_;
    shared = file_;
  }
  current(*file_);
  if (!file_->stamp.exists) {
    publish(path, fileName_, emptyProfile().bytes, false, nullptr);
    current(*file_);  // whatever is there now must be a valid profile
  }
}

IProfile::~IProfile() = default;

void IProfile::fail(const std::string& what) const { raise(fileName_, what); }

std::string_view IProfile::application(const char* applicationName) const {
  if (applicationName) return applicationName;
  if (!hasDefault_) fail("was used without an application name, and no default application name is set.");
  return defaultApplication_;
}

bool IProfile::containsApplication(const char* applicationName) const {
  return current(*file_).findApplication(application(applicationName)) != none;
}

bool IProfile::containsKeyName(const char* keyName, const char* applicationName) const {
  if (!keyName) fail("was asked for a key without a name.");
  const Content& content = current(*file_);
  return content.findKey(content.findApplication(application(applicationName)), keyName) != none;
}

IString IProfile::elementWithKey(const char* keyName, const char* applicationName) const {
  if (!keyName) fail("was asked for a key without a name.");
  const std::string_view app = application(applicationName);
  const Content& content = current(*file_);
  const std::uint32_t at = content.findApplication(app);
  const std::uint32_t key = content.findKey(at, keyName);
  if (key == none) fail("has no key " + inQuotes(keyName) + " in the application " + inQuotes(app) + ".");
  return IString(content.value(content.key(content.applications[at], key)));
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
  modify(*file_, Change{Change::set, app, key, value.view()});
  return *this;
}

IProfile& IProfile::deleteElementWithApplication(const char* applicationName) {
  modify(*file_, Change{Change::removeApplication, application(applicationName)});
  return *this;
}

IProfile& IProfile::deleteElementWithKey(const char* keyName, const char* applicationName) {
  if (!keyName) fail("was asked to delete a key without a name.");
  modify(*file_, Change{Change::removeKey, application(applicationName), keyName});
  return *this;
}

IProfile& IProfile::setDefaultApplicationName(const char* applicationName) {
  hasDefault_ = applicationName != nullptr;
  defaultApplication_ = applicationName ? applicationName : "";
  return *this;
}

IString IProfile::defaultApplicationName() const { return IString(defaultApplication_); }

void IProfile::forEachElement(
    const std::function<void(std::string_view application, std::string_view key, std::string_view value)>& visit)
    const {
  const Content& content = current(*file_);
  for (const ApplicationEntry& application : content.applications)
    for (std::uint32_t i = 0; i < application.keyCount; ++i) {
      const KeyEntry& key = content.key(application, i);
      visit(content.name(application), content.name(key), content.value(key));
    }
}

unsigned long IProfile::numberOfApplications() const { return current(*file_).applications.size(); }

unsigned long IProfile::numberOfKeys(const char* applicationName) const {
  const Content& content = current(*file_);
  const std::uint32_t at = content.findApplication(application(applicationName));
  return at == none ? 0 : content.applications[at].keyCount;
}

IString IProfile::applicationOrKeyAt(const Cursor& cursor) const {
  if (!cursor.isValid()) fail("was asked for a name at a cursor that is not valid.");
  return IString(cursor.names_[cursor.position_]);
}

// ---- IProfile::Cursor ------------------------------------------------------------

IProfile::Cursor::Cursor(const IProfile& profile) {
  const Content& content = current(*profile.file_);
  names_.reserve(content.applications.size());
  for (const ApplicationEntry& application : content.applications) names_.emplace_back(content.name(application));
}

IProfile::Cursor::Cursor(const IProfile& profile, const char* applicationName) {
  const std::string_view app = profile.application(applicationName);
  const Content& content = current(*profile.file_);
  const std::uint32_t at = content.findApplication(app);
  if (at == none) return;
  const ApplicationEntry& application = content.applications[at];
  names_.reserve(application.keyCount);
  for (std::uint32_t i = 0; i < application.keyCount; ++i) names_.emplace_back(content.name(content.key(application, i)));
}

bool IProfile::Cursor::setToFirst() {
  position_ = 0;
  return isValid();
}

bool IProfile::Cursor::setToNext() {
  if (isValid()) ++position_;
  return isValid();
}

namespace profilestore {

const SystemCalls& realSystemCalls() {
  static const SystemCalls calls{::write, ::fsync, ::rename, ::link};
  return calls;
}

SystemCalls& systemCalls() {
  static SystemCalls calls = realSystemCalls();
  return calls;
}

}  // namespace profilestore
