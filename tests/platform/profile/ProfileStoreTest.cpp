#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <climits>
#include <functional>
#include <tuple>
#include <random>
#include <utility>
#include <vector>

#include "IProfile.h"
#include "ProfileSystemCalls.h"
#include "ProfileFiles.h"

namespace {

using Store = InTemporaryDirectory;

// Runs f and checks that it throws an IProfileError for file whose message
// names the file and holds the word.
void expectProfileError(const std::function<void()>& f, const std::string& file, const std::string& word) {
  try {
    f();
    ADD_FAILURE() << "no IProfileError";
  } catch (const IProfileError& error) {
    EXPECT_EQ(error.fileName(), file);
    const std::string message = error.what();
    EXPECT_NE(message.find("\"" + file + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(word), std::string::npos) << message;
  }
}

// An independent reader of the file format: walks the records, checks that
// they lie where a compact writer puts them (each application record followed
// by its name, then its key records, each followed by name and data), and
// returns the content.
using Walked = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;
Walked walk(const std::string& b) {
  Walked content;
  if (b.size() < 20) {
    ADD_FAILURE() << "no header";
    return content;
  }
  EXPECT_EQ(u32(b, 0), 0xFFFFFFFFu);
  EXPECT_EQ(u32(b, 4), b.size() == 20 ? 0u : 20u);
  EXPECT_EQ(u32(b, 8), b.size());
  EXPECT_EQ(u32(b, 12), 0u);
  EXPECT_EQ(u32(b, 16), 0u);
  std::size_t expected = 20;
  for (std::uint32_t a = u32(b, 4); a != 0; a = u32(b, a)) {
    if (a != expected || a + 20 > b.size()) {
      ADD_FAILURE() << "application record at " << a << ", expected at " << expected;
      return content;
    }
    EXPECT_EQ(u32(b, a + 8), 0u);
    const std::uint16_t nameLength = u16(b, a + 12);
    EXPECT_EQ(u16(b, a + 14), nameLength);
    EXPECT_EQ(u32(b, a + 16), a + 20);
    EXPECT_EQ(b.at(a + 20 + nameLength - 1), '\0');
    auto& application = content.emplace_back(b.substr(a + 20, nameLength - 1u), Walked::value_type::second_type{});
    expected = a + 20 + nameLength;
    for (std::uint32_t k = u32(b, a + 4); k != 0; k = u32(b, k)) {
      if (k != expected || k + 24 > b.size()) {
        ADD_FAILURE() << "key record at " << k << ", expected at " << expected;
        return content;
      }
      EXPECT_EQ(u32(b, k + 4), 0u);
      const std::uint16_t keyLength = u16(b, k + 8);
      EXPECT_EQ(u16(b, k + 10), keyLength);
      EXPECT_EQ(u32(b, k + 12), k + 24);
      EXPECT_EQ(b.at(k + 24 + keyLength - 1), '\0');
      const std::uint16_t dataLength = u16(b, k + 16);
      EXPECT_EQ(u16(b, k + 18), dataLength);
      EXPECT_EQ(u32(b, k + 20), k + 24 + keyLength);
      application.second.emplace_back(b.substr(k + 24, keyLength - 1u), b.substr(k + 24 + keyLength, dataLength));
      expected = k + 24 + keyLength + dataLength;
    }
  }
  EXPECT_EQ(expected, b.size());
  return content;
}

std::vector<std::string> names(const IProfile& profile, IProfile::Cursor cursor) {
  std::vector<std::string> result;
  for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext())
    result.push_back(profile.applicationOrKeyAt(cursor).str());
  return result;
}
std::vector<std::string> applications(const IProfile& profile) { return names(profile, IProfile::Cursor(profile)); }
std::vector<std::string> keys(const IProfile& profile, const char* application) {
  return names(profile, IProfile::Cursor(profile, application));
}

// The store's calls that put a change on disk, as they were made: what each
// wrote, flushed, renamed or linked, by file name ("temporary" for the
// store's temporary file, "directory" for a directory). Repeated writes to
// one file are one entry.
std::vector<std::string> diskCalls;

std::string nameOfFd(int fd) {
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) return "directory";
  char path[PATH_MAX] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
  return n > 0 ? std::string(path, std::size_t(n)) : std::string("?");
}
std::string shortName(std::string path) {
  path = path.substr(path.rfind('/') + 1);
  return path.size() > 4 && path[0] == '.' && path.ends_with(".tmp") ? "temporary" : path;
}
void record(const std::string& call) {
  if (diskCalls.empty() || diskCalls.back() != call) diskCalls.push_back(call);
}

class DiskCallRecorder {
public:
  DiskCallRecorder() {
    diskCalls.clear();
    profilestore::SystemCalls& calls = profilestore::systemCalls();
    calls.write = [](int fd, const void* data, size_t size) {
      record("write " + shortName(nameOfFd(fd)));
      return profilestore::realSystemCalls().write(fd, data, size);
    };
    calls.fsync = [](int fd) {
      record("flush " + shortName(nameOfFd(fd)));
      return profilestore::realSystemCalls().fsync(fd);
    };
    calls.rename = [](const char* from, const char* to) {
      record("rename " + shortName(from) + " to " + shortName(to));
      return profilestore::realSystemCalls().rename(from, to);
    };
    calls.link = [](const char* from, const char* to) {
      record("link " + shortName(from) + " to " + shortName(to));
      return profilestore::realSystemCalls().link(from, to);
    };
  }
  ~DiskCallRecorder() { profilestore::systemCalls() = profilestore::realSystemCalls(); }
};

// A change reaches the disk before the file's name points at it, and the
// directory is flushed after the rename: a power loss leaves the old file or
// the whole new one.
TEST_F(Store, ChangesAreFlushedBeforeTheyArePutInPlace) {
  DiskCallRecorder recorder;
  {
    IProfile profile("DURABLE.INI");  // a new file: linked, never put over another
    EXPECT_EQ(diskCalls, (std::vector<std::string>{"write temporary", "flush temporary",
                                                   "link temporary to DURABLE.INI", "flush directory"}));
    diskCalls.clear();
    profile.addOrReplaceElementWithKey("Tests", 1L, "Alice");
    EXPECT_EQ(diskCalls, (std::vector<std::string>{"write temporary", "flush temporary",
                                                   "rename temporary to DURABLE.INI", "flush directory"}));
    diskCalls.clear();
    profile.deleteElementWithApplication("Alice");
    EXPECT_EQ(diskCalls.size(), 4u);
    EXPECT_EQ(diskCalls.at(2), "rename temporary to DURABLE.INI");
    diskCalls.clear();
  }
  EXPECT_TRUE(diskCalls.empty()) << "closing writes nothing";
  EXPECT_EQ(readBytes("DURABLE.INI").size(), 20u);
}

TEST_F(Store, MissingFileIsCreatedEmptyAndClosingWritesNothing) {
  {
    IProfile profile("NEW.INI");
    EXPECT_EQ(profile.numberOfApplications(), 0u);
  }
  const std::string empty("\xFF\xFF\xFF\xFF\0\0\0\0\x14\0\0\0\0\0\0\0\0\0\0\0", 20);
  EXPECT_EQ(readBytes("NEW.INI"), empty);

  IProfile writer("NEW.INI");
  writer.addOrReplaceElementWithKey("k", 1L, "A");
  const std::string written = readBytes("NEW.INI");
  struct stat before;
  ASSERT_EQ(::stat("NEW.INI", &before), 0);
  { IProfile("NEW.INI").containsApplication("A"); }
  struct stat after;
  ASSERT_EQ(::stat("NEW.INI", &after), 0);
  EXPECT_EQ(readBytes("NEW.INI"), written);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(fileCount(), 1u);  // no temporary file left behind
}

TEST_F(Store, OpensOnlyBareFileNames) {
  for (const char* name : {"", ".", "..", "a/B.INI", "/tmp/B.INI", "../B.INI"}) {
    SCOPED_TRACE(name);
    expectProfileError([&] { IProfile profile(name); }, name, "bare file name");
  }
  EXPECT_EQ(fileCount(), 0u);
}

TEST_F(Store, IntegersAreFourBytesLittleEndianSigned) {
  const std::vector<long> values = {0, 1, -1, -2, 4896, INT32_MAX, INT32_MIN};
  {
    IProfile profile("INT.INI");
    for (std::size_t i = 0; i < values.size(); ++i)
      profile.addOrReplaceElementWithKey(std::to_string(i).c_str(), values[i], "A");
  }
  IProfile profile("INT.INI");
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(profile.integerWithKey(std::to_string(i).c_str(), "A"), values[i]);
  EXPECT_EQ(profile.elementWithKey("3", "A"), IString("\xFE\xFF\xFF\xFF"));
  EXPECT_EQ(profile.elementWithKey("5", "A"), IString("\xFF\xFF\xFF\x7F"));

  const std::string before = readBytes("INT.INI");
  for (long tooLarge : {long(INT32_MAX) + 1, long(INT32_MIN) - 1})
    expectProfileError([&] { profile.addOrReplaceElementWithKey("0", tooLarge, "A"); }, "INT.INI", "32 bits");
  EXPECT_EQ(readBytes("INT.INI"), before);
}

TEST_F(Store, StringValuesKeepEveryByte) {
  const std::vector<std::string> values = {"", "Ann", std::string("a\0b\xFF\n\r", 6), std::string(65535, 'v')};
  {
    IProfile profile("STR.INI");
    for (std::size_t i = 0; i < values.size(); ++i)
      profile.addOrReplaceElementWithKey(std::to_string(i).c_str(), IString(values[i]), "A");
  }
  IProfile profile("STR.INI");
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(profile.elementWithKey(std::to_string(i).c_str(), "A").str(), values[i]);

  // A value that is not 4 bytes long is no integer; the message says where it is.
  expectProfileError([&] { profile.integerWithKey("1", "A"); }, "STR.INI", "key \"1\" of the application \"A\"");
  expectProfileError([&] { profile.elementWithKey("absent", "A"); }, "STR.INI", "no key \"absent\"");

  const std::string before = readBytes("STR.INI");
  expectProfileError([&] { profile.addOrReplaceElementWithKey("big", IString(std::string(65536, 'v')), "A"); },
                     "STR.INI", "65536 bytes");
  EXPECT_EQ(readBytes("STR.INI"), before);
}

TEST_F(Store, NamesAreExactBytesUpToTheFormatsLimit) {
  const std::string longest(65534, 'n');
  const std::vector<std::string> names = {"", " ", "User1", "user1", "User1 ", "\xE4\xF6\xFC", longest};
  {
    IProfile profile("NAMES.INI");
    for (std::size_t i = 0; i < names.size(); ++i) {
      profile.addOrReplaceElementWithKey(names[i].c_str(), long(i), names[i].c_str());
      profile.addOrReplaceElementWithKey("k", long(i), names[i].c_str());
    }
  }
  IProfile profile("NAMES.INI");
  EXPECT_EQ(applications(profile), names);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(keys(profile, names[i].c_str()), (std::vector<std::string>{names[i], "k"}));
    EXPECT_EQ(profile.integerWithKey(names[i].c_str(), names[i].c_str()), long(i));
  }
  EXPECT_FALSE(profile.containsApplication("USER1"));
  EXPECT_FALSE(profile.containsKeyName("user1", "User1"));

  const std::string before = readBytes("NAMES.INI");
  const std::string tooLong(65535, 'n');
  expectProfileError([&] { profile.addOrReplaceElementWithKey("k", 1L, tooLong.c_str()); }, "NAMES.INI",
                     "application name of 65535 bytes");
  expectProfileError([&] { profile.addOrReplaceElementWithKey(tooLong.c_str(), 1L, "A"); }, "NAMES.INI",
                     "key name of 65535 bytes");
  EXPECT_EQ(readBytes("NAMES.INI"), before);
}

TEST_F(Store, KeepsTheOrderOfFirstWriting) {
  IProfile profile("ORDER.INI");
  profile.addOrReplaceElementWithKey("z", 1L, "B");
  profile.addOrReplaceElementWithKey("y", 2L, "A");
  profile.addOrReplaceElementWithKey("x", 3L, "B");
  profile.addOrReplaceElementWithKey("w", 4L, "C");
  profile.addOrReplaceElementWithKey("z", IString("again"), "B");  // a replacement keeps its place
  EXPECT_EQ(applications(profile), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(keys(profile, "B"), (std::vector<std::string>{"z", "x"}));
  EXPECT_EQ(profile.numberOfKeys("B"), 2u);

  // An application goes with its last key.
  profile.deleteElementWithKey("y", "A");
  EXPECT_FALSE(profile.containsApplication("A"));
  profile.deleteElementWithApplication("B");
  EXPECT_EQ(applications(profile), (std::vector<std::string>{"C"}));
  EXPECT_FALSE(profile.containsKeyName("z", "B"));
  EXPECT_TRUE(keys(profile, "B").empty());

  // Deleting what is not there changes nothing.
  const std::string before = readBytes("ORDER.INI");
  profile.deleteElementWithKey("absent", "C");
  profile.deleteElementWithKey("w", "absent");
  profile.deleteElementWithApplication("absent");
  EXPECT_EQ(readBytes("ORDER.INI"), before);
}

TEST_F(Store, DefaultApplicationNameStandsInForAnOmittedOne) {
  IProfile profile("DEFAULT.INI");
  expectProfileError([&] { profile.containsKeyName("k"); }, "DEFAULT.INI", "no default application name");
  profile.setDefaultApplicationName("Ann");
  EXPECT_EQ(profile.defaultApplicationName(), IString("Ann"));
  profile.addOrReplaceElementWithKey("k", 5L);
  profile.addOrReplaceElementWithKey("k", 6L, "Bob");
  EXPECT_TRUE(profile.containsApplication());
  EXPECT_EQ(profile.integerWithKey("k"), 5);
  EXPECT_EQ(profile.integerWithKey("k", "Ann"), 5);
  EXPECT_EQ(profile.integerWithKey("k", "Bob"), 6);
  EXPECT_EQ(keys(profile, nullptr), (std::vector<std::string>{"k"}));
  profile.deleteElementWithApplication();
  EXPECT_EQ(applications(profile), (std::vector<std::string>{"Bob"}));

  profile.setDefaultApplicationName("");  // an empty name is a name
  profile.addOrReplaceElementWithKey("k", 7L);
  EXPECT_EQ(profile.integerWithKey("k", ""), 7);
  profile.setDefaultApplicationName(nullptr);
  expectProfileError([&] { profile.integerWithKey("k"); }, "DEFAULT.INI", "no default application name");
}

TEST_F(Store, WritesThePlatformsBinaryLayout) {
  IProfile profile("LAYOUT.INI");
  profile.addOrReplaceElementWithKey("Tests", 3L, "Ann");
  profile.addOrReplaceElementWithKey("Last User", IString("Ann"), "Last User");
  profile.addOrReplaceElementWithKey("Correct", -1L, "Ann");
  profile.addOrReplaceElementWithKey("", IString(""), "");
  const Walked expected = {
      {"Ann", {{"Tests", std::string("\3\0\0\0", 4)}, {"Correct", "\xFF\xFF\xFF\xFF"}}},
      {"Last User", {{"Last User", "Ann"}}},
      {"", {{"", ""}}},
  };
  EXPECT_EQ(walk(readBytes("LAYOUT.INI")), expected);

  for (const char* application : {"Ann", "Last User", ""}) profile.deleteElementWithApplication(application);
  EXPECT_EQ(readBytes("LAYOUT.INI").size(), 20u);
  EXPECT_TRUE(walk(readBytes("LAYOUT.INI")).empty());
}

// A profile whose records are not in the order this store writes them: the
// key record first, the names and data at the end.
std::string scatteredProfile() {
  std::string b(72, '\0');
  put32(b, 0, 0xFFFFFFFF);
  put32(b, 4, 44);
  put32(b, 8, 72);
  // key record at 20: name "k" at 64, 4 bytes of data at 66
  put16(b, 28, 2);
  put16(b, 30, 2);
  put32(b, 32, 64);
  put16(b, 36, 4);
  put16(b, 38, 4);
  put32(b, 40, 66);
  // application record at 44, first key at 20, name "A" at 70
  put32(b, 48, 20);
  put16(b, 56, 2);
  put16(b, 58, 2);
  put32(b, 60, 70);
  b[64] = 'k';
  put32(b, 66, 7);
  b[70] = 'A';
  return b;
}

TEST_F(Store, ReadsRecordsWhereverTheyLieAndSeesOtherProgramsWrites) {
  IProfile profile("OTHER.INI");
  profile.addOrReplaceElementWithKey("old", 1L, "B");
  replaceFile("OTHER.INI", scatteredProfile());
  EXPECT_EQ(applications(profile), (std::vector<std::string>{"A"}));
  EXPECT_EQ(profile.integerWithKey("k", "A"), 7);

  profile.addOrReplaceElementWithKey("j", 8L, "A");
  EXPECT_EQ(walk(readBytes("OTHER.INI")),
            (Walked{{"A", {{"k", std::string("\7\0\0\0", 4)}, {"j", std::string("\x08\0\0\0", 4)}}}}));

  // A file removed behind the store's back reads as an empty profile.
  std::filesystem::remove("OTHER.INI");
  EXPECT_FALSE(profile.containsApplication("A"));
  profile.addOrReplaceElementWithKey("k", 9L, "A");
  EXPECT_EQ(IProfile("OTHER.INI").integerWithKey("k", "A"), 9);
}

TEST_F(Store, TwoOpeningsOfOneFileSeeOneSetOfData) {
  IProfile review("LEXOMMST.INI");
  review.addOrReplaceElementWithKey("abase", 1L, "Ann");
  review.addOrReplaceElementWithKey("abate", 2L, "Ann");
  review.addOrReplaceElementWithKey("abet", 3L, "Ann");
  IProfile::Cursor reviewKeys(review, "Ann");
  IProfile::Cursor reviewApplications(review);
  {
    IProfile grading("LEXOMMST.INI");
    EXPECT_EQ(grading.integerWithKey("abate", "Ann"), 2);
    grading.deleteElementWithKey("abate", "Ann");
    grading.addOrReplaceElementWithKey("adage", 1L, "Ann");
    grading.addOrReplaceElementWithKey("abase", 2L, "Ann");
    grading.addOrReplaceElementWithKey("abet", 1L, "Bob");
    review.addOrReplaceElementWithKey("abet", 4L, "Ann");  // neither write undoes the other
  }
  const std::string afterGrading = readBytes("LEXOMMST.INI");
  EXPECT_EQ(names(review, reviewKeys), (std::vector<std::string>{"abase", "abate", "abet"}));
  EXPECT_EQ(names(review, reviewApplications), (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(keys(review, "Ann"), (std::vector<std::string>{"abase", "abet", "adage"}));
  EXPECT_EQ(review.integerWithKey("abase", "Ann"), 2);
  EXPECT_EQ(review.integerWithKey("abet", "Ann"), 4);
  EXPECT_EQ(review.integerWithKey("abet", "Bob"), 1);
  EXPECT_FALSE(review.containsKeyName("abate", "Ann"));
  EXPECT_EQ(readBytes("LEXOMMST.INI"), afterGrading);  // closing the grading's opening wrote nothing
}

TEST_F(Store, KeepsTheFilesPermissionBits) {
  { IProfile("MODE.INI"); }
  ASSERT_EQ(::chmod("MODE.INI", 0640), 0);
  IProfile("MODE.INI").addOrReplaceElementWithKey("k", 1L, "A");
  struct stat info;
  ASSERT_EQ(::stat("MODE.INI", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A valid profile of two applications "A" and "B", each with the key "k"
// holding 7 and 8, as this store lays it out:
//   20 A record, 40 "A", 42 key record, 66 "k", 68 data,
//   72 B record, 92 "B", 94 key record, 118 "k", 120 data; 124 bytes.
std::string twoApplications() {
  {
    IProfile profile("BASE.INI");
    profile.addOrReplaceElementWithKey("k", 7L, "A");
    profile.addOrReplaceElementWithKey("k", 8L, "B");
  }
  std::string bytes = InTemporaryDirectory::readBytes("BASE.INI");
  std::filesystem::remove("BASE.INI");
  return bytes;
}

TEST_F(Store, DamagedFilesAreReportedAndNeverChanged) {
  const std::string base = twoApplications();
  ASSERT_EQ(base.size(), 124u);
  ASSERT_EQ(walk(base).size(), 2u);

  const std::vector<std::pair<const char*, std::function<void(std::string&)>>> cases = {
      {"header cut short", [](std::string& b) { b.resize(10); }},
      {"bad signature", [](std::string& b) { b[0] = 0; }},
      {"length field is not the file size", [](std::string& b) { put32(b, 8, 125); }},
      {"truncated", [](std::string& b) { b.resize(100); }},
      {"truncated, length field to match", [](std::string& b) { b.resize(100), put32(b, 8, 100); }},
      {"first application outside the file", [](std::string& b) { put32(b, 4, 1000); }},
      {"first application inside the header", [](std::string& b) { put32(b, 4, 4); }},
      {"next application runs past the end", [](std::string& b) { put32(b, 20, 110); }},
      {"key record runs past the end", [](std::string& b) { put32(b, 24, 110); }},
      {"name runs past the end", [](std::string& b) { put32(b, 36, 123); }},
      {"name lengths differ", [](std::string& b) { put16(b, 34, 3); }},
      {"name without its zero", [](std::string& b) { b[41] = 'x'; }},
      {"name of length zero", [](std::string& b) { put16(b, 32, 0), put16(b, 34, 0); }},
      {"name holds a zero", [](std::string& b) { b[40] = 0; }},
      {"value lengths differ", [](std::string& b) { put16(b, 60, 5); }},
      {"value runs past the end", [](std::string& b) { put32(b, 62, 122); }},
      {"loop of applications", [](std::string& b) { put32(b, 72, 20); }},
      {"loop of keys", [](std::string& b) { put32(b, 42, 42); }},
      {"application appears twice", [](std::string& b) { b[92] = 'A'; }},
      {"key appears twice", [](std::string& b) { put32(b, 42, 94), put32(b, 20, 0); }},
      {"name runs into the next record", [](std::string& b) { put16(b, 32, 3), put16(b, 34, 3); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    std::string damaged = base;
    damage(damaged);
    replaceFile("D.INI", damaged);
    expectProfileError([] { IProfile profile("D.INI"); }, "D.INI", "damaged");

    // An opening made while the file was sound refuses every operation.
    replaceFile("D.INI", base);
    IProfile profile("D.INI");
    replaceFile("D.INI", damaged);
    const std::vector<std::function<void()>> operations = {
        [&] { profile.containsApplication("A"); },
        [&] { profile.containsKeyName("k", "A"); },
        [&] { profile.integerWithKey("k", "A"); },
        [&] { IProfile::Cursor cursor(profile); },
        [&] { profile.addOrReplaceElementWithKey("k", 1L, "A"); },
        [&] { profile.addOrReplaceElementWithKey("n", IString("x"), "N"); },
        [&] { profile.deleteElementWithKey("k", "A"); },
        [&] { profile.deleteElementWithApplication("B"); },
    };
    for (const auto& operation : operations) expectProfileError(operation, "D.INI", "damaged");
    EXPECT_EQ(readBytes("D.INI"), damaged);
    EXPECT_EQ(fileCount(), 1u);
  }
}

// Runs work in a child process; its exit status: 0 when work returned true.
pid_t runChild(const std::function<bool()>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    bool ok = false;
    try {
      ok = work();
    } catch (...) {
    }
    ::_exit(ok ? 0 : 1);
  }
  return pid;
}
int exitStatus(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Two running copies of the program increment values of their own users in
// one file, as the test recording does: every increment must be kept.
TEST_F(Store, TwoProcessesWritingOneFileLoseNothing) {
  constexpr int increments = 150;
  { IProfile("LEXOMSCO.INI").addOrReplaceElementWithKey("Tests", 0L, "Shared"); }
  auto incrementer = [](const char* user) {
    return [user] {
      for (int i = 0; i < increments; ++i) {
        IProfile scores("LEXOMSCO.INI");
        const long tests = scores.containsKeyName("Tests", user) ? scores.integerWithKey("Tests", user) : 0;
        scores.addOrReplaceElementWithKey("Tests", tests + 1, user);
        // A key of its own each time, so that the file changes size too.
        scores.addOrReplaceElementWithKey(("word" + std::to_string(i)).c_str(), long(i), user);
      }
      return true;
    };
  };
  const pid_t ann = runChild(incrementer("Ann"));
  const pid_t bob = runChild(incrementer("Bob"));
  EXPECT_EQ(exitStatus(ann), 0);
  EXPECT_EQ(exitStatus(bob), 0);
  IProfile scores("LEXOMSCO.INI");
  for (const char* user : {"Ann", "Bob"}) {
    EXPECT_EQ(scores.integerWithKey("Tests", user), increments) << user;
    EXPECT_EQ(scores.numberOfKeys(user), increments + 1u) << user;
  }
  EXPECT_EQ(scores.integerWithKey("Tests", "Shared"), 0);
  EXPECT_EQ(fileCount(), 1u);
}

// Files that are no profile by their type are reported by name, at opening
// and by an opening made while the file was sound, and never read: a FIFO
// would block, a device could be endless.
TEST_F(Store, OddFilesAreReportedWithoutBlocking) {
  const std::vector<std::tuple<const char*, std::function<int(const char*)>, const char*>> cases = {
      {"link to itself", [](const char* f) { return ::symlink(f, f); }, "loop"},
      {"loop of two links",
       [](const char* f) { return ::symlink("OTHER.LNK", f) | ::symlink(f, "OTHER.LNK"); }, "loop"},
      {"link to nothing", [](const char* f) { return ::symlink("NOWHERE.INI", f); }, "does not exist"},
      {"link into a missing folder", [](const char* f) { return ::symlink("nowhere/X.INI", f); }, "does not exist"},
      {"FIFO", [](const char* f) { return ::mkfifo(f, 0644); }, "a FIFO"},
      {"directory", [](const char* f) { return ::mkdir(f, 0755); }, "a directory"},
      {"device", [](const char* f) { return ::symlink("/dev/zero", f); }, "a character device"},
  };
  for (const auto& [name, make, word] : cases) {
    SCOPED_TRACE(name);
    ::alarm(20);  // a hang ends the test run instead of stalling it
    ASSERT_EQ(make("ODD.INI"), 0);
    struct stat before;
    ASSERT_EQ(::lstat("ODD.INI", &before), 0);
    expectProfileError([] { IProfile profile("ODD.INI"); }, "ODD.INI", word);
    for (const char* file : {"ODD.INI", "OTHER.LNK"}) std::filesystem::remove_all(file);

    { IProfile("ODD.INI").addOrReplaceElementWithKey("k", 1L, "A"); }
    IProfile profile("ODD.INI");
    std::filesystem::remove("ODD.INI");
    ASSERT_EQ(make("ODD.INI"), 0);
    expectProfileError([&] { profile.containsApplication("A"); }, "ODD.INI", word);
    expectProfileError([&] { profile.addOrReplaceElementWithKey("k", 2L, "A"); }, "ODD.INI", word);
    expectProfileError([&] { profile.deleteElementWithApplication("A"); }, "ODD.INI", word);
    struct stat after;
    ASSERT_EQ(::lstat("ODD.INI", &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    ::alarm(0);
    for (const char* file : {"ODD.INI", "OTHER.LNK"}) std::filesystem::remove_all(file);
    EXPECT_EQ(fileCount(), 0u);
  }
}

// A learner who keeps a profile elsewhere through a link goes on saving to it:
// the target is replaced in its own folder, the link stays.
TEST_F(Store, WritesThroughLinksToTheirTarget) {
  std::filesystem::create_directories("elsewhere/deeper");
  { std::filesystem::current_path("elsewhere/deeper"), IProfile("REAL.INI"); }
  std::filesystem::current_path(folder_->path());
  ASSERT_EQ(::symlink("deeper/REAL.INI", "elsewhere/HOP.INI"), 0);
  ASSERT_EQ(::symlink("elsewhere/deeper/REAL.INI", "DIRECT.INI"), 0);
  ASSERT_EQ(::symlink("elsewhere/HOP.INI", "CHAIN.INI"), 0);
  long value = 0;
  for (const char* link : {"DIRECT.INI", "CHAIN.INI"}) {
    SCOPED_TRACE(link);
    IProfile profile(link);
    profile.addOrReplaceElementWithKey("k", ++value, "A");
    profile.addOrReplaceElementWithKey(link, IString("through"), "A");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(walk(readBytes("elsewhere/deeper/REAL.INI")).at(0).second.at(0),
              std::make_pair(std::string("k"), std::string(1, char(value)) + std::string(3, '\0')));
    profile.deleteElementWithKey(link, "A");
    EXPECT_EQ(profile.numberOfKeys("A"), 1u);
  }
  EXPECT_TRUE(std::filesystem::is_symlink("elsewhere/HOP.INI"));
  EXPECT_EQ(fileCount(), 3u);  // the folder and two links: no temporary file here
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("elsewhere/deeper"), {}), 1);
}

TEST_F(Store, ReadOnlyFilesAreNeverChanged) {
  {
    IProfile profile("RO.INI");
    profile.addOrReplaceElementWithKey("k", 1L, "A");
    profile.addOrReplaceElementWithKey("k", 2L, "B");
  }
  ASSERT_EQ(::symlink("RO.INI", "RO.LNK"), 0);
  ASSERT_EQ(::chmod("RO.INI", 0444), 0);
  const std::string before = readBytes("RO.INI");
  for (const char* name : {"RO.INI", "RO.LNK"}) {
    IProfile profile(name);
    const std::vector<std::function<void()>> changes = {
        [&] { profile.addOrReplaceElementWithKey("k", 3L, "A"); },
        [&] { profile.addOrReplaceElementWithKey("n", IString("new"), "C"); },
        [&] { profile.deleteElementWithKey("k", "A"); },
        [&] { profile.deleteElementWithApplication("B"); },
    };
    for (const auto& change : changes) expectProfileError(change, name, "read-only");
    profile.deleteElementWithApplication("absent");  // nothing to change: no complaint
    EXPECT_EQ(profile.integerWithKey("k", "B"), 2);
  }
  EXPECT_EQ(readBytes("RO.INI"), before);
  struct stat info;
  ASSERT_EQ(::stat("RO.INI", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0444u);
  EXPECT_EQ(fileCount(), 2u);
}

std::string thisHost() {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  return host;
}

// The temporary files of writers that were killed before their rename are
// recognised by their names and removed at the next change; nothing else is.
TEST_F(Store, StaleTemporaryFilesAreRemovedAtTheNextWrite) {
  const pid_t ended = runChild([] { return true; });
  ASSERT_EQ(exitStatus(ended), 0);
  const std::string dead = std::to_string(ended);
  const std::string alive = std::to_string(::getppid());
  const std::string host = thisHost();
  const std::vector<std::pair<std::string, bool>> files = {
      {".T.INI." + dead + ".1." + host + ".tmp", true},
      {".T.INI." + dead + ".22.tmp", true},  // as earlier versions named them
      {".T.INI." + alive + ".1." + host + ".tmp", false},
      {".T.INI." + dead + ".1.another-host.tmp", false},
      {".T.INI." + dead + ".x." + host + ".tmp", false},
      {".T.INI." + dead + ".tmp", false},
      {".U.INI." + dead + ".1." + host + ".tmp", false},
      {".T.INI.backup", false},
  };
  { IProfile("T.INI"); }
  for (const auto& [name, stale] : files) std::ofstream(name) << "x";
  IProfile("T.INI").addOrReplaceElementWithKey("k", 1L, "A");
  for (const auto& [name, stale] : files) EXPECT_EQ(std::filesystem::exists(name), !stale) << name;

  // A writer killed while it writes a large file leaves at most its own
  // temporary file, which the next write removes.
  for (const auto& [name, stale] : files) std::filesystem::remove(name);
  const pid_t writer = runChild([] {
    IProfile profile("T.INI");
    for (long i = 0;; ++i)
      profile.addOrReplaceElementWithKey(std::to_string(i % 200).c_str(), IString(std::string(60000, 'v')), "A");
    return true;
  });
  while (IProfile("T.INI").numberOfKeys("A") < 20) ::usleep(1000);
  ::kill(writer, SIGKILL);
  EXPECT_EQ(exitStatus(writer), 128 + SIGKILL);
  IProfile("T.INI").addOrReplaceElementWithKey("k", 2L, "A");
  EXPECT_EQ(fileCount(), 1u);
}

// A file dated far ahead (past 2262, beyond a count of nanoseconds in 64
// bits) is read, and a change by another program is still seen.
TEST_F(Store, FilesDatedFarAheadAreReadAndChangesSeen) {
  IProfile profile("FUTURE.INI");
  for (const time_t seconds : {time_t(10413792000), time_t(-2208988800)}) {  // 2300, 1900
    SCOPED_TRACE(seconds);
    profile.addOrReplaceElementWithKey("k", 1L, "A");
    const timespec times[2] = {{seconds, 5}, {seconds, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "FUTURE.INI", times, 0), 0);
    EXPECT_EQ(profile.integerWithKey("k", "A"), 1);
    replaceFile("FUTURE.INI", scatteredProfile());
    ASSERT_EQ(::utimensat(AT_FDCWD, "FUTURE.INI", times, 0), 0);
    EXPECT_EQ(profile.integerWithKey("k", "A"), 7);
  }
}

// Written by a touch or an interrupted copy: nothing in it, so nothing to lose.
TEST_F(Store, FileOfNoBytesIsAnEmptyProfile) {
  { std::ofstream("ZERO.INI"); }
  IProfile profile("ZERO.INI");
  EXPECT_EQ(profile.numberOfApplications(), 0u);
  EXPECT_FALSE(profile.containsKeyName("k", "A"));
  EXPECT_EQ(readBytes("ZERO.INI").size(), 0u);  // opening it writes nothing
  profile.addOrReplaceElementWithKey("k", 7L, "A");
  EXPECT_EQ(walk(readBytes("ZERO.INI")), (Walked{{"A", {{"k", std::string("\7\0\0\0", 4)}}}}));
}

// Another tool may leave an application record without keys: such an
// application is not there, and the next write drops its record.
TEST_F(Store, ApplicationWithoutKeysIsNotThere) {
  std::string bytes = twoApplications();
  put32(bytes, 24, 0);  // "A" loses its key record
  replaceFile("KEYLESS.INI", bytes);
  IProfile profile("KEYLESS.INI");
  EXPECT_FALSE(profile.containsApplication("A"));
  EXPECT_EQ(applications(profile), (std::vector<std::string>{"B"}));
  EXPECT_EQ(profile.numberOfApplications(), 1u);
  profile.addOrReplaceElementWithKey("k", 9L, "A");  // a new "A", after "B"
  EXPECT_EQ(walk(readBytes("KEYLESS.INI")),
            (Walked{{"B", {{"k", std::string("\x08\0\0\0", 4)}}}, {"A", {{"k", std::string("\x09\0\0\0", 4)}}}}));
}

// Every kind of change, on a file in this store's layout and on one laid out
// by another program, against a plain model of the content: the look-ups and
// the bytes written stay right whatever moves.
TEST_F(Store, ChangesKeepLookUpsAndLayoutRight) {
  for (const bool scattered : {false, true}) {
    SCOPED_TRACE(scattered ? "from another program's layout" : "from this store's layout");
    Walked model;
    if (scattered) {
      replaceFile("MODEL.INI", scatteredProfile());
      model = {{"A", {{"k", std::string("\7\0\0\0", 4)}, {"j", "xy"}}}};
    } else {
      std::filesystem::remove("MODEL.INI");
    }
    IProfile profile("MODEL.INI");
    if (scattered) profile.addOrReplaceElementWithKey("j", IString("xy"), "A");
    std::mt19937 random(scattered ? 7 : 11);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const auto findIn = [](auto& list, const std::string& name) {
      return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
    };
    for (int step = 0; step < 400; ++step) {
      const std::string application = "app" + std::to_string(pick(6));
      const std::string key = "key" + std::to_string(pick(12));
      auto a = findIn(model, application);
      switch (pick(10)) {
        case 0:
          profile.deleteElementWithApplication(application.c_str());
          if (a != model.end()) model.erase(a);
          break;
        case 1:
        case 2:
          profile.deleteElementWithKey(key.c_str(), application.c_str());
          if (a != model.end()) {
            if (auto k = findIn(a->second, key); k != a->second.end()) a->second.erase(k);
            if (a->second.empty()) model.erase(a);
          }
          break;
        default: {
          // Mostly 4 bytes, as integers; now and then a size that moves what
          // follows, or one too large to fit in the room a change has in place.
          const int size = pick(20) == 0 ? 5000 + pick(3) : pick(3) == 0 ? pick(9) : 4;
          const std::string value(std::size_t(size), char('a' + pick(26)));
          profile.addOrReplaceElementWithKey(key.c_str(), IString(value), application.c_str());
          if (a == model.end()) a = model.insert(model.end(), {application, {}});
          if (auto k = findIn(a->second, key); k != a->second.end()) k->second = value;
          else a->second.emplace_back(key, value);
        }
      }
      ASSERT_EQ(walk(readBytes("MODEL.INI")), model) << "step " << step;
      for (int probe = 0; probe < 6; ++probe) {
        const std::string app = "app" + std::to_string(probe);
        const auto m = findIn(model, app);
        ASSERT_EQ(profile.containsApplication(app.c_str()), m != model.end()) << app;
        for (int k = 0; k < 12; ++k) {
          const std::string name = "key" + std::to_string(k);
          const bool there = m != model.end() && findIn(m->second, name) != m->second.end();
          ASSERT_EQ(profile.containsKeyName(name.c_str(), app.c_str()), there) << app << " " << name;
          if (there) {
            ASSERT_EQ(profile.elementWithKey(name.c_str(), app.c_str()).str(), findIn(m->second, name)->second);
          }
        }
      }
    }
  }
}

}  // namespace
