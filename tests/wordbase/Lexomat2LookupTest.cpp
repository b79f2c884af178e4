// The look-ups of LEXOMAT2, reached as the trainer reaches them: the module
// loaded by name from the module directory and each procedure taken by its
// ordinal, 2, 4, 6 and 8, with the global range indexes 3 to 52. The words at
// both ends of every range are its label's; every other answer is compared
// with the module's tables, which the content test checks row by row.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "LibraryProcedure.h"
#include "ModuleFiles.h"
#include "ResourceTables.h"
#include "wordbase_tables.h"

namespace {

constexpr const char* invalidWord = "{invalid word reference}";
constexpr const char* invalidDefinition = "{invalid definition reference}";

// Range indexes LEXOMAT2 does not hold: LEXOMAT1's, the first past the last
// range, and -1.
constexpr std::uint32_t outsideRanges[] = {0u, 2u, 53u, 4294967295u};

// Splits a label at " - ", which each label passed in must contain. In "abc - xyz" the separator
// is found at 3, so the words are the first three characters and those from 6 on.
std::pair<std::string, std::string> labelWords(std::uint32_t range) {
  const std::string label = resources::rangeLabels[range];
  const auto dash = label.find(" - ");
  return {label.substr(0, dash), label.substr(dash + 3)};
}

// Turns a global range index into a place in the module's tables, which start at range 3. Range 3,
// index 0 gives 0; range 52, index 74 gives 49 * 75 + 74 = 3749. The range must be at least 3, as
// the unsigned subtraction would wrap below that.
std::size_t position(std::uint32_t range, std::uint32_t index) { return (range - 3) * 75 + index; }

// The bindings last for one test, so the module is free again when the next begins; the binding
// test at the end relies on this.
class Lexomat2 : public ::testing::Test {
protected:
  LibraryProcedure<AnswerKeyProcedure> answerKey{2, "LEXOMAT2"};
  LibraryProcedure<TestItemProcedure> testItem{4, "LEXOMAT2"};
  LibraryProcedure<LookupWordProcedure> lookupWord{6, "LEXOMAT2"};
  LibraryProcedure<LookupDefinitionProcedure> lookupDefinition{8, "LEXOMAT2"};

  std::string definitionOfText(std::uint32_t range, const char* text, std::uint32_t count) {
    char definition[72];
    std::memset(definition, '#', sizeof definition);
    lookupDefinition.address()(range, text, definition, count);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns a string.
    EXPECT_EQ(definition[71], '#') << "wrote past the 71 bytes";
    return definition;
  }
};

}  // namespace

TEST(Lexomat2Module, OffersTheOrdinalsOfBlockTwoOnly) {
  IDynamicLinkLibrary library("LEXOMAT2");
  EXPECT_EQ(library.description(), "Lexomire Answers-2 .DLL");
  for (unsigned long ordinal : {2ul, 4ul, 6ul, 8ul}) EXPECT_NE(library.procAddress(ordinal), nullptr);
  // 1, 3, 5 and 7 belong to LEXOMAT1, while 0 and 9 lie on either side of the ordinals in use. An
  // unknown ordinal is reported by an exception, not by a null address.
  for (unsigned long ordinal : {0ul, 1ul, 3ul, 5ul, 7ul, 9ul}) {
    EXPECT_THROW(library.procAddress(ordinal), IModuleError) << ordinal;
  }
}

TEST_F(Lexomat2, LookupByIndexYieldsEveryWordOfRanges3To52) {
  for (std::uint32_t range = 3; range <= 52; ++range) {
    SCOPED_TRACE(range);
    for (std::uint32_t index = 0; index < 75; ++index) {
      char word[32];
      char definition[72];
      // Refilled for each word, so neither a guard byte nor a text can be left over from the word
      // before.
      std::memset(word, '#', sizeof word);
      std::memset(definition, '#', sizeof definition);
      lookupWord.address()(range, index, word, definition);
      // A fatal check, so that a shift in the tables ends the test at the first wrong word instead
      // of reporting thousands.
      ASSERT_STREQ(word, lexomat2Tables.words[position(range, index)]) << index;
      ASSERT_STREQ(definition, lexomat2Tables.definitions[position(range, index)]) << index;
      ASSERT_EQ(word[31], '#');
      ASSERT_EQ(definition[71], '#');
      // The labels are a second source. If procedure and tables were shifted alike, the comparison
      // above would still pass, but the words at the ends would no longer match.
      if (index == 0) {
        EXPECT_EQ(word, labelWords(range).first);
      }
      if (index == 74) {
        EXPECT_EQ(word, labelWords(range).second);
      }
    }
  }
}

TEST_F(Lexomat2, LookupByIndexOutsideYieldsTheInvalidReferenceTexts) {
  for (std::uint32_t range : outsideRanges) {
    SCOPED_TRACE(range);
    char word[31];
    char definition[71];
    lookupWord.address()(range, 0, word, definition);
    EXPECT_STREQ(word, invalidWord);
    EXPECT_STREQ(definition, invalidDefinition);
  }
}

TEST_F(Lexomat2, AnswerKeysOfTheRangeAndFifteenFivesOutside) {
  // The first range, one from the middle and the last. Range 27 starts at element 24 * 15 = 360 of
  // the table.
  for (std::uint32_t range : {3u, 27u, 52u}) {
    SCOPED_TRACE(range);
    std::uint32_t key[16];
    std::fill(key, key + 16, 0xAAAAAAAAu);
    answerKey.address()(range, key);
    for (std::uint32_t i = 0; i < 15; ++i) EXPECT_EQ(key[i], lexomat2Tables.answerKeys[(range - 3) * 15 + i]);
    EXPECT_EQ(key[15], 0xAAAAAAAAu) << "exactly 15 values";
  }
  // 0 and 2 lie below the first range held, 53 just above the last. All must give the fallback,
  // and none may reach the tables.
  for (std::uint32_t range : outsideRanges) {
    SCOPED_TRACE(range);
    std::uint32_t key[16];
    std::fill(key, key + 16, 0xAAAAAAAAu);
    answerKey.address()(range, key);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(key[i], 5u) << i;
    EXPECT_EQ(key[15], 0xAAAAAAAAu);
  }
}

TEST_F(Lexomat2, TestItemsFillTheSixSlots) {
  for (std::uint32_t range : {3u, 52u}) {
    for (std::uint32_t question : {0u, 14u}) {
      SCOPED_TRACE(std::to_string(range) + "/" + std::to_string(question));
      char item[301];
      std::memset(item, 'x', sizeof item);
      testItem.address()(range, question, item);
      for (int k = 0; k < 6; ++k) {
        // A range has 15 questions of 6 texts, 90 in all. Range 52, question 14, slot 5 is text
        // 4410 + 84 + 5 = 4499.
        const char* expected = lexomat2Tables.testTexts[(range - 3) * 90 + question * 6 + k];
        EXPECT_STREQ(item + 50 * k, expected) << "slot " << k;
        // Starts behind the terminator, so the rest of the slot must be as it was before the call.
        for (std::size_t i = std::strlen(expected) + 1; i < 50; ++i) {
          ASSERT_EQ(item[50 * k + i], 'x') << "slot " << k << " byte " << i;
        }
      }
      EXPECT_EQ(item[300], 'x');
      // A search backwards from position 0 can match only at the start, so this tests the prefix:
      // question 14 must begin with "15. ". The string ends at the first zero and so holds slot 0
      // alone.
      EXPECT_EQ(std::string(item).rfind(std::to_string(question + 1) + ". ", 0), 0u) << item;
    }
  }
}

TEST_F(Lexomat2, TestItemOutsideZeroesOnlyTheSlotStarts) {
  for (std::uint32_t range : outsideRanges) {
    SCOPED_TRACE(range);
    char item[300];
    std::memset(item, 'x', sizeof item);
    testItem.address()(range, 0, item);
    // The six slot starts become zero, and the other 294 bytes stay 'x'.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(item[i], i % 50 == 0 ? '\0' : 'x') << "byte " << i;
  }
}

TEST_F(Lexomat2, LookupByText) {
  const std::string first = lexomat2Tables.definitions[position(3, 0)];
  const std::string last = lexomat2Tables.definitions[position(52, 74)];
  const std::string firstOf52 = lexomat2Tables.definitions[position(52, 0)];
  const std::string firstWord = labelWords(3).first;
  const std::string lastWord = labelWords(52).second;
  const std::string firstOf52Word = labelWords(52).first;
  EXPECT_EQ(definitionOfText(3, firstWord.c_str(), 75), first);
  EXPECT_EQ(definitionOfText(52, lastWord.c_str(), 75), last);
  // A count of 1 compares just the first word of the range, which is enough here.
  EXPECT_EQ(definitionOfText(52, firstOf52Word.c_str(), 1), firstOf52);
  // The word of another range, or a count that stops short of the word.
  EXPECT_EQ(definitionOfText(4, firstWord.c_str(), 75), invalidDefinition);
  EXPECT_EQ(definitionOfText(51, lastWord.c_str(), 75), invalidDefinition);
  // 74 words cover the indexes 0 to 73, and the last word is at 74, so the search ends one short
  // of it.
  EXPECT_EQ(definitionOfText(52, lastWord.c_str(), 74), invalidDefinition);
  // A count past the range goes on into the next; past the last range it
  // stops at the module's last word.
  EXPECT_EQ(definitionOfText(51, lastWord.c_str(), 150), last);
  EXPECT_EQ(definitionOfText(52, lastWord.c_str(), 4294967295u), last);
  // The same huge count without a match: the search must end with the table and report a miss.
  EXPECT_EQ(definitionOfText(52, "zzzzzz", 4294967295u), invalidDefinition);
  // Texts that are not the word.
  const std::string capital = char(firstWord[0] - 'a' + 'A') + firstWord.substr(1);
  // Near misses of a word that was found above. The five-letter start is one only as long as the
  // word itself has more than five letters.
  for (const std::string& text : {capital, firstWord + " ", firstWord.substr(0, 5), std::string()}) {
    EXPECT_EQ(definitionOfText(3, text.c_str(), 75), invalidDefinition) << '"' << text << '"';
  }
  EXPECT_EQ(definitionOfText(3, firstWord.c_str(), 0), invalidDefinition);
  // Ranges LEXOMAT2 does not hold, LEXOMAT1's among them.
  for (std::uint32_t range : outsideRanges) {
    EXPECT_EQ(definitionOfText(range, firstWord.c_str(), 75), invalidDefinition) << range;
    // "abase" is a word of LEXOMAT1's range 0. Asking LEXOMAT2 for it must miss even with range 0,
    // as the module answers for its own ranges alone.
    EXPECT_EQ(definitionOfText(range, "abase", 75), invalidDefinition) << range;
  }
}

TEST_F(Lexomat2, LookupByTextLeavesTheTextUnchanged) {
  // A writable copy of the word. 32 bytes are enough, since a word with its terminator fits the 31
  // bytes used for look-ups.
  char text[32];
  std::strcpy(text, labelWords(3).first.c_str());
  char definition[71];
  lookupDefinition.address()(3, text, definition, 75);
  EXPECT_EQ(text, labelWords(3).first);
}

TEST(Lexomat2Binding, RangesFrom3BindLexomat2AndReleaseIt) {
  // The later checks mean something only if nothing holds the module at the start, so the test
  // stops here if it is already loaded.
  ASSERT_FALSE(moduleIsLoaded("LEXOMAT2"));
  for (std::uint32_t range : {3u, 52u}) {
    char name[libraryNameSize];
    libraryNameForRange(range, name);
    // Name and ordinal both follow from the range, as for a caller who knows only the range. The
    // binding lives for one pass of the loop, so the module is given up and bound anew for range
    // 52.
    LibraryProcedure<LookupWordProcedure> binding(procedureOrdinal(range, lookupWordOffset), name);
    EXPECT_TRUE(moduleIsLoaded("LEXOMAT2"));
    char word[31] = {};
    char definition[71] = {};
    binding.address()(range, 74, word, definition);
    EXPECT_EQ(word, labelWords(range).second);
  }
  // Checked after the loop, when the last binding has been destroyed; inside it the module would
  // still be loaded.
  EXPECT_FALSE(moduleIsLoaded("LEXOMAT2"));
}
