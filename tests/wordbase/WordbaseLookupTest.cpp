// The four procedures of LEXOMAT1, called directly: what they write into the
// caller's buffers, for ranges inside and outside the module, and which bytes
// they must leave alone.
#include "lexomat1.h"
#include "lexomat1_tables.h"
#include "lexomire_module.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>

// The module's table of ordinals, defined in lexomat1.c.
extern "C" const LexomireModuleInfo lexomire_module_info;

namespace {

// Buffers are filled with this before a call, so any byte the procedure writes outside its texts
// shows as a change. It is not zero, so a stray terminator is noticed too.
constexpr char filler = 'Z';
const std::string invalidWord = "{invalid word reference}";
const std::string invalidDefinition = "{invalid definition reference}";
const std::string makeLarger = "to make larger.";

// Ranges outside the module: the first of block 2, the last range, and -1.
constexpr uint32_t outsideRanges[] = {3u, 52u, 4294967295u};

// The exports are compared place by place, so their order in the table matters as well as their
// content: ordinals 1, 3, 5 and 7, ascending.
TEST(WordbaseModuleTable, DescribesTheModuleAndItsFourOrdinals)
{
  const LexomireModuleInfo& info = lexomire_module_info;
  EXPECT_EQ(info.abiVersion, LEXOMIRE_MODULE_ABI_VERSION);
  EXPECT_STREQ(info.description, "Lexomire Answers-1 .DLL");
  // An ASSERT, since the loop below reads exports[0] to exports[3] and must not run on a shorter
  // table.
  ASSERT_EQ(info.exportCount, 4u);
  const struct {
    unsigned ordinal;
    const char* name;
    // The four procedures differ in signature, so they are cast to one common type. The pointers
    // are only compared here, never called through.
    LexomireEntry entry;
  } expected[] = {
      {1, "set_answers1", reinterpret_cast<LexomireEntry>(&set_answers1)},
      {3, "get_test1", reinterpret_cast<LexomireEntry>(&get_test1)},
      {5, "lookup_word1", reinterpret_cast<LexomireEntry>(&lookup_word1)},
      {7, "lookup_word1w", reinterpret_cast<LexomireEntry>(&lookup_word1w)},
  };
  for (unsigned i = 0; i < 4; ++i) {
    EXPECT_EQ(info.exports[i].ordinal, expected[i].ordinal);
    EXPECT_STREQ(info.exports[i].name, expected[i].name);
    EXPECT_EQ(info.exports[i].entry, expected[i].entry) << expected[i].name;
  }
}

// The module holds ranges 0 to 2, and the key of range r starts at element r * 15 of its table, so
// range 2 begins at 30.
TEST(WordbaseAnswers, RangesOfTheModuleYieldTheirKeys)
{
  for (uint32_t range = 0; range < 3; ++range) {
    std::array<uint32_t, 16> key;
    // 99 is neither a key (0 to 4) nor the 5 of an outside range, so an element left unwritten
    // fails the comparison. The sixteenth element is a guard behind the fifteen.
    key.fill(99);
    set_answers1(range, key.data());
    for (unsigned i = 0; i < 15; ++i)
      EXPECT_EQ(key[i], answerKeyTable[range * 15 + i]) << range << "/" << i;
    EXPECT_EQ(key[15], 99u) << "wrote past the 15 elements";
  }
  // The same call with a buffer of exactly 15 elements. The literal 1, choice (B), checks the key
  // without going through answerKeyTable.
  uint32_t key[15];
  set_answers1(0, key);
  EXPECT_EQ(key[0], 1u);
}

// Five is one past the index of choice (E), so it cannot be mistaken for the key of a real item.
TEST(WordbaseAnswers, RangesOutsideYieldFifteenFives)
{
  for (uint32_t range : outsideRanges) {
    std::array<uint32_t, 16> key;
    key.fill(99);
    set_answers1(range, key.data());
    for (unsigned i = 0; i < 15; ++i)
      EXPECT_EQ(key[i], 5u) << "range " << range << " element " << i;
    EXPECT_EQ(key[15], 99u);
  }
}

TEST(WordbaseTestItem, CopiesSixTextsAndLeavesTheRestOfEachSlot)
{
  // Six slots of 50 bytes and one guard byte at index 300.
  std::array<char, 301> item;
  item.fill(filler);
  get_test1(0, 0, item.data());
  const char* const expected[] = {"1. abolish", "(A) invent",    "(B) establish",
                                  "(C) extricate", "(D) flash", "(E) rebel"};
  for (unsigned k = 0; k < 6; ++k) {
    const char* slot = item.data() + 50 * k;
    EXPECT_STREQ(slot, expected[k]);
    // Starts behind the terminator: "1. abolish" has 10 characters, its zero is byte 10, and bytes
    // 11 to 49 must still hold the filler.
    for (size_t i = std::strlen(expected[k]) + 1; i < 50; ++i)
      ASSERT_EQ(slot[i], filler) << "slot " << k << " byte " << i;
  }
  EXPECT_EQ(item[300], filler);

  // Question numbers count from 0, so 14 is the item printed as 15. Offset 100 is slot 2, which
  // holds choice (B).
  get_test1(2, 14, item.data());
  EXPECT_STREQ(item.data(), "15. antecede");
  EXPECT_STREQ(item.data() + 100, "(B) come after");
}

// A single zero at bytes 0, 50, 100, 150, 200 and 250 makes six empty texts. Byte 300 is a
// multiple of 50 as well, hence the extra bound that keeps the guard out.
TEST(WordbaseTestItem, RangesOutsideZeroOnlyTheFirstByteOfEachSlot)
{
  for (uint32_t range : outsideRanges) {
    std::array<char, 301> item;
    item.fill(filler);
    get_test1(range, 0, item.data());
    for (size_t i = 0; i < item.size(); ++i)
      ASSERT_EQ(item[i], i % 50 == 0 && i < 300 ? '\0' : filler)
          << "range " << range << " byte " << i;
  }
}

// Index 0 and 74 are the two ends of a range. The row in the tables is range * 75 + index: range
// 1, index 43 is row 118, "aggrandize".
TEST(WordbaseLookupWord, YieldsWordAndDefinitionAtTheIndex)
{
  const struct {
    uint32_t range, index;
    const char* word;
  } cases[] = {{0, 0, "abase"}, {0, 74, "adage"}, {1, 0, "adamant"},
               {1, 43, "aggrandize"}, {2, 33, "amplify"}, {2, 74, "antecede"}};
  for (const auto& c : cases) {
    // One byte more than the 31 and 71 that a caller provides. The last byte of each array is the
    // guard.
    std::array<char, 32> word;
    std::array<char, 72> definition;
    word.fill(filler);
    definition.fill(filler);
    lookup_word1(c.range, c.index, word.data(), definition.data());
    EXPECT_STREQ(word.data(), c.word);
    EXPECT_STREQ(definition.data(), definitionTable[c.range * 75 + c.index]);
    EXPECT_EQ(word[31], filler);
    EXPECT_EQ(definition[71], filler);
  }
  char word[31];
  char definition[71];
  lookup_word1(0, 0, word, definition);
  EXPECT_STREQ(definition, "to lower in position or reputation; to humble.");
}

// The index makes no difference once the range is outside. Comparing with a std::string compares
// the characters, not the addresses of the arrays.
TEST(WordbaseLookupWord, RangesOutsideYieldTheInvalidReferenceTexts)
{
  for (uint32_t range : outsideRanges) {
    for (uint32_t index : {0u, 74u}) {
      char word[31];
      char definition[71];
      lookup_word1(range, index, word, definition);
      EXPECT_EQ(word, invalidWord);
      EXPECT_EQ(definition, invalidDefinition);
    }
  }
}

// One call of lookup_word1w and the text it must yield. The name becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct TextCase {
  const char* name;
  uint32_t range;
  const char* text;
  // How many rows are searched, counted from the first row of the range. It may reach into later
  // ranges: 76 from range 0 includes row 75, "adamant".
  uint32_t count;
  std::string expected;
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of dumping the
// bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* out)
{
  *out << c.name;
}

class WordbaseLookupText : public testing::TestWithParam<TextCase> {};

TEST_P(WordbaseLookupText, YieldsTheDefinitionOfTheFirstEqualWord)
{
  const TextCase& c = GetParam();
  std::array<char, 72> definition;
  definition.fill(filler);
  lookup_word1w(c.range, c.text, definition.data(), c.count);
  EXPECT_EQ(std::string(definition.data()), c.expected);
  EXPECT_EQ(definition[71], filler);
}

// Words match only as a whole: case, blanks and prefixes all count. With count 4294967295 from row
// 75, start plus count would wrap to 74 in 32 bits, so those cases pin down that the search still
// runs to the end of the table and stops there.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordbaseLookupText,
    testing::Values(
        TextCase{"WordOfTheRange", 1, "adamant", 75, "unyielding."},
        TextCase{"FirstWord", 0, "abase", 75,
                 "to lower in position or reputation; to humble."},
        TextCase{"LastWordOfTheModule", 2, "antecede", 75,
                 "to come before in time or order; to precede."},
        TextCase{"WordOfTheNextRange", 0, "adamant", 75, invalidDefinition},
        TextCase{"WordOfAnEarlierRange", 1, "abase", 75, invalidDefinition},
        TextCase{"CapitalLetter", 0, "Abase", 75, invalidDefinition},
        TextCase{"TrailingBlank", 0, "abase ", 75, invalidDefinition},
        TextCase{"LeadingBlank", 0, " abase", 75, invalidDefinition},
        TextCase{"Prefix", 0, "abas", 75, invalidDefinition},
        TextCase{"EmptyText", 0, "", 75, invalidDefinition},
        TextCase{"CountZero", 0, "abase", 0, invalidDefinition},
        TextCase{"CountOneFindsTheFirstWord", 0, "abase", 1,
                 "to lower in position or reputation; to humble."},
        TextCase{"CountStopsBeforeTheWord", 0, "abash", 1, invalidDefinition},
        TextCase{"CountIntoTheNextRange", 0, "adamant", 76, "unyielding."},
        TextCase{"CountOverAllRanges", 0, "antecede", 225,
                 "to come before in time or order; to precede."},
        TextCase{"CountPastTheTableFinds", 2, "antecede", 4294967295u,
                 "to come before in time or order; to precede."},
        TextCase{"CountPastTheTableStops", 1, "zephyr", 4294967295u,
                 invalidDefinition},
        TextCase{"Aggrandize", 1, "aggrandize", 75, makeLarger},
        TextCase{"Amplify", 2, "amplify", 75, makeLarger},
        TextCase{"RangeThree", 3, "abase", 75, invalidDefinition},
        TextCase{"LastRange", 52, "abase", 75, invalidDefinition},
        TextCase{"MinusOne", 4294967295u, "abase", 75, invalidDefinition}),
    [](const testing::TestParamInfo<TextCase>& caseInfo) { return caseInfo.param.name; });

} // namespace
