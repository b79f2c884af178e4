/*
 * LEXOMAT1: the four look-ups on the word tables of the ranges 0 to 2 and
 * the export table through which the trainer finds them by ordinal.
 *
 * The procedures keep no state and write nothing but the caller's buffers,
 * so any number of loads and calls may run at once.
 */
#include "lexomat1.h"
#include "lexomat1_tables.h"
#include "lexomire_module.h"

#include <stddef.h>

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

void set_answers1(uint32_t rangeIndex, uint32_t* answerKey)
{
  uint32_t i;
  for (i = 0; i < LEXOMIRE_ANSWER_KEY_LENGTH; ++i)
    answerKey[i] = rangeIndex < LEXOMAT1_RANGE_COUNT
                       ? answerKeyTable[rangeIndex * LEXOMAT1_QUESTIONS_PER_RANGE + i]
                       : LEXOMIRE_NO_ANSWER;
}

void get_test1(uint32_t rangeIndex, uint32_t question, char* item)
{
  uint32_t k;
  for (k = 0; k < LEXOMAT1_TEXTS_PER_ITEM; ++k) {
    char* slot = item + k * LEXOMIRE_ITEM_SLOT_SIZE;
    if (rangeIndex < LEXOMAT1_RANGE_COUNT)
      copyText(slot, testItemTable[rangeIndex * LEXOMAT1_TEXTS_PER_RANGE +
                                   question * LEXOMAT1_TEXTS_PER_ITEM + k]);
    else
      slot[0] = '\0';
  }
}

void lookup_word1(uint32_t rangeIndex, uint32_t wordIndex, char* word,
                  char* definition)
{
  if (rangeIndex < LEXOMAT1_RANGE_COUNT) {
    uint32_t position = rangeIndex * LEXOMAT1_WORDS_PER_RANGE + wordIndex;
    copyText(word, wordTable[position]);
    copyText(definition, definitionTable[position]);
  } else {
    copyText(word, invalidWordText);
    copyText(definition, invalidDefinitionText);
  }
}

void lookup_word1w(uint32_t rangeIndex, const char* text, char* definition,
                   uint32_t count)
{
  if (rangeIndex < LEXOMAT1_RANGE_COUNT) {
    uint32_t position = rangeIndex * LEXOMAT1_WORDS_PER_RANGE;
    /* The scan may run on into the following ranges, but never past the
       last word of the table, whatever count the caller passes. */
    uint32_t end = count < LEXOMAT1_WORD_COUNT - position
                       ? position + count
                       : LEXOMAT1_WORD_COUNT;
    for (; position < end; ++position) {
      if (sameText(wordTable[position], text)) {
        copyText(definition, definitionTable[position]);
        return;
      }
    }
  }
  copyText(definition, invalidDefinitionText);
}

static const LexomireModuleExport lexomat1Exports[] = {
  {1u, "set_answers1", (LexomireEntry)set_answers1},
  {3u, "get_test1", (LexomireEntry)get_test1},
  {5u, "lookup_word1", (LexomireEntry)lookup_word1},
  {7u, "lookup_word1w", (LexomireEntry)lookup_word1w},
};

LEXOMAT1_EXPORT const LexomireModuleInfo lexomire_module_info = {
  LEXOMIRE_MODULE_ABI_VERSION,
  "Lexomire Answers-1 .DLL",
  sizeof lexomat1Exports / sizeof lexomat1Exports[0],
  lexomat1Exports,
};
