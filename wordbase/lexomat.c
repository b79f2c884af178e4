/*
 * The four look-ups of a word database module and the export table through
 * which the trainer finds them by ordinal. This one source is compiled into
 * every module, each time with the module's block number (LEXOMAT_BLOCK 1 or
 * 2); the block picks the module's tables, its procedures' names and their
 * ordinals (block + 0, 2, 4 and 6).
 *
 * A range index is always the global one, 0 to 52. An index the module does
 * not hold yields the substitutes: fifteen 5s, six empty texts, or the
 * invalid-reference texts.
 *
 * The procedures keep no state and write nothing but the caller's buffers,
 * so any number of loads and calls may run at once.
 */
#include "wordbase.h"
#include "wordbase_tables.h"
#include "lexomire_module.h"

#include <stddef.h>

#if !defined(LEXOMAT_BLOCK) || (LEXOMAT_BLOCK != 1 && LEXOMAT_BLOCK != 2)
#error "LEXOMAT_BLOCK must be 1 or 2"
#endif

#define LEXOMAT_PASTE2(a, b) a##b
#define LEXOMAT_PASTE(a, b) LEXOMAT_PASTE2(a, b)
#define LEXOMAT_TEXT2(a) #a
#define LEXOMAT_TEXT(a) LEXOMAT_TEXT2(a)

/* set_answers1, get_test1, lookup_word1 and lookup_word1w in block 1. */
#define SET_ANSWERS LEXOMAT_PASTE(set_answers, LEXOMAT_BLOCK)
#define GET_TEST LEXOMAT_PASTE(get_test, LEXOMAT_BLOCK)
#define LOOKUP_WORD LEXOMAT_PASTE(lookup_word, LEXOMAT_BLOCK)
#define LOOKUP_WORD_TEXT LEXOMAT_PASTE(LOOKUP_WORD, w)
#define MODULE_TABLES LEXOMAT_PASTE(LEXOMAT_PASTE(lexomat, LEXOMAT_BLOCK), Tables)

static const char invalidWordText[] = "{invalid word reference}";
static const char invalidDefinitionText[] = "{invalid definition reference}";

/* Copies text with its terminating zero; bytes behind it are not touched. */
static void copyText(char* target, const char* text)
{
  size_t i = 0;
  while ((target[i] = text[i]) != '\0')
    ++i;
}

static int sameText(const char* a, const char* b)
{
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

/* Whether the module holds the range; its place among the module's ranges
   goes to *local. An index below the first range wraps around to a large
   number and so is refused by the same comparison. */
static int holdsRange(uint32_t rangeIndex, uint32_t* local)
{
  *local = rangeIndex - MODULE_TABLES.firstRange;
  return *local < MODULE_TABLES.rangeCount;
}

WORDBASE_EXPORT void SET_ANSWERS(uint32_t rangeIndex, uint32_t* answerKey)
{
  uint32_t local;
  uint32_t i;
  const int held = holdsRange(rangeIndex, &local);
  for (i = 0; i < LEXOMIRE_ANSWER_KEY_LENGTH; ++i)
    answerKey[i] = held ? MODULE_TABLES.answerKeys[local * WORDBASE_QUESTIONS_PER_RANGE + i]
                        : LEXOMIRE_NO_ANSWER;
}

WORDBASE_EXPORT void GET_TEST(uint32_t rangeIndex, uint32_t question, char* item)
{
  uint32_t local;
  uint32_t k;
  const int held = holdsRange(rangeIndex, &local);
  for (k = 0; k < WORDBASE_TEXTS_PER_ITEM; ++k) {
    char* slot = item + k * LEXOMIRE_ITEM_SLOT_SIZE;
    if (held)
      copyText(slot, MODULE_TABLES.testTexts[local * WORDBASE_TEXTS_PER_RANGE +
                                             question * WORDBASE_TEXTS_PER_ITEM + k]);
    else
      slot[0] = '\0';
  }
}

WORDBASE_EXPORT void LOOKUP_WORD(uint32_t rangeIndex, uint32_t wordIndex, char* word,
                                 char* definition)
{
  uint32_t local;
  if (holdsRange(rangeIndex, &local)) {
    const uint32_t position = local * WORDBASE_WORDS_PER_RANGE + wordIndex;
    copyText(word, MODULE_TABLES.words[position]);
    copyText(definition, MODULE_TABLES.definitions[position]);
  } else {
    copyText(word, invalidWordText);
    copyText(definition, invalidDefinitionText);
  }
}

WORDBASE_EXPORT void LOOKUP_WORD_TEXT(uint32_t rangeIndex, const char* text, char* definition,
                                      uint32_t count)
{
  uint32_t local;
  if (holdsRange(rangeIndex, &local)) {
    const uint32_t wordCount = MODULE_TABLES.rangeCount * WORDBASE_WORDS_PER_RANGE;
    uint32_t position = local * WORDBASE_WORDS_PER_RANGE;
    /* The scan may run on into the following ranges, but never past the
       module's last word, whatever count the caller passes. */
    const uint32_t end = count < wordCount - position ? position + count : wordCount;
    for (; position < end; ++position) {
      if (sameText(MODULE_TABLES.words[position], text)) {
        copyText(definition, MODULE_TABLES.definitions[position]);
        return;
      }
    }
  }
  copyText(definition, invalidDefinitionText);
}

static const LexomireModuleExport moduleExports[] = {
  {LEXOMAT_BLOCK + 0u, LEXOMAT_TEXT(SET_ANSWERS), (LexomireEntry)SET_ANSWERS},
  {LEXOMAT_BLOCK + 2u, LEXOMAT_TEXT(GET_TEST), (LexomireEntry)GET_TEST},
  {LEXOMAT_BLOCK + 4u, LEXOMAT_TEXT(LOOKUP_WORD), (LexomireEntry)LOOKUP_WORD},
  {LEXOMAT_BLOCK + 6u, LEXOMAT_TEXT(LOOKUP_WORD_TEXT), (LexomireEntry)LOOKUP_WORD_TEXT},
};

WORDBASE_EXPORT const LexomireModuleInfo lexomire_module_info = {
  LEXOMIRE_MODULE_ABI_VERSION,
  "Lexomire Answers-" LEXOMAT_TEXT(LEXOMAT_BLOCK) " .DLL",
  sizeof moduleExports / sizeof moduleExports[0],
  moduleExports,
};
