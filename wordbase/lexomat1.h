/*
 * LEXOMAT1, the word database module of the ranges 0 to 2.
 *
 * The four look-ups the module offers. The trainer never links against
 * them: it loads the module at run time and finds each one by its ordinal
 * in lexomire_module_info (1, 3, 5 and 7). Every range index is the global
 * index 0 to 52; a range outside 0 to 2 yields the substitute texts or
 * values. The procedures copy into buffers the caller owns and keep nothing.
 */
#ifndef LEXOMAT1_H
#define LEXOMAT1_H

#include <stdint.h>

#include "lexomire_module.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LEXOMAT1_EXPORT __attribute__((visibility("default")))

/* Writes the 15 answer key values (0 to 4 for (A) to (E)) of the range. */
LEXOMAT1_EXPORT void set_answers1(uint32_t rangeIndex, uint32_t* answerKey);

/* Copies the six texts of a test item (question 0 to 14) into the six
   50-byte slots of item, at offsets 0, 50, 100, 150, 200 and 250. */
LEXOMAT1_EXPORT void get_test1(uint32_t rangeIndex, uint32_t question,
                               char* item);

/* Copies the word at wordIndex (0 to 74) of the range and its definition. */
LEXOMAT1_EXPORT void lookup_word1(uint32_t rangeIndex, uint32_t wordIndex,
                                  char* word, char* definition);

/* Copies the definition of the first of count words, from the range's first
   word on, that equals text byte for byte. */
LEXOMAT1_EXPORT void lookup_word1w(uint32_t rangeIndex, const char* text,
                                   char* definition, uint32_t count);

#ifdef __cplusplus
}
#endif

#endif
