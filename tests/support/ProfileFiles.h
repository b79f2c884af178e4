#pragma once
// Test helpers: a fresh working directory per test, and raw access to files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "TemporaryFolder.h"

class InTemporaryDirectory : public ::testing::Test {
public:
  void SetUp() override { folder_.emplace("profile"); }
  void TearDown() override { folder_.reset(); }

  static std::string readBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // As another program would write it: a new file renamed over the old one.
  static void replaceFile(const std::string& name, const std::string& bytes) {
    { std::ofstream(name + ".new", std::ios::binary) << bytes; }
    std::filesystem::rename(name + ".new", name);
  }
  // The files in the directory, to see that nothing was left behind.
  std::size_t fileCount() const {
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder_->path()), {}));
  }

  std::optional<WorkingFolder> folder_;
};

inline std::uint32_t u32(const std::string& bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
inline std::uint16_t u16(const std::string& bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint16_t(p[0] | p[1] << 8);
}
inline void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i) & 0xFF);
}
inline void put16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = char(value & 0xFF);
  bytes[at + 1] = char(value >> 8);
}
