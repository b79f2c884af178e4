#pragma once
// Profile files for the benchmarks, written at once in the binary profile
// layout, as the store would leave them after one write a key; and a fresh
// working directory for each benchmark.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Makes a fresh directory the working directory for the life of the object.
class BenchDirectory {
public:
  BenchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lexomire-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    directory_ = pattern;
    std::filesystem::current_path(directory_);
  }
  ~BenchDirectory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }
  BenchDirectory(const BenchDirectory&) = delete;
  BenchDirectory& operator=(const BenchDirectory&) = delete;

private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

// Builds a profile file application by application, key by key.
class ProfileFileBuilder {
public:
  ProfileFileBuilder() : bytes_(20, '\0') { put(0, 0xFFFFFFFF, 4); }

  void application(const std::string& name) {
    const std::size_t record = bytes_.size();
    put(previousApplication_ ? previousApplication_ : 4, std::uint32_t(record), 4);
    previousApplication_ = record;
    bytes_.resize(record + 20);
    putName(record + 12, name);
    previousKey_ = record + 4;
  }
  void key(const std::string& name, const std::string& value) {
    const std::size_t record = bytes_.size();
    put(previousKey_, std::uint32_t(record), 4);
    previousKey_ = record;
    bytes_.resize(record + 24);
    putName(record + 8, name);
    put(record + 16, std::uint32_t(value.size()), 2);
    put(record + 18, std::uint32_t(value.size()), 2);
    put(record + 20, std::uint32_t(bytes_.size()), 4);
    bytes_ += value;
  }
  void key(const std::string& name, std::uint32_t value) {
    key(name, std::string{char(value & 0xFF), char(value >> 8 & 0xFF), char(value >> 16 & 0xFF), char(value >> 24)});
  }
  void write(const char* fileName) {
    put(8, std::uint32_t(bytes_.size()), 4);
    std::ofstream(fileName, std::ios::binary) << bytes_;
  }

private:
  void put(std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_[at + i] = char(value >> (8 * i) & 0xFF);
  }
  void putName(std::size_t field, const std::string& name) {
    put(field, std::uint32_t(name.size() + 1), 2);
    put(field + 2, std::uint32_t(name.size() + 1), 2);
    put(field + 4, std::uint32_t(bytes_.size()), 4);
    bytes_ += name;
    bytes_ += '\0';
  }

  std::string bytes_;
  std::size_t previousApplication_ = 0;
  std::size_t previousKey_ = 0;
};

inline std::string benchUserName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "User%05d", i);
  return name;
}
inline std::string benchMissedWord(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "missed%03d", i);
  return name;
}

// The three files as the trainer writes them for that many users: six score
// keys, a level in each of the 53 ranges and 100 missed words a user, and
// "Last User" naming the first user.
inline void writeTrainerProfiles(int users) {
  ProfileFileBuilder scores;
  ProfileFileBuilder levels;
  ProfileFileBuilder missed;
  for (int u = 0; u < users; ++u) {
    const std::string user = benchUserName(u);
    scores.application(user);
    for (const char* key : {"Tests", "Correct", "Answered", "LastRange", "Cheat", "Tabulate"})
      scores.key(key, std::uint32_t(std::string(key) == "LastRange" ? 4896 + u % 53 : u % 2));
    levels.application(user);
    for (int range = 0; range < 53; ++range) levels.key(std::to_string(4896 + range), std::uint32_t(range % 3));
    missed.application(user);
    for (int word = 0; word < 100; ++word) missed.key(benchMissedWord(word), std::uint32_t(1 + word % 4));
  }
  if (users > 0) {
    scores.application("Last User");
    scores.key("Last User", benchUserName(0));
  }
  scores.write("LEXOMSCO.INI");
  levels.write("LEXOMLVL.INI");
  missed.write("LEXOMMST.INI");
}
