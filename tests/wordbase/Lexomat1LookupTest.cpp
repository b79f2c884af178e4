// The four procedures of LEXOMAT1: what they write into the caller's
// buffers, for ranges inside and outside the module, and which bytes they
// must leave alone. Every case runs twice: calling the procedures directly,
// and as the trainer reaches them, the module loaded by name and each
// procedure taken by its ordinal.
#include "wordbase.h"
#include "wordbase_tables.h"
#include "lexomire_module.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>

#include "LibraryProcedure.h"

// The module's table of ordinals, defined in lexomat.c.
extern "C" const LexomireModuleInfo lexomire_module_info;

namespace {

// Written over a buffer before a call, so that a byte the procedure did not touch can be told from
// a zero or a copied text.
constexpr char filler = 'Z';
// These texts are std::string, so EXPECT_EQ against a char array compares characters and not
// addresses. They must stay above textCases, which copies two of them during start-up in order of
// definition.
const std::string invalidWord = "{invalid word reference}";
const std::string invalidDefinition = "{invalid definition reference}";
const std::string makeLarger = "to make larger.";

// Ranges outside the module: the first of block 2, the last range, and -1.
constexpr uint32_t outsideRanges[] = {3u, 52u, 4294967295u};

// The two ways to the procedures.
enum class Way { direct, byOrdinal };

// One pointer for each procedure, so one test body serves both ways. Both initialisers fill the
// members by position, so a change of order here must be made in them too.
struct Procedures {
  AnswerKeyProcedure answerKey;
  TestItemProcedure testItem;
  LookupWordProcedure lookupWord;
  LookupDefinitionProcedure lookupDefinition;
};

// The direct way returns before the bindings are reached, so the module is loaded by name only
// when a ByOrdinal case first asks for it.
const Procedures& procedures(Way way)
{
  static const Procedures direct{&set_answers1, &get_test1, &lookup_word1, &lookup_word1w};
  if (way == Way::direct) return direct;
  // Bound once, for the whole run, as the drill and the test bind them.
  static LibraryProcedure<AnswerKeyProcedure> answerKey{1, "LEXOMAT1"};
  static LibraryProcedure<TestItemProcedure> testItem{3, "LEXOMAT1"};
  static LibraryProcedure<LookupWordProcedure> lookupWord{5, "LEXOMAT1"};
  static LibraryProcedure<LookupDefinitionProcedure> lookupDefinition{7, "LEXOMAT1"};
  // The table copies bare addresses, which are good only while the module stays loaded. The
  // bindings are static for that reason: as locals they would release it on return.
  static const Procedures byOrdinal{answerKey.address(), testItem.address(), lookupWord.address(),
                                    lookupDefinition.address()};
  return byOrdinal;
}

std::string wayName(Way way) { return way == Way::direct ? "Direct" : "ByOrdinal"; }

// The way is the test parameter, so a body that goes through call() needs no branch of its own.
class Lexomat1Lookup : public testing::TestWithParam<Way> {
protected:
  const Procedures& call() const { return procedures(GetParam()); }
};

// The suffix replaces the running number in the test name, giving /Direct or /ByOrdinal. Suffixes
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ways, Lexomat1Lookup, testing::Values(Way::direct, Way::byOrdinal),
                         [](const testing::TestParamInfo<Way>& caseInfo) {
                           return wayName(caseInfo.param);
                         });

TEST(Lexomat1ModuleTable, DescribesTheModuleAndItsFourOrdinals)
{
  const LexomireModuleInfo& info = lexomire_module_info;
  EXPECT_EQ(info.abiVersion, LEXOMIRE_MODULE_ABI_VERSION);
  EXPECT_STREQ(info.description, "Lexomire Answers-1 .DLL");
  // The count is asserted, not merely expected, because the loop below reads four entries and must
  // not run past a shorter table.
  ASSERT_EQ(info.exportCount, 4u);
  // The rows stand in the order of the module's own table, as both are read with the same i. The
  // casts bring four different function types to the one type the table stores.
  const struct {
    unsigned ordinal;
    const char* name;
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
    // Ties the two ways together: an ordinal must lead to the very function that the direct way
    // calls.
    EXPECT_EQ(info.exports[i].entry, expected[i].entry) << expected[i].name;
  }
}

TEST_P(Lexomat1Lookup, AnswersOfTheModuleYieldTheirKeys)
{
  for (uint32_t range = 0; range < 3; ++range) {
    // One element more than the procedure fills; the sixteenth must still hold 99 afterwards.
    std::array<uint32_t, 16> key;
    key.fill(99);
    call().answerKey(range, key.data());
    for (unsigned i = 0; i < 15; ++i)
      EXPECT_EQ(key[i], lexomat1Tables.answerKeys[range * 15 + i]) << range << "/" << i;
    EXPECT_EQ(key[15], 99u) << "wrote past the 15 elements";
  }
  // An array of exactly the size a caller needs. The literal 1 does not come from the tables, so a
  // table that is wrong in this place is noticed as well.
  uint32_t key[15];
  call().answerKey(0, key);
  EXPECT_EQ(key[0], 1u);
}

TEST_P(Lexomat1Lookup, AnswersOutsideYieldFifteenFives)
{
  for (uint32_t range : outsideRanges) {
    // The same guard element as for a range inside: the fallback must also stop after 15 values.
    std::array<uint32_t, 16> key;
    key.fill(99);
    call().answerKey(range, key.data());
    for (unsigned i = 0; i < 15; ++i)
      EXPECT_EQ(key[i], 5u) << "range " << range << " element " << i;
    EXPECT_EQ(key[15], 99u);
  }
}

TEST_P(Lexomat1Lookup, TestItemCopiesSixTextsAndLeavesTheRestOfEachSlot)
{
  // Six slots of 50 bytes make 300, and byte 300 is the guard. Slot k starts at 50 * k, so "(B)
  // establish" is read at 100.
  std::array<char, 301> item;
  item.fill(filler);
  call().testItem(0, 0, item.data());
  const char* const expected[] = {"1. abolish", "(A) invent",    "(B) establish",
                                  "(C) extricate", "(D) flash", "(E) rebel"};
  for (unsigned k = 0; k < 6; ++k) {
    const char* slot = item.data() + 50 * k;
    EXPECT_STREQ(slot, expected[k]);
    // Starts behind the terminator. "(A) invent" has 10 characters, so its zero is at byte 10 of
    // the slot and bytes 11 to 49 must still be filler.
    for (size_t i = std::strlen(expected[k]) + 1; i < 50; ++i)
      ASSERT_EQ(slot[i], filler) << "slot " << k << " byte " << i;
  }
  EXPECT_EQ(item[300], filler);

  // The last question of the last range, written over the first without a refill, so the new texts
  // must bring their own terminators. Questions count from 0, their printed numbers from 1: 14
  // gives "15.".
  call().testItem(2, 14, item.data());
  EXPECT_STREQ(item.data(), "15. antecede");
  EXPECT_STREQ(item.data() + 100, "(B) come after");
}

TEST_P(Lexomat1Lookup, TestItemOutsideZeroesOnlyTheFirstByteOfEachSlot)
{
  for (uint32_t range : outsideRanges) {
    std::array<char, 301> item;
    item.fill(filler);
    call().testItem(range, 0, item.data());
    // Zeroes are due at 0, 50, 100, 150, 200 and 250. Byte 300 also divides by 50 but lies behind
    // the last slot, hence the second condition.
    for (size_t i = 0; i < item.size(); ++i)
      ASSERT_EQ(item[i], i % 50 == 0 && i < 300 ? '\0' : filler)
          << "range " << range << " byte " << i;
  }
}

TEST_P(Lexomat1Lookup, WordYieldsWordAndDefinitionAtTheIndex)
{
  const struct {
    uint32_t range, index;
    const char* word;
  } cases[] = {{0, 0, "abase"}, {0, 74, "adage"}, {1, 0, "adamant"},
               {1, 43, "aggrandize"}, {2, 33, "amplify"}, {2, 74, "antecede"}};
  for (const auto& c : cases) {
    // Each buffer is one byte longer than the 31 and 71 bytes a caller provides, and that last
    // byte is the guard.
    std::array<char, 32> word;
    std::array<char, 72> definition;
    word.fill(filler);
    definition.fill(filler);
    call().lookupWord(c.range, c.index, word.data(), definition.data());
    EXPECT_STREQ(word.data(), c.word);
    // The tables run through the ranges without a gap, 75 words to a range: range 1, index 43 is
    // entry 118, and range 2, index 74 is entry 224, the last.
    EXPECT_STREQ(definition.data(), lexomat1Tables.definitions[c.range * 75 + c.index]);
    EXPECT_EQ(word[31], filler);
    EXPECT_EQ(definition[71], filler);
  }
  char word[31];
  char definition[71];
  call().lookupWord(0, 0, word, definition);
  EXPECT_STREQ(definition, "to lower in position or reputation; to humble.");
}

TEST_P(Lexomat1Lookup, WordOutsideYieldsTheInvalidReferenceTexts)
{
  for (uint32_t range : outsideRanges) {
    // Both ends of the index are tried, since the range alone must decide that the reference is
    // invalid.
    for (uint32_t index : {0u, 74u}) {
      char word[31];
      char definition[71];
      call().lookupWord(range, index, word, definition);
      EXPECT_EQ(word, invalidWord);
      EXPECT_EQ(definition, invalidDefinition);
    }
  }
}

// The search starts at the first word of range and compares up to count words. The name becomes
// part of the test name, so it must be unique and free of blanks.
struct TextCase {
  const char* name;
  uint32_t range;
  const char* text;
  uint32_t count;
  std::string expected;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of TextCase. Without it
// a failure would print the bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* out)
{
  *out << c.name;
}

class Lexomat1LookupText : public testing::TestWithParam<std::tuple<Way, TextCase>> {};

TEST_P(Lexomat1LookupText, YieldsTheDefinitionOfTheFirstEqualWord)
{
  // The parameter is a pair of way and case, so this test picks its procedures itself instead of
  // using call().
  const auto& [way, c] = GetParam();
  std::array<char, 72> definition;
  definition.fill(filler);
  procedures(way).lookupDefinition(c.range, c.text, definition.data(), c.count);
  EXPECT_EQ(std::string(definition.data()), c.expected);
  EXPECT_EQ(definition[71], filler);
}

// A count may cross into later ranges: from range 0, 76 words reach entry 75, "adamant", which 75
// words miss. From range 2 the start is entry 150, and adding 4294967295 in 32 bits would wrap to
// 149, so these cases show that the search still runs and ends with the table.
const TextCase textCases[] = {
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
        TextCase{"MinusOne", 4294967295u, "abase", 75, invalidDefinition}};

// Combine pairs both ways with each of the 22 cases, which makes 44 tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lexomat1LookupText,
    testing::Combine(testing::Values(Way::direct, Way::byOrdinal), testing::ValuesIn(textCases)),
    [](const testing::TestParamInfo<std::tuple<Way, TextCase>>& caseInfo) {
      return std::string(std::get<1>(caseInfo.param).name) + wayName(std::get<0>(caseInfo.param));
    });

TEST_P(Lexomat1Lookup, DefinitionLeavesTheTextUnchanged)
{
  // A writable copy, so that a stray write shows up in the comparison; writing to a literal would
  // be undefined.
  char text[] = "adamant";
  char definition[71];
  call().lookupDefinition(1, text, definition, 75);
  EXPECT_STREQ(text, "adamant");
}

} // namespace
