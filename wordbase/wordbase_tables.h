/*
 * The constant tables of the word database modules, one set per module,
 * shared by the module's procedures and by the test that checks the
 * content. Not part of a module's interface: no module exports these names.
 */
#ifndef WORDBASE_TABLES_H
#define WORDBASE_TABLES_H

#include <stdint.h>

#include "wordbase.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Every text lies in a slot of the size of the caller's buffer for it, so
   that the tables hold no pointers: a module loads without relocating its
   content, which matters since the drill loads the module for every word. */
typedef struct WordbaseTables {
  uint32_t firstRange; /* the global index of the module's first range */
  uint32_t rangeCount; /* the module holds firstRange to firstRange + rangeCount - 1 */
  /* The words in alphabetical order, 75 a range: the module's range r
     (counted from its first) holds positions r*75 to r*75+74. */
  const char (*words)[LEXOMIRE_WORD_BUFFER_SIZE];
  /* The definition of the word at the same position. */
  const char (*definitions)[LEXOMIRE_DEFINITION_BUFFER_SIZE];
  /* Index of the right choice (0 to 4) at r*15 + question. */
  const uint32_t* answerKeys;
  /* Test texts at r*90 + question*6 + k: k 0 the question line, k 1 to 5
     the choices (A) to (E). */
  const char (*testTexts)[LEXOMIRE_ITEM_SLOT_SIZE];
} WordbaseTables;

extern const WordbaseTables lexomat1Tables; /* ranges 0 to 2 */
extern const WordbaseTables lexomat2Tables; /* ranges 3 to 52 */

#ifdef __cplusplus
}
#endif

#endif
