#pragma once
// The ordered list of help libraries of one help window. Panels are looked
// for in the libraries in the order in which they were added; each library
// is read when it is first needed and kept.

#include "IHelpLibrary.h"

#include <optional>
#include <string>
#include <vector>

class IHelpLibraries {
public:
  // Adds file names separated by blanks, after those already there.
  void add(const char* names);
  // The file names, in the order they were added.
  std::vector<std::string> names() const;

  struct Found {
    const IHelpPanel* panel = nullptr;  // nullptr when no library holds it
    std::string library;                // the library that holds it
    // Why it was not found, for the reader: names the help files that are
    // missing or cannot be read. Empty when found.
    std::string message;
    // The same for the developer: the errors with their paths, and the
    // panel that none of the libraries holds. Empty when found.
    std::string details;
  };
  // The first panel with that number, searching the libraries in order.
  Found find(unsigned long number);

  struct Heading {
    unsigned long panel;
    std::string heading;
    std::string library;
  };
  // The headings of every panel of every readable library, in order; the
  // libraries that cannot be read are reported in problems.
  std::vector<Heading> contents(std::vector<std::string>* problems = nullptr);

private:
  struct Entry {
    std::string name;
    bool loaded = false;
    std::optional<IHelpLibrary> library;
    std::string error;
  };
  Entry& load(Entry& entry);

  std::vector<Entry> entries_;
};
