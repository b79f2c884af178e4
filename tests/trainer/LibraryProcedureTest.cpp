/*
 * Follows the road from a range number to a callable word procedure. The range alone decides the
 * library's name and the procedure's ordinal, and a binding built from those two loads the library
 * and hands out the address. The binding owns that load, so the tests look at moduleIsLoaded
 * around its lifetime: in a scope, with two bindings at once, and after a constructor that threw.
 * They expect the library to be gone afterwards, which holds only while no other binding to it is
 * alive in the process.
 */
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LibraryProcedure.h"
#include "ModuleDirectoryCopy.h"
#include "ModuleFiles.h"

TEST(LibraryProcedure, RangeChoosesLibraryNameAndOrdinals) {
  // Ranges 0 and 2 use the odd ordinals, 3 and 52 the even ones, each one higher. The numbers 53
  // and 4294967295 are no ranges, yet they get the second library too: the choice does not check
  // its input.
  const struct {
    std::uint32_t range;
    const char* name;
    unsigned long ordinals[4];
  } cases[] = {
      {0, "LEXOMAT1", {1, 3, 5, 7}},          {2, "LEXOMAT1", {1, 3, 5, 7}},
      {3, "LEXOMAT2", {2, 4, 6, 8}},          {52, "LEXOMAT2", {2, 4, 6, 8}},
      {53, "LEXOMAT2", {2, 4, 6, 8}},         {4294967295u, "LEXOMAT2", {2, 4, 6, 8}},
  };
  const unsigned long offsets[] = {answerKeyOffset, testItemOffset, lookupWordOffset,
                                   lookupDefinitionOffset};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    // Eight letters and the closing zero fill nine bytes; the three behind them keep their '#'
    // only if nothing is written past the name.
    char buffer[libraryNameSize + 3];
    std::memset(buffer, '#', sizeof buffer);
    libraryNameForRange(c.range, buffer);
    EXPECT_STREQ(buffer, c.name);
    EXPECT_EQ(std::string(buffer + libraryNameSize, 3), "###") << "writes exactly 9 bytes";
    for (int k = 0; k < 4; ++k) EXPECT_EQ(procedureOrdinal(c.range, offsets[k]), c.ordinals[k]);
  }
}

TEST(LibraryProcedure, BindingHoldsTheLibraryUntilItEnds) {
  ASSERT_FALSE(moduleIsLoaded("LEXOMAT1"));
  {
    LibraryProcedure<LookupWordProcedure> binding(5, "LEXOMAT1");
    EXPECT_TRUE(moduleIsLoaded("LEXOMAT1"));
    char word[LEXOMIRE_WORD_BUFFER_SIZE] = {};
    char definition[LEXOMIRE_DEFINITION_BUFFER_SIZE] = {};
    // Words count from 0, so 74 is the last of the 75 in range 2.
    binding.address()(2, 74, word, definition);
    EXPECT_STREQ(word, "antecede");
  }
  EXPECT_FALSE(moduleIsLoaded("LEXOMAT1"));
}

TEST(LibraryProcedure, BindingOutlivesItsNameBuffer) {
  auto name = std::make_unique<char[]>(libraryNameSize);
  libraryNameForRange(0, name.get());
  LibraryProcedure<LookupWordProcedure> binding(procedureOrdinal(0, lookupWordOffset),
                                                name.get());
  // Overwritten first and then freed, so a binding that still read the caller's buffer would not
  // find the library's name there.
  std::memset(name.get(), 'x', libraryNameSize);
  name.reset();
  char word[LEXOMIRE_WORD_BUFFER_SIZE] = {};
  char definition[LEXOMIRE_DEFINITION_BUFFER_SIZE] = {};
  binding.address()(0, 0, word, definition);
  EXPECT_STREQ(word, "abase");
}

// The antonym test's pattern: two bindings of one library at once, the later
// one ending first.
TEST(LibraryProcedure, TwoBindingsOfOneLibraryAtOnce) {
  auto answerKey = std::make_unique<LibraryProcedure<AnswerKeyProcedure>>(1, "LEXOMAT1");
  auto testItem = std::make_unique<LibraryProcedure<TestItemProcedure>>(3, "LEXOMAT1");
  char item[LEXOMIRE_ITEM_BUFFER_SIZE] = {};
  testItem->address()(0, 0, item);
  EXPECT_STREQ(item, "1. abolish");
  // The answer key's address must stay callable after this, although the library it shares has
  // just been released once.
  testItem.reset();
  std::uint32_t key[LEXOMIRE_ANSWER_KEY_LENGTH] = {};
  answerKey->address()(0, key);
  EXPECT_EQ(key[0], 1u);
  answerKey.reset();
  EXPECT_FALSE(moduleIsLoaded("LEXOMAT1"));
}

// A binding that cannot be made leaves nothing loaded and the caller's
// buffers untouched (there is no procedure to call).
TEST(LibraryProcedure, FailedBindingLeavesNothingBehind) {
  try {
    // Ordinal 2 belongs to LEXOMAT2. The library itself loads here and only the search for the
    // entry point fails, so the constructor has a load to give back.
    LibraryProcedure<AnswerKeyProcedure> binding(2, "LEXOMAT1");
    FAIL() << "LEXOMAT1 has no ordinal 2";
  } catch (const IModuleError& error) {
    EXPECT_STREQ(error.what(), "Module \"LEXOMAT1\" has no entry point at ordinal 2");
  }
  EXPECT_FALSE(moduleIsLoaded("LEXOMAT1")) << "the failed binding released its load";
}

TEST(LibraryProcedure, BlockTwoFailsCleanlyWithoutLexomat2) {
  const ModuleDirectoryCopy modules({"LEXOMAT2.so"});
  char name[libraryNameSize];
  libraryNameForRange(52, name);
  const unsigned long offsets[] = {answerKeyOffset, testItemOffset, lookupWordOffset,
                                   lookupDefinitionOffset};
  for (unsigned long offset : offsets) {
    try {
      LibraryProcedure<LookupWordProcedure> binding(procedureOrdinal(52, offset), name);
      // ADD_FAILURE does not leave the test, so the remaining offsets are still tried.
      ADD_FAILURE() << "LEXOMAT2 was bound";
    } catch (const IModuleError& error) {
      EXPECT_EQ(error.moduleName(), "LEXOMAT2");
      EXPECT_NE(std::string(error.what()).find("Module \"LEXOMAT2\" could not be loaded"),
                std::string::npos)
          << error.what();
    }
  }
}
