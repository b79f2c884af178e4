/*
 * The constant tables of LEXOMAT1, shared by the module's procedures and by
 * the test that checks the content. Not part of the module's interface: the
 * module exports none of these names.
 */
#ifndef LEXOMAT1_TABLES_H
#define LEXOMAT1_TABLES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LEXOMAT1_RANGE_COUNT 3u
#define LEXOMAT1_WORDS_PER_RANGE 75u
#define LEXOMAT1_WORD_COUNT 225u         /* LEXOMAT1_RANGE_COUNT * 75 */
#define LEXOMAT1_QUESTIONS_PER_RANGE 15u
#define LEXOMAT1_TEXTS_PER_ITEM 6u       /* question line and five choices */
#define LEXOMAT1_TEXTS_PER_RANGE 90u     /* 15 items of six texts */
#define LEXOMAT1_ANSWER_KEY_COUNT 45u
#define LEXOMAT1_TEST_TEXT_COUNT 270u

/* The 225 words in alphabetical order; range r holds positions r*75 to
   r*75+74. */
extern const char* const wordTable[LEXOMAT1_WORD_COUNT];

/* The definition of the word at the same position. */
extern const char* const definitionTable[LEXOMAT1_WORD_COUNT];

/* Index of the right choice (0 to 4) at range*15 + question. */
extern const uint32_t answerKeyTable[LEXOMAT1_ANSWER_KEY_COUNT];

/* Test texts at range*90 + question*6 + k: k 0 the question line, k 1 to 5
   the choices (A) to (E). */
extern const char* const testItemTable[LEXOMAT1_TEST_TEXT_COUNT];

extern const char invalidWordText[];        /* "{invalid word reference}" */
extern const char invalidDefinitionText[];  /* "{invalid definition reference}" */

#ifdef __cplusplus
}
#endif

#endif
