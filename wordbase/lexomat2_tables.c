/*
 * The constant content of LEXOMAT2, the ranges 3 to 52: one file a range,
 * lexomat2/rangeNN.def (NN the global range index), each holding its 75
 * words with their definitions, WORD(word, definition), and then its 15
 * test items, ITEM(question line, (A), (B), (C), (D), (E), key).
 * lexomat2_ranges.inc includes the 50 files in range order; it is expanded
 * here once for each flat table, the other kind of line expanding to
 * nothing.
 */
#include "wordbase.h"
#include "wordbase_tables.h"

#define LEXOMAT2_FIRST_RANGE 3u
#define LEXOMAT2_RANGES 50u

static const char words[][LEXOMIRE_WORD_BUFFER_SIZE] = {
#define WORD(word, definition) word,
#define ITEM(line, a, b, c, d, e, key)
#include "lexomat2_ranges.inc"
#undef ITEM
#undef WORD
};

static const char definitions[][LEXOMIRE_DEFINITION_BUFFER_SIZE] = {
#define WORD(word, definition) definition,
#define ITEM(line, a, b, c, d, e, key)
#include "lexomat2_ranges.inc"
#undef ITEM
#undef WORD
};

static const char testTexts[][LEXOMIRE_ITEM_SLOT_SIZE] = {
#define WORD(word, definition)
#define ITEM(line, a, b, c, d, e, key) line, a, b, c, d, e,
#include "lexomat2_ranges.inc"
#undef ITEM
#undef WORD
};

static const uint32_t answerKeys[] = {
#define WORD(word, definition)
#define ITEM(line, a, b, c, d, e, key) key,
#include "lexomat2_ranges.inc"
#undef ITEM
#undef WORD
};

/* The files must hold exactly the entries the tables index. A range one
   word short next to one a word long would pass here; the content test
   finds it, since every range must begin and end with its label's words. */
_Static_assert(sizeof words / sizeof words[0] == LEXOMAT2_RANGES * WORDBASE_WORDS_PER_RANGE,
               "the range files must hold 3750 words");
_Static_assert(sizeof answerKeys / sizeof answerKeys[0] ==
                   LEXOMAT2_RANGES * WORDBASE_QUESTIONS_PER_RANGE,
               "the range files must hold 750 test items");

const WordbaseTables lexomat2Tables = {
  LEXOMAT2_FIRST_RANGE, LEXOMAT2_RANGES, words, definitions, answerKeys, testTexts,
};
