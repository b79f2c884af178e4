/*
 * The binary interface of a Lexomire module (a word database library).
 *
 * A module is a shared object named after the module ("LEXOMAT1.so") in the
 * program's module directory. It exports one symbol, lexomire_module_info,
 * that tells the loader its description text and its entry points by
 * ordinal. The loader never calls anything but the entry points it finds in
 * this table. Plain C, so that a module needs nothing but the C library.
 */
#ifndef LEXOMIRE_MODULE_H
#define LEXOMIRE_MODULE_H

#ifdef __cplusplus
extern "C" {
#endif

#define LEXOMIRE_MODULE_INFO_SYMBOL "lexomire_module_info"
#define LEXOMIRE_MODULE_ABI_VERSION 1u

/* The buffers a word module's caller provides: the answer key, the test
   item (six texts in 50-byte slots), a word and a definition. */
#define LEXOMIRE_ANSWER_KEY_LENGTH 15u
#define LEXOMIRE_ITEM_SLOT_SIZE 50u
#define LEXOMIRE_ITEM_BUFFER_SIZE 300u
#define LEXOMIRE_WORD_BUFFER_SIZE 31u
#define LEXOMIRE_DEFINITION_BUFFER_SIZE 71u

/* The answer value for "no valid answer" (a range outside the module). */
#define LEXOMIRE_NO_ANSWER 5u

typedef void (*LexomireEntry)(void);

typedef struct LexomireModuleExport {
  unsigned int ordinal;   /* 1 to 65535 */
  const char* name;       /* the entry point's name, for diagnostics */
  LexomireEntry entry;    /* cast to the procedure's real type by the caller */
} LexomireModuleExport;

typedef struct LexomireModuleInfo {
  unsigned int abiVersion;             /* LEXOMIRE_MODULE_ABI_VERSION */
  const char* description;             /* the module description text */
  unsigned int exportCount;
  const LexomireModuleExport* exports; /* exportCount entries */
} LexomireModuleInfo;

#ifdef __cplusplus
}
#endif

#endif
