// The look-ups of LEXOMAT1, reached as the trainer reaches them: the module
// loaded by name from the module directory and each procedure taken by its
// ordinal.

#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "LibraryProcedure.h"

namespace {

// A plain pointer: compare it with EXPECT_STREQ against a char array, and with EXPECT_EQ only
// where the other side is a std::string.
constexpr const char* invalidWord = "{invalid word reference}";
constexpr const char* invalidDefinition = "{invalid definition reference}";

// GoogleTest builds a new fixture for each test, so the four bindings are made afresh and given up
// again at its end, not kept for the whole run.
class Lexomat1 : public ::testing::Test {
protected:
  LibraryProcedure<AnswerKeyProcedure> answerKey{1, "LEXOMAT1"};
  LibraryProcedure<TestItemProcedure> testItem{3, "LEXOMAT1"};
  LibraryProcedure<LookupWordProcedure> lookupWord{5, "LEXOMAT1"};
  LibraryProcedure<LookupDefinitionProcedure> lookupDefinition{7, "LEXOMAT1"};

  // Looks up by position, to supply the expected text for the look-up by text. The word is fetched
  // because the procedure writes both, and is then dropped.
  std::string definitionOf(std::uint32_t range, std::uint32_t index) {
    char word[31] = {};
    char definition[71] = {};
    lookupWord.address()(range, index, word, definition);
    return definition;
  }
  std::string definitionOfText(std::uint32_t range, const char* text, std::uint32_t count) {
    char definition[71];
    // Leaves no zero in the buffer, so the end of the returned string has to come from the
    // procedure.
    std::memset(definition, '#', sizeof definition);
    lookupDefinition.address()(range, text, definition, count);
    // The conversion to std::string copies the text before the local buffer goes out of scope.
    return definition;
  }
};

}  // namespace

TEST_F(Lexomat1, AnswerKeyOutsideTheLibraryIsFifteenFives) {
  for (std::uint32_t range : {3u, 52u, 4294967295u}) {
    SCOPED_TRACE(range);
    // Fifteen values and a guard, whose pattern differs from the 5 expected before it.
    std::uint32_t key[16];
    std::fill(key, key + 16, 0xAAAAAAAAu);
    answerKey.address()(range, key);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(key[i], 5u) << i;
    EXPECT_EQ(key[15], 0xAAAAAAAAu) << "exactly 15 values";
  }
  std::uint32_t key[15] = {};
  answerKey.address()(0, key);
  EXPECT_EQ(key[0], 1u);
}

TEST_F(Lexomat1, TestItemOutsideTheLibraryZeroesOnlyTheSlotStarts) {
  char item[300];
  std::memset(item, 'x', sizeof item);
  testItem.address()(3, 0, item);
  // Byte 50 must be zero and byte 51 still 'x': an unknown range empties the six texts without
  // clearing their slots.
  for (int i = 0; i < 300; ++i) EXPECT_EQ(item[i], i % 50 == 0 ? '\0' : 'x') << "byte " << i;
}

TEST_F(Lexomat1, TestItemOfTheFirstQuestion) {
  char item[300];
  std::memset(item, 'x', sizeof item);
  testItem.address()(0, 0, item);
  const char* expected[] = {"1. abolish", "(A) invent", "(B) establish",
                            "(C) extricate", "(D) flash", "(E) rebel"};
  for (int k = 0; k < 6; ++k) EXPECT_STREQ(item + 50 * k, expected[k]) << "slot " << k;
}

TEST_F(Lexomat1, LookupByIndex) {
  char word[31];
  char definition[71];
  lookupWord.address()(0, 0, word, definition);
  EXPECT_STREQ(word, "abase");
  EXPECT_STREQ(definition, "to lower in position or reputation; to humble.");
  // The same buffers serve again. Range 2, index 74 is the last word of the module, and it differs
  // from "abase", so a call that wrote nothing would fail here.
  lookupWord.address()(2, 74, word, definition);
  EXPECT_STREQ(word, "antecede");
  for (std::uint32_t range : {3u, 4294967295u}) {
    lookupWord.address()(range, 0, word, definition);
    EXPECT_STREQ(word, invalidWord);
    EXPECT_STREQ(definition, invalidDefinition);
  }
}

TEST_F(Lexomat1, LookupByText) {
  const std::string adamant = definitionOf(1, 0);
  // Without this stop, two look-ups that both failed would return the same invalid text, and the
  // comparison below would pass.
  ASSERT_NE(adamant, invalidDefinition);
  EXPECT_EQ(definitionOfText(1, "adamant", 75), adamant);
  EXPECT_EQ(definitionOfText(0, "adamant", 75), invalidDefinition) << "adamant is in range 1";
  EXPECT_EQ(definitionOfText(0, "abase", 75), definitionOf(0, 0));
  // A capital, a trailing blank and an empty text all miss: the comparison is exact, with no
  // trimming or folding of case.
  for (const char* text : {"Abase", "abase ", ""}) {
    EXPECT_EQ(definitionOfText(0, text, 75), invalidDefinition) << '"' << text << '"';
  }
  // With a count of 0 no word is compared, so even the first word of the range is not found.
  EXPECT_EQ(definitionOfText(0, "abase", 0), invalidDefinition);
  EXPECT_EQ(definitionOfText(3, "abase", 75), invalidDefinition);
  EXPECT_EQ(definitionOfText(1, "aggrandize", 75), "to make larger.");
  EXPECT_EQ(definitionOfText(2, "amplify", 75), "to make larger.");
}

TEST_F(Lexomat1, LookupByTextLeavesTheTextUnchanged) {
  // An array and not a literal, so the text could be changed and the check has something to
  // detect.
  char text[] = "adamant";
  char definition[71];
  lookupDefinition.address()(1, text, definition, 75);
  EXPECT_STREQ(text, "adamant");
}
