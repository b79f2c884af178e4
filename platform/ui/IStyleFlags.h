#pragma once
// A set of style bits of one family of windows (frames, controls, menu
// items). Bits of one family combine with | and are tested with contains().

template <class Family>
class IStyleFlags {
public:
  constexpr IStyleFlags() = default;
  constexpr explicit IStyleFlags(unsigned long bits) : bits_(bits) {}

  constexpr unsigned long asUnsignedLong() const { return bits_; }
  constexpr bool contains(const IStyleFlags& other) const {
    return (bits_ & other.bits_) == other.bits_ && other.bits_ != 0;
  }
  constexpr IStyleFlags operator|(const IStyleFlags& other) const {
    return IStyleFlags(bits_ | other.bits_);
  }
  constexpr IStyleFlags operator&(const IStyleFlags& other) const {
    return IStyleFlags(bits_ & other.bits_);
  }
  constexpr IStyleFlags operator~() const { return IStyleFlags(~bits_); }
  constexpr IStyleFlags& operator|=(const IStyleFlags& other) {
    bits_ |= other.bits_;
    return *this;
  }
  constexpr IStyleFlags& operator&=(const IStyleFlags& other) {
    bits_ &= other.bits_;
    return *this;
  }
  constexpr bool operator==(const IStyleFlags&) const = default;

private:
  unsigned long bits_ = 0;
};
