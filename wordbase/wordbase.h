/*
 * The word database modules: LEXOMAT1 holds the ranges 0 to 2 (block 1),
 * LEXOMAT2 the ranges 3 to 52 (block 2).
 *
 * The four look-ups each module offers. The trainer never links against
 * them: it loads a module at run time and finds each one by its ordinal in
 * lexomire_module_info, block + 0, 2, 4 and 6 (1, 3, 5, 7 in LEXOMAT1; 2, 4,
 * 6, 8 in LEXOMAT2). Every range index is the global index 0 to 52; a range
 * the module does not hold yields the substitute texts or values. The
 * procedures copy into buffers the caller owns and keep nothing.
 */
#ifndef WORDBASE_H
#define WORDBASE_H

#include <stdint.h>

#include "lexomire_module.h"

#ifdef __cplusplus
extern "C" {
#endif

#define WORDBASE_EXPORT __attribute__((visibility("default")))

/* The buffers the callers provide: lexomire_module.h. */

/* The shape of every range. */
#define WORDBASE_WORDS_PER_RANGE 75u
#define WORDBASE_QUESTIONS_PER_RANGE 15u
#define WORDBASE_TEXTS_PER_ITEM 6u   /* question line and five choices */
#define WORDBASE_TEXTS_PER_RANGE 90u /* 15 items of six texts */

/* Writes the 15 answer key values (0 to 4 for (A) to (E)) of the range. */
void set_answers1(uint32_t rangeIndex, uint32_t* answerKey);
void set_answers2(uint32_t rangeIndex, uint32_t* answerKey);

/* Copies the six texts of a test item (question 0 to 14) into the six
   50-byte slots of item, at offsets 0, 50, 100, 150, 200 and 250. */
void get_test1(uint32_t rangeIndex, uint32_t question, char* item);
void get_test2(uint32_t rangeIndex, uint32_t question, char* item);

/* Copies the word at wordIndex (0 to 74) of the range and its definition. */
void lookup_word1(uint32_t rangeIndex, uint32_t wordIndex, char* word, char* definition);
void lookup_word2(uint32_t rangeIndex, uint32_t wordIndex, char* word, char* definition);

/* Copies the definition of the first of count words, from the range's first
   word on, that equals text byte for byte. */
void lookup_word1w(uint32_t rangeIndex, const char* text, char* definition, uint32_t count);
void lookup_word2w(uint32_t rangeIndex, const char* text, char* definition, uint32_t count);

#ifdef __cplusplus
}
#endif

#endif
