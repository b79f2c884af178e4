#pragma once
// The binding of one entry point of a word database library: made from an
// ordinal and a library name, it loads the library, takes the procedure at the
// ordinal and releases the library when it ends. A binding comes into being
// whole or not at all: when the library cannot be loaded or lacks the ordinal,
// the constructor throws IModuleError and nothing stays loaded.
//
// Users hold bindings as local objects of one function, so the library is
// released when that function is left, also when an error passes through it.
// Bindings are never copied or cached.

#include <cstdint>
#include <cstring>
#include <memory>

#include "IDynamicLinkLibrary.h"

// The four procedures of a word database library. Every number is an
// unsigned 32-bit value; the range index is the global one, 0 to 52.
using AnswerKeyProcedure = void (*)(std::uint32_t rangeIndex, std::uint32_t* answerKey15);
using TestItemProcedure = void (*)(std::uint32_t rangeIndex, std::uint32_t question,
                                   char* item300);
using LookupWordProcedure = void (*)(std::uint32_t rangeIndex, std::uint32_t wordIndex,
                                     char* word31, char* definition71);
using LookupDefinitionProcedure = void (*)(std::uint32_t rangeIndex, const char* text,
                                           char* definition71, std::uint32_t count);

// A procedure's ordinal is the library's block number plus its offset.
inline constexpr unsigned long answerKeyOffset = 0;
inline constexpr unsigned long testItemOffset = 2;
inline constexpr unsigned long lookupWordOffset = 4;
inline constexpr unsigned long lookupDefinitionOffset = 6;

// Size of a library name buffer: "LEXOMAT", the block digit and a zero.
inline constexpr std::size_t libraryNameSize = 9;

// The block of a range: 1 (LEXOMAT1) for range indexes below 3, else 2
// (LEXOMAT2), whatever the index's size.
inline unsigned long libraryBlock(std::uint32_t rangeIndex) { return rangeIndex < 3 ? 1 : 2; }

// Writes the range's library name, "LEXOMAT1" or "LEXOMAT2" with its
// terminating zero, into a buffer of libraryNameSize bytes.
inline void libraryNameForRange(std::uint32_t rangeIndex, char* name) {
  std::memcpy(name, "LEXOMAT", 7);
  name[7] = libraryBlock(rangeIndex) == 1 ? '1' : '2';
  name[8] = '\0';
}

// The ordinal of the procedure at the offset in the range's library.
inline unsigned long procedureOrdinal(std::uint32_t rangeIndex, unsigned long offset) {
  return libraryBlock(rangeIndex) + offset;
}

template <typename P>
class LibraryProcedure {
public:
  // The name is read only while the constructor runs; the caller may free it
  // while the binding lives.
  LibraryProcedure(unsigned long ordinalNumber, const char* libraryName)
      : library(std::make_unique<IDynamicLinkLibrary>(libraryName)), ordinal(ordinalNumber) {
    procedure = library->procAddressAs<P>(ordinal);
  }
  // Releases the library (the unique_ptr deletes it).
  ~LibraryProcedure() = default;

  LibraryProcedure(const LibraryProcedure&) = delete;
  LibraryProcedure& operator=(const LibraryProcedure&) = delete;

  // The procedure taken when the binding was made; never null.
  P address() const { return procedure; }

private:
  P procedure = nullptr;
  std::unique_ptr<IDynamicLinkLibrary> library;
  unsigned long ordinal;
};
