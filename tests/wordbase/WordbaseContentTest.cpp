// Checks of the content of LEXOMAT1: every word, definition, test text and
// answer key against the forms and limits the trainer relies on, and the rows
// the trainer's own behaviour depends on.
#include "lexomat1_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

constexpr unsigned wordsPerRange = LEXOMAT1_WORDS_PER_RANGE;
constexpr unsigned questions = LEXOMAT1_QUESTIONS_PER_RANGE;

bool isPrintableAscii(const std::string& text)
{
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7e)
      return false;
  return true;
}

std::string testText(unsigned range, unsigned question, unsigned k)
{
  return testItemTable[range * LEXOMAT1_TEXTS_PER_RANGE +
                       question * LEXOMAT1_TEXTS_PER_ITEM + k];
}

TEST(WordbaseContent, WordsAreLowerCaseLettersInStrictAlphabeticalOrder)
{
  std::string previous;
  for (unsigned p = 0; p < LEXOMAT1_WORD_COUNT; ++p) {
    ASSERT_NE(wordTable[p], nullptr) << "position " << p;
    const std::string word = wordTable[p];
    EXPECT_GE(word.size(), 4u) << word;
    EXPECT_LE(word.size(), 13u) << word;
    EXPECT_EQ(word.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos)
        << word;
    // Strictly ascending also means no word occurs twice.
    EXPECT_LT(previous, word) << "position " << p;
    previous = word;
  }
}

TEST(WordbaseContent, RangesBeginAndEndWithTheirLabelWords)
{
  const char* const ends[3][2] = {
      {"abase", "adage"}, {"adamant", "alluvial"}, {"ally", "antecede"}};
  for (unsigned r = 0; r < LEXOMAT1_RANGE_COUNT; ++r) {
    EXPECT_STREQ(wordTable[r * wordsPerRange], ends[r][0]);
    EXPECT_STREQ(wordTable[r * wordsPerRange + wordsPerRange - 1], ends[r][1]);
  }
}

TEST(WordbaseContent, EveryWordHasADefinitionWithinTheLimits)
{
  for (unsigned p = 0; p < LEXOMAT1_WORD_COUNT; ++p) {
    ASSERT_NE(definitionTable[p], nullptr) << wordTable[p];
    const std::string definition = definitionTable[p];
    EXPECT_FALSE(definition.empty()) << wordTable[p];
    EXPECT_LE(definition.size(), 68u) << wordTable[p] << ": " << definition;
    EXPECT_TRUE(isPrintableAscii(definition)) << wordTable[p];
    EXPECT_EQ(definition.find("  "), std::string::npos) << wordTable[p];
    EXPECT_EQ(definition.back(), '.') << wordTable[p] << ": " << definition;
  }
}

TEST(WordbaseContent, FixedDefinitionRows)
{
  const struct {
    unsigned position;
    const char* word;
    const char* definition;
  } rows[] = {
      {0, "abase", "to lower in position or reputation; to humble."},
      {75, "adamant", "unyielding."},
      {106, "affected", "1. influenced. 2. to pretend to have certain qualities."},
      {118, "aggrandize", "to make larger."},
      {131, "alchemy",
       "an art of the Middle Ages, which sought to convert metals into gold."},
      {157, "amazon", "(Greek Myth.) an aggressive female warrior."},
      {183, "amplify", "to make larger."},
  };
  for (const auto& row : rows) {
    EXPECT_STREQ(wordTable[row.position], row.word);
    EXPECT_STREQ(definitionTable[row.position], row.definition);
  }
}

TEST(WordbaseContent, QuestionLinesNameDistinctWordsOfTheirRange)
{
  for (unsigned r = 0; r < LEXOMAT1_RANGE_COUNT; ++r) {
    const std::set<std::string> rangeWords(wordTable + r * wordsPerRange,
                                           wordTable + (r + 1) * wordsPerRange);
    std::set<std::string> tested;
    for (unsigned q = 0; q < questions; ++q) {
      const std::string line = testText(r, q, 0);
      const std::string number = std::to_string(q + 1) + ". ";
      EXPECT_LE(line.size(), 16u) << line;
      ASSERT_EQ(line.compare(0, number.size(), number), 0)
          << "range " << r << " question " << q << ": " << line;
      const std::string word = line.substr(number.size());
      EXPECT_TRUE(rangeWords.count(word)) << "range " << r << ": " << line;
      EXPECT_TRUE(tested.insert(word).second) << "range " << r << " tests "
                                              << word << " twice";
    }
  }
}

TEST(WordbaseContent, ChoicesAreLetteredAToEWithinTheLimits)
{
  const char* const prefixes[] = {"(A) ", "(B) ", "(C) ", "(D) ", "(E) "};
  for (unsigned r = 0; r < LEXOMAT1_RANGE_COUNT; ++r) {
    for (unsigned q = 0; q < questions; ++q) {
      std::set<std::string> answers;
      for (unsigned k = 1; k <= 5; ++k) {
        ASSERT_NE(testItemTable[r * 90 + q * 6 + k], nullptr);
        const std::string choice = testText(r, q, k);
        SCOPED_TRACE("range " + std::to_string(r) + " question " +
                     std::to_string(q) + ": " + choice);
        EXPECT_LE(choice.size(), 29u);
        EXPECT_TRUE(isPrintableAscii(choice));
        ASSERT_EQ(choice.compare(0, 4, prefixes[k - 1]), 0);
        const std::string answer = choice.substr(4);
        EXPECT_FALSE(answer.empty());
        EXPECT_NE(answer.front(), ' ');
        EXPECT_NE(answer.back(), ' ');
        EXPECT_TRUE(answers.insert(answer).second) << "choice given twice";
      }
    }
  }
}

TEST(WordbaseContent, AnswerKeysAreChoicesAndSpreadOverAllFive)
{
  for (unsigned r = 0; r < LEXOMAT1_RANGE_COUNT; ++r) {
    unsigned perChoice[5] = {};
    for (unsigned q = 0; q < questions; ++q) {
      const uint32_t key = answerKeyTable[r * questions + q];
      ASSERT_LE(key, 4u) << "range " << r << " question " << q;
      ++perChoice[key];
    }
    for (unsigned k = 0; k < 5; ++k)
      EXPECT_GE(perChoice[k], 2u) << "range " << r << ": choice " << k
                                  << " is rarely the answer";
  }
}

TEST(WordbaseContent, FixedTestItemRows)
{
  const struct {
    unsigned range, question;
    const char* texts[6];
    uint32_t key;
  } rows[] = {
      {0, 0,
       {"1. abolish", "(A) invent", "(B) establish", "(C) extricate", "(D) flash",
        "(E) rebel"},
       1},
      {1, 5,
       {"6. agglomeration", "(A) scarcity", "(B) homogeneous mixture",
        "(C) underpopulation", "(D) being under a delusion", "(E) pompousness"},
       1},
      {2, 7,
       {"8. ambiguous", "(A) reduced in importance", "(B) with clear interpretation",
        "(C) unappealing", "(D) enticing", "(E) hateful"},
       1},
      {2, 14,
       {"15. antecede", "(A) regain", "(B) come after", "(C) hasten", "(D) scatter",
        "(E) notice"},
       1},
  };
  for (const auto& row : rows) {
    for (unsigned k = 0; k < 6; ++k)
      EXPECT_EQ(testText(row.range, row.question, k), row.texts[k]);
    EXPECT_EQ(answerKeyTable[row.range * questions + row.question], row.key);
  }
}

TEST(WordbaseContent, InvalidReferenceTexts)
{
  EXPECT_STREQ(invalidWordText, "{invalid word reference}");
  EXPECT_STREQ(invalidDefinitionText, "{invalid definition reference}");
}

} // namespace
