/*
 * The constant content of LEXOMAT1: words, definitions, test texts and
 * answer keys. The words and their definitions live side by side in
 * lexomat1_words.def, each test item with its key in lexomat1_tests.def;
 * both are expanded here into the flat tables the look-ups index.
 */
#include "lexomat1_tables.h"

const char* const wordTable[LEXOMAT1_WORD_COUNT] = {
#define WORD(word, definition) word,
#include "lexomat1_words.def"
#undef WORD
};

const char* const definitionTable[LEXOMAT1_WORD_COUNT] = {
#define WORD(word, definition) definition,
#include "lexomat1_words.def"
#undef WORD
};

const char* const testItemTable[LEXOMAT1_TEST_TEXT_COUNT] = {
#define ITEM(line, a, b, c, d, e, key) line, a, b, c, d, e,
#include "lexomat1_tests.def"
#undef ITEM
};

const uint32_t answerKeyTable[LEXOMAT1_ANSWER_KEY_COUNT] = {
#define ITEM(line, a, b, c, d, e, key) key,
#include "lexomat1_tests.def"
#undef ITEM
};

/* Each list must hold exactly the entries its tables index. */
enum {
  lexomat1WordEntries = 0
#define WORD(word, definition) +1
#include "lexomat1_words.def"
#undef WORD
  ,
  lexomat1TestItems = 0
#define ITEM(line, a, b, c, d, e, key) +1
#include "lexomat1_tests.def"
#undef ITEM
};
_Static_assert(lexomat1WordEntries == LEXOMAT1_WORD_COUNT,
               "the word list must hold 225 words");
_Static_assert(lexomat1TestItems == LEXOMAT1_ANSWER_KEY_COUNT,
               "the test list must hold 45 items");

const char invalidWordText[] = "{invalid word reference}";
const char invalidDefinitionText[] = "{invalid definition reference}";
