#pragma once
// Test helpers: a fresh working directory per test, and raw access to files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class InTemporaryDirectory : public ::testing::Test {
public:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "lexomire-profile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    std::filesystem::current_path(directory_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }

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
    return std::size_t(std::distance(std::filesystem::directory_iterator(directory_), {}));
  }

  std::filesystem::path previous_;
  std::filesystem::path directory_;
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
