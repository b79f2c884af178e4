#pragma once
// A byte string as the trainer uses it: user names, profile values, texts of
// windows. It holds any bytes (no encoding is assumed) and converts to and
// from numbers in plain decimal.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class IString {
public:
  IString() = default;
  IString(const char* text) : bytes_(text ? text : "") {}
  IString(std::string text) : bytes_(std::move(text)) {}
  IString(std::string_view text) : bytes_(text) {}
  IString(const char* data, std::size_t length) : bytes_(data, length) {}

  // Decimal forms: no sign for unsigned values, a minus sign for negative
  // ones, no leading zeros or blanks.
  explicit IString(int value) : bytes_(std::to_string(value)) {}
  explicit IString(long value) : bytes_(std::to_string(value)) {}
  explicit IString(long long value) : bytes_(std::to_string(value)) {}
  explicit IString(unsigned value) : bytes_(std::to_string(value)) {}
  explicit IString(unsigned long value) : bytes_(std::to_string(value)) {}
  explicit IString(unsigned long long value) : bytes_(std::to_string(value)) {}

  const char* c_str() const { return bytes_.c_str(); }
  operator const char*() const { return bytes_.c_str(); }
  const std::string& str() const { return bytes_; }
  std::string_view view() const { return bytes_; }

  std::size_t length() const { return bytes_.size(); }
  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  bool isEmpty() const { return bytes_.empty(); }

  // The text from the 1-based position start to its end; empty beyond it.
  IString subString(std::size_t start) const {
    if (start < 1 || start > bytes_.size()) return IString();
    return IString(bytes_.substr(start - 1));
  }

  IString& operator+=(const IString& other) { bytes_ += other.bytes_; return *this; }
  friend IString operator+(IString a, const IString& b) { a += b; return a; }
  friend IString operator+(IString a, const char* b) { a += IString(b); return a; }
  friend IString operator+(const char* a, const IString& b) { return IString(a) += b; }

  // Exact byte comparison: case-sensitive, no trimming.
  friend bool operator==(const IString& a, const IString& b) { return a.bytes_ == b.bytes_; }
  friend bool operator==(const IString& a, const char* b) { return a.bytes_ == (b ? b : ""); }
  friend std::strong_ordering operator<=>(const IString& a, const IString& b) {
    return a.bytes_.compare(b.bytes_) <=> 0;
  }

private:
  std::string bytes_;
};
