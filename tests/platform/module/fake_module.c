/*
 * Broken modules for the loader's tests, built in three forms:
 * FAKE_NO_TABLE exports no module table, FAKE_BAD_VERSION a table of a
 * version the loader does not know, and the plain form a valid table with
 * one entry point at ordinal 9 and one null entry at ordinal 11.
 */
#include "lexomire_module.h"

#define EXPORT __attribute__((visibility("default")))

EXPORT void fake_entry(void) {}

#ifndef FAKE_NO_TABLE
static const LexomireModuleExport fakeExports[] = {
    {9u, "fake_entry", fake_entry},
    {11u, "fake_null", 0},
};

EXPORT const LexomireModuleInfo lexomire_module_info = {
#ifdef FAKE_BAD_VERSION
    LEXOMIRE_MODULE_ABI_VERSION + 1u,
#else
    LEXOMIRE_MODULE_ABI_VERSION,
#endif
    0, 2u, fakeExports};
#endif
