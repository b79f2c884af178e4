/*
 * The constant content of LEXOMAT1, the ranges 0 to 2. The words and their
 * definitions live side by side in lexomat1_words.def, each test item with
 * its key in lexomat1_tests.def; both are expanded here into the flat tables
 * the look-ups index.
 */
#include "wordbase.h"
#include "wordbase_tables.h"

#define LEXOMAT1_RANGES 3u

static const char words[][LEXOMIRE_WORD_BUFFER_SIZE] = {
#define WORD(word, definition) word,
#include "lexomat1_words.def"
#undef WORD
};

static const char definitions[][LEXOMIRE_DEFINITION_BUFFER_SIZE] = {
#define WORD(word, definition) definition,
#include "lexomat1_words.def"
#undef WORD
};

static const char testTexts[][LEXOMIRE_ITEM_SLOT_SIZE] = {
#define ITEM(line, a, b, c, d, e, key) line, a, b, c, d, e,
#include "lexomat1_tests.def"
#undef ITEM
};

static const uint32_t answerKeys[] = {
#define ITEM(line, a, b, c, d, e, key) key,
#include "lexomat1_tests.def"
#undef ITEM
};

/* Each list must hold exactly the entries its tables index. */
_Static_assert(sizeof words / sizeof words[0] == LEXOMAT1_RANGES * WORDBASE_WORDS_PER_RANGE,
               "the word list must hold 225 words");
_Static_assert(sizeof answerKeys / sizeof answerKeys[0] ==
                   LEXOMAT1_RANGES * WORDBASE_QUESTIONS_PER_RANGE,
               "the test list must hold 45 items");

const WordbaseTables lexomat1Tables = {
  0u, LEXOMAT1_RANGES, words, definitions, answerKeys, testTexts,
};
