#pragma once
// The number of a resource of the program: a string, a menu, a pointer image,
// a help table, or the id of a window built from them.

class IResourceId {
public:
  constexpr IResourceId(unsigned long id = 0) : id_(id) {}
  constexpr unsigned long id() const { return id_; }
  constexpr operator unsigned long() const { return id_; }

private:
  unsigned long id_;
};
