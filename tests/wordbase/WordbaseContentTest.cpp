// Checks of the content of the word database modules, row by row: every
// word, definition, test text and answer key against the forms and limits
// the trainer relies on, the order and bounds the range labels of the
// program's own string table set, the rules that keep a definition from
// giving its word away and a test item's key from showing in its form, and
// the rows the trainer's own behaviour depends on.
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "wordbase.h"
#include "wordbase_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned wordsPerRange = WORDBASE_WORDS_PER_RANGE;
constexpr unsigned questions = WORDBASE_QUESTIONS_PER_RANGE;

// One module's content and the limits it keeps: the callers' buffers for
// every module; LEXOMAT1 keeps well inside them.
struct Module {
  const char* name;
  const WordbaseTables* tables;
  std::size_t shortestWord, longestWord, longestDefinition, longestQuestionLine, longestChoice;
};

void PrintTo(const Module& module, std::ostream* out) { *out << module.name; }

const Module lexomat1{"LEXOMAT1", &lexomat1Tables, 4, 13, 68, 16, 29};
const Module lexomat2{"LEXOMAT2", &lexomat2Tables, 1, 30, 70, 49, 49};

const std::vector<Module>& modules() {
  static const std::vector<Module> all = {lexomat1, lexomat2};
  return all;
}

// The word at word index i of the global range.
std::string wordOf(const Module& m, unsigned range, unsigned i) {
  return m.tables->words[(range - m.tables->firstRange) * wordsPerRange + i];
}
std::string definitionOf(const Module& m, unsigned range, unsigned i) {
  return m.tables->definitions[(range - m.tables->firstRange) * wordsPerRange + i];
}
std::string testText(const Module& m, unsigned range, unsigned question, unsigned k) {
  return m.tables->testTexts[(range - m.tables->firstRange) * WORDBASE_TEXTS_PER_RANGE +
                             question * WORDBASE_TEXTS_PER_ITEM + k];
}
unsigned keyOf(const Module& m, unsigned range, unsigned question) {
  return m.tables->answerKeys[(range - m.tables->firstRange) * questions + question];
}
std::vector<unsigned> rangesOf(const Module& m) {
  std::vector<unsigned> ranges;
  for (unsigned r = 0; r < m.tables->rangeCount; ++r) ranges.push_back(m.tables->firstRange + r);
  return ranges;
}

// The first and the last word of a range, as its label in the program's
// string table names them ("abase - adage").
std::pair<std::string, std::string> labelWords(unsigned range) {
  const std::string label = resources::rangeLabels[range];
  const auto dash = label.find(" - ");
  return {label.substr(0, dash), label.substr(dash + 3)};
}

bool isPrintableAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return c >= 0x20 && c <= 0x7e; });
}

// The runs of letters of a text, in lower case.
std::vector<std::string> letterRuns(const std::string& text) {
  std::vector<std::string> runs;
  std::string run;
  for (char c : text + ' ') {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      run += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!run.empty()) {
      runs.push_back(run);
      run.clear();
    }
  }
  return runs;
}

// The token of a definition that gives its word away, or "": the word
// itself, or a token that shares with the word a piece of four or more
// letters taken from the token's start (the root: "climate" in acclimate,
// "judg" in adjudge), or of six or more letters anywhere. A piece that ends
// both the token and the word is a shared suffix (-ation, -able), no root.
std::string giveAway(const std::string& word, const std::string& definition) {
  for (const std::string& token : letterRuns(definition)) {
    if (token == word) return token;
    for (std::size_t i = 0; i < token.size(); ++i) {
      for (std::size_t j = token.size(); j >= i + 4; --j) {
        const std::string piece = token.substr(i, j - i);
        const bool endsBoth = j == token.size() && word.size() >= piece.size() &&
                              word.compare(word.size() - piece.size(), piece.size(), piece) == 0;
        if ((i == 0 || piece.size() >= 6) && word.find(piece) != std::string::npos && !endsBoth) {
          return token;
        }
      }
    }
  }
  return "";
}

// WordNet's lemmas (Debian's wordnet-base), each with the synsets it
// belongs to: its part of speech and the synset's offset. A collocation
// joins its words with underscores ("hold_back").
const std::map<std::string, std::set<std::string>>& wordNet() {
  static const std::map<std::string, std::set<std::string>> lemmas = [] {
    std::map<std::string, std::set<std::string>> read;
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
      std::ifstream index(std::string("/usr/share/wordnet/index.") + part);
      std::string line;
      while (std::getline(index, line)) {
        if (line.empty() || line[0] == ' ') continue;  // the licence at the top
        // lemma pos synset_cnt p_cnt ptr_symbol... sense_cnt tagsense_cnt offset...
        std::istringstream fields(line);
        std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
        if (field.size() < 4) continue;
        const std::size_t synsets = std::stoul(field[2]);
        std::set<std::string>& senses = read[field[0]];
        for (std::size_t i = field.size() - std::min(synsets, field.size()); i < field.size(); ++i) {
          senses.insert(std::string(part) + field[i]);
        }
      }
    }
    return read;
  }();
  return lemmas;
}

// Whether WordNet has the data the checks need; fails the test if not.
::testing::AssertionResult wordNetIsInstalled() {
  if (wordNet().size() > 100000) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "/usr/share/wordnet/index.{noun,verb,adj,adv} cannot be read: install the package "
            "wordnet-base";
}

// Pairs of choices that share a WordNet sense but that no learner would take
// for one another in the items where they stand together.
// (Sound-alike distractors, mostly, whose shared sense is a rare one.)
const std::set<std::pair<std::string, std::string>> distinctEnough = {
    {"internal", "intimate"},
    {"graze", "rake"},
    {"thrust", "throw"},
    {"redolent", "resonant"},
};

class WordbaseContent : public testing::TestWithParam<Module> {};

TEST_P(WordbaseContent, WordsAreLowerCaseInStrictOrderWithinTheirLabels) {
  const Module& m = GetParam();
  std::string previous;
  for (unsigned range : rangesOf(m)) {
    const auto [first, last] = labelWords(range);
    SCOPED_TRACE("range " + std::to_string(range) + " (" + first + " - " + last + ")");
    EXPECT_EQ(wordOf(m, range, 0), first);
    EXPECT_EQ(wordOf(m, range, wordsPerRange - 1), last);
    for (unsigned i = 0; i < wordsPerRange; ++i) {
      const std::string word = wordOf(m, range, i);
      EXPECT_GE(word.size(), m.shortestWord) << word;
      EXPECT_LE(word.size(), m.longestWord) << word;
      EXPECT_EQ(word.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << word;
      // Strictly ascending bytes: no word twice, and with the label words
      // at both ends every word lies within its label's bounds.
      EXPECT_LT(previous, word) << "word " << i;
      previous = word;
    }
  }
}

TEST_P(WordbaseContent, EveryWordHasADefinitionInTheTrainersForm) {
  const Module& m = GetParam();
  for (unsigned range : rangesOf(m)) {
    for (unsigned i = 0; i < wordsPerRange; ++i) {
      const std::string definition = definitionOf(m, range, i);
      SCOPED_TRACE(wordOf(m, range, i) + ": " + definition);
      ASSERT_FALSE(definition.empty());
      EXPECT_LE(definition.size(), m.longestDefinition);
      EXPECT_TRUE(isPrintableAscii(definition));
      EXPECT_EQ(definition.find("  "), std::string::npos);
      EXPECT_NE(definition.front(), ' ');
      EXPECT_EQ(definition.back(), '.');
      // Numbered senses are numbered from the start: "1. ... 2. ...".
      if (definition.find(" 2. ") != std::string::npos) {
        EXPECT_EQ(definition.rfind("1. ", 0), 0u);
      }
    }
  }
}

TEST_P(WordbaseContent, NoDefinitionGivesItsWordAway) {
  const Module& m = GetParam();
  for (unsigned range : rangesOf(m)) {
    for (unsigned i = 0; i < wordsPerRange; ++i) {
      const std::string word = wordOf(m, range, i);
      EXPECT_EQ(giveAway(word, definitionOf(m, range, i)), "")
          << word << ": " << definitionOf(m, range, i);
    }
  }
}

TEST_P(WordbaseContent, QuestionLinesAskDistinctWordsOfTheirRange) {
  const Module& m = GetParam();
  for (unsigned range : rangesOf(m)) {
    std::set<std::string> rangeWords;
    for (unsigned i = 0; i < wordsPerRange; ++i) rangeWords.insert(wordOf(m, range, i));
    std::set<std::string> asked;
    for (unsigned q = 0; q < questions; ++q) {
      const std::string line = testText(m, range, q, 0);
      const std::string number = std::to_string(q + 1) + ". ";
      SCOPED_TRACE("range " + std::to_string(range) + ": " + line);
      EXPECT_LE(line.size(), m.longestQuestionLine);
      ASSERT_EQ(line.compare(0, number.size(), number), 0);
      const std::string word = line.substr(number.size());
      EXPECT_TRUE(rangeWords.count(word));
      EXPECT_TRUE(asked.insert(word).second) << "asked twice";
    }
  }
}

TEST_P(WordbaseContent, ChoicesAreLetteredAToEWithinTheLimits) {
  const Module& m = GetParam();
  const char* const prefixes[] = {"(A) ", "(B) ", "(C) ", "(D) ", "(E) "};
  for (unsigned range : rangesOf(m)) {
    for (unsigned q = 0; q < questions; ++q) {
      const std::string asked = testText(m, range, q, 0).substr(testText(m, range, q, 0).find(' ') + 1);
      std::set<std::string> answers;
      for (unsigned k = 1; k <= 5; ++k) {
        const std::string choice = testText(m, range, q, k);
        SCOPED_TRACE("range " + std::to_string(range) + " question " + std::to_string(q + 1) +
                     ": " + choice);
        EXPECT_LE(choice.size(), m.longestChoice);
        EXPECT_TRUE(isPrintableAscii(choice));
        ASSERT_EQ(choice.compare(0, 4, prefixes[k - 1]), 0);
        const std::string answer = choice.substr(4);
        ASSERT_FALSE(answer.empty());
        EXPECT_NE(answer.front(), ' ');
        EXPECT_NE(answer.back(), ' ');
        EXPECT_NE(answer, asked) << "the asked word among its choices";
        EXPECT_TRUE(answers.insert(answer).second) << "choice given twice";
      }
    }
  }
}

// Each letter is the key three times a range, and the keyed choice does not
// stand out by its form: it is the uniquely longest choice, or the only one
// of several words, in at most 3 of a range's 15 items (chance gives one in
// five).
TEST_P(WordbaseContent, KeysAreBalancedAndDoNotShowInTheirForm) {
  const Module& m = GetParam();
  for (unsigned range : rangesOf(m)) {
    SCOPED_TRACE("range " + std::to_string(range));
    std::array<unsigned, 5> perLetter{};
    std::vector<unsigned> telltale;
    for (unsigned q = 0; q < questions; ++q) {
      const unsigned key = keyOf(m, range, q);
      ASSERT_LE(key, 4u) << "question " << q + 1;
      ++perLetter[key];
      std::array<std::string, 5> answers;
      for (unsigned k = 0; k < 5; ++k) answers[k] = testText(m, range, q, k + 1).substr(4);
      std::size_t longest = 0;
      unsigned atLongest = 0, phrases = 0;
      for (const std::string& answer : answers) longest = std::max(longest, answer.size());
      for (const std::string& answer : answers) {
        atLongest += answer.size() == longest;
        phrases += answer.find(' ') != std::string::npos;
      }
      const bool uniquelyLongest = answers[key].size() == longest && atLongest == 1;
      const bool onlyPhrase = answers[key].find(' ') != std::string::npos && phrases == 1;
      if (uniquelyLongest || onlyPhrase) telltale.push_back(q + 1);
    }
    EXPECT_EQ(perLetter, (std::array<unsigned, 5>{3, 3, 3, 3, 3})) << "times (A) to (E) is the key";
    EXPECT_LE(telltale.size(), 3u) << "the key stands out in " << testing::PrintToString(telltale);
  }
}

// No two choices of an item mean the same: two distractors that do are
// twins that tell the learner neither can be the key, and a distractor that
// means what the key means is a second right answer. Meaning the same is
// sharing a sense in WordNet.
TEST_P(WordbaseContent, NoTwoChoicesOfAnItemShareASense) {
  const Module& m = GetParam();
  ASSERT_TRUE(wordNetIsInstalled());
  for (unsigned range : rangesOf(m)) {
    for (unsigned q = 0; q < questions; ++q) {
      std::array<std::string, 5> answers;
      for (unsigned k = 0; k < 5; ++k) {
        answers[k] = testText(m, range, q, k + 1).substr(4);
        std::replace(answers[k].begin(), answers[k].end(), ' ', '_');
      }
      for (unsigned a = 0; a < 5; ++a) {
        const auto senses = wordNet().find(answers[a]);
        if (senses == wordNet().end()) continue;
        for (unsigned b = a + 1; b < 5; ++b) {
          const auto other = wordNet().find(answers[b]);
          if (other == wordNet().end()) continue;
          if (distinctEnough.count({answers[a], answers[b]}) ||
              distinctEnough.count({answers[b], answers[a]})) {
            continue;
          }
          std::vector<std::string> shared;
          std::set_intersection(senses->second.begin(), senses->second.end(), other->second.begin(),
                                other->second.end(), std::back_inserter(shared));
          EXPECT_TRUE(shared.empty()) << "range " << range << ": " << testText(m, range, q, 0)
                                      << ": " << answers[a] << " and " << answers[b];
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, WordbaseContent, testing::ValuesIn(modules()),
                         [](const testing::TestParamInfo<Module>& module) {
                           return std::string(module.param.name);
                         });

// The module table of every range, LEXOMAT1's and LEXOMAT2's together.
TEST(WordbaseContentAcrossModules, TheModulesHoldEveryRangeOnceAndNoWordTwice) {
  std::map<std::string, unsigned> rangeOfWord;
  std::vector<unsigned> held;
  for (const Module& m : modules()) {
    for (unsigned range : rangesOf(m)) {
      held.push_back(range);
      for (unsigned i = 0; i < wordsPerRange; ++i) {
        const auto [place, added] = rangeOfWord.emplace(wordOf(m, range, i), range);
        EXPECT_TRUE(added) << place->first << " is in range " << place->second << " and " << range;
      }
    }
  }
  std::vector<unsigned> expected(RangeId::count);
  for (unsigned r = 0; r < expected.size(); ++r) expected[r] = r;
  EXPECT_EQ(held, expected);
}

// No word of LEXOMAT2 is made up: each is a lemma of WordNet (Debian's
// wordnet-base), a noun, verb, adjective or adverb.
TEST(WordbaseContentAcrossModules, EveryWordOfLexomat2IsAWordNetLemma) {
  ASSERT_TRUE(wordNetIsInstalled());
  std::vector<std::string> unknown;
  for (unsigned range : rangesOf(lexomat2)) {
    for (unsigned i = 0; i < wordsPerRange; ++i) {
      if (!wordNet().count(wordOf(lexomat2, range, i))) unknown.push_back(wordOf(lexomat2, range, i));
    }
  }
  EXPECT_TRUE(unknown.empty()) << testing::PrintToString(unknown);
}

// The rule that keeps a definition from giving its word away, on the
// definitions that once did.
TEST(WordbaseContentRule, GiveAwayFindsTheWordAndItsRoot) {
  const struct {
    const char* word;
    const char* definition;
    const char* found;
  } cases[] = {
      {"acclimate", "to get used to a new climate.", "climate"},
      {"accredit", "to give official credit to.", "credit"},
      {"adjudge", "to judge formally.", "judge"},
      {"acetic", "of or like vinegar or acetic acid.", "acetic"},
      {"acidulate", "to make somewhat acid.", "acid"},
      {"acculturation", "the taking on of another culture.", "culture"},
      {"abase", "to ABASE oneself.", "abase"},
      {"abstemious", "moderate in eating and drinking.", ""},
      // A shared ending is no root; a short piece inside a token is none.
      {"affirmation", "a declaration that something is true.", ""},
      {"allusion", "an indirect reference; a hint.", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(giveAway(c.word, c.definition), c.found) << c.word << ": " << c.definition;
  }
}

// The rows that the trainer's behaviour and its tests rely on.
TEST(WordbaseContentLexomat1, FixedDefinitionRows) {
  const struct {
    unsigned position;
    const char* word;
    const char* definition;
  } rows[] = {
      {0, "abase", "to lower in position or reputation; to humble."},
      {45, "accommodate", nullptr},
      {106, "affected", "1. influenced. 2. to pretend to have certain qualities."},
      {118, "aggrandize", "to make larger."},
      {131, "alchemy", "an art of the Middle Ages, which sought to convert metals into gold."},
      {157, "amazon", "(Greek Myth.) an aggressive female warrior."},
      {183, "amplify", "to make larger."},
      {224, "antecede", nullptr},
  };
  for (const auto& row : rows) {
    EXPECT_STREQ(lexomat1Tables.words[row.position], row.word);
    if (row.definition) {
      EXPECT_STREQ(lexomat1Tables.definitions[row.position], row.definition);
    }
  }
}

TEST(WordbaseContentLexomat1, FixedTestItemRows) {
  const struct {
    unsigned range, question;
    const char* texts[6];
    unsigned key;
  } rows[] = {
      {0, 0, {"1. abolish", "(A) invent", "(B) establish", "(C) extricate", "(D) flash", "(E) rebel"}, 1},
      {1, 5,
       {"6. agglomeration", "(A) scarcity", "(B) homogeneous mixture", "(C) underpopulation",
        "(D) being under a delusion", "(E) pompousness"},
       1},
      {2, 7,
       {"8. ambiguous", "(A) reduced in importance", "(B) with clear interpretation",
        "(C) unappealing", "(D) enticing", "(E) hateful"},
       1},
      {2, 14,
       {"15. antecede", "(A) regain", "(B) come after", "(C) hasten", "(D) scatter", "(E) notice"},
       1},
  };
  for (const auto& row : rows) {
    for (unsigned k = 0; k < 6; ++k) EXPECT_EQ(testText(lexomat1, row.range, row.question, k), row.texts[k]);
    EXPECT_EQ(keyOf(lexomat1, row.range, row.question), row.key);
  }
}

// LEXOMAT1's tests as a learner is graded on them, stated apart from the
// module: each question's word and the text of its right answer. A key
// moved to another choice, or a choice rewritten under its key, fails here.
TEST(WordbaseContentLexomat1, EveryQuestionKeysItsAntonym) {
  const char* const expected[3][15][2] = {
      // Range 0
      {{"abolish", "(B) establish"},
       {"abate", "(A) intensify"},
       {"abhor", "(D) adore"},
       {"abject", "(C) proud and dignified"},
       {"absolve", "(E) condemn"},
       {"abstruse", "(A) easily understood"},
       {"accelerate", "(C) slow down"},
       {"acclivity", "(D) downward slope"},
       {"accrue", "(B) dwindle"},
       {"acerbic", "(E) sweet and gentle"},
       {"acme", "(A) lowest point"},
       {"acquittal", "(D) conviction"},
       {"acrimonious", "(C) good-natured"},
       {"acute", "(E) dull"},
       {"abstain", "(B) indulge"}},
      // Range 1
      {{"adamant", "(C) yielding"},
       {"adept", "(A) clumsy"},
       {"adroit", "(D) awkward"},
       {"adulation", "(E) scorn"},
       {"adverse", "(C) favorable"},
       {"agglomeration", "(B) homogeneous mixture"},
       {"affable", "(A) unfriendly"},
       {"affluence", "(D) poverty"},
       {"aggravate", "(E) relieve"},
       {"agility", "(C) clumsiness"},
       {"alacrity", "(A) reluctance"},
       {"alienate", "(B) win over"},
       {"allay", "(E) arouse"},
       {"alleviate", "(D) worsen"},
       {"agitate", "(B) calm"}},
      // Range 2
      {{"aloof", "(D) warm and friendly"},
       {"altruism", "(A) selfishness"},
       {"amalgamate", "(E) separate"},
       {"amass", "(C) disperse"},
       {"ameliorate", "(A) worsen"},
       {"amiable", "(D) disagreeable"},
       {"amicable", "(C) hostile"},
       {"ambiguous", "(B) with clear interpretation"},
       {"ample", "(E) insufficient"},
       {"amplify", "(A) reduce"},
       {"animated", "(D) lifeless"},
       {"animosity", "(C) goodwill"},
       {"anonymous", "(E) named"},
       {"annihilate", "(B) create"},
       {"antecede", "(B) come after"}},
  };
  for (unsigned range = 0; range < 3; ++range) {
    for (unsigned q = 0; q < questions; ++q) {
      const std::string line = testText(lexomat1, range, q, 0);
      EXPECT_EQ(line, std::to_string(q + 1) + ". " + expected[range][q][0]);
      EXPECT_EQ(testText(lexomat1, range, q, keyOf(lexomat1, range, q) + 1), expected[range][q][1])
          << line;
    }
  }
}

}  // namespace
