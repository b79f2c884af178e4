// Writes the word-list help libraries LEXOMnn.HLP of the ranges whose word
// module is at hand, by looking every word up through the same binding the
// drill uses, so that a word list always agrees with what the drill asks.
//
//   lexomire_wordlists <output folder> <first range index> <last range index>
//
// Panel 100 of each library is the range's word list: its label as heading,
// then the 75 words with their definitions.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "LibraryProcedure.h"
#include "WordListLibrary.h"

namespace {

constexpr std::uint32_t wordsPerRange = 75;

void writeWordList(const std::string& folder, std::uint32_t rangeIndex) {
  char libraryName[libraryNameSize];
  libraryNameForRange(rangeIndex, libraryName);
  LibraryProcedure<LookupWordProcedure> lookup(procedureOrdinal(rangeIndex, lookupWordOffset),
                                               libraryName);

  std::string words[wordsPerRange];
  std::string definitions[wordsPerRange];
  for (std::uint32_t i = 0; i < wordsPerRange; ++i) {
    char word[LEXOMIRE_WORD_BUFFER_SIZE] = {};
    char definition[LEXOMIRE_DEFINITION_BUFFER_SIZE] = {};
    lookup.address()(rangeIndex, i, word, definition);
    words[i] = word;
    definitions[i] = definition;
  }

  const std::string path = folder + "/" + wordListLibraryName(rangeIndex);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << ":h1 res=" << wordListPanel << "." << words[0] << " - " << words[wordsPerRange - 1] << "\n";
  out << ":p.The " << wordsPerRange << " words of this range with their definitions.\n";
  out << ":dl.\n";
  for (std::uint32_t i = 0; i < wordsPerRange; ++i) {
    out << ":dt." << words[i] << "\n:dd." << definitions[i] << "\n";
  }
  out << ":edl.\n";
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <output folder> <first range index> <last range index>\n",
                 argv[0]);
    return 2;
  }
  try {
    const auto first = static_cast<std::uint32_t>(std::stoul(argv[2]));
    const auto last = static_cast<std::uint32_t>(std::stoul(argv[3]));
    for (std::uint32_t range = first; range <= last; ++range) writeWordList(argv[1], range);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lexomire_wordlists: %s\n", error.what());
    return 1;
  }
  return 0;
}
