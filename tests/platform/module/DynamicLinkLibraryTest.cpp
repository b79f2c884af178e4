/*
 * Checks how modules are found by bare name in one fixed directory, loaded, asked for procedures
 * by ordinal and released again. Most tests build an IDynamicLinkLibrary and call through it, or
 * pass a name to loadError and compare the message of the IModuleError. The loader's view is
 * checked independently with dlopen, dlsym and dladdr. Loaded modules are state of the whole
 * process, so a test that leaves one loaded would upset the later checks that a module is not
 * loaded.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "IDynamicLinkLibrary.h"
#include "ModuleDirectoryCopy.h"
#include "ModuleFiles.h"
#include "TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

using LookupWord = void (*)(std::uint32_t, std::uint32_t, char*, char*);

// Calls ordinal 5 with two zero arguments, which for LEXOMAT1 gives "abase". The procedure fills
// both buffers' places in the call, so the definition buffer is passed although its content is
// dropped. LookupWord must match the procedure's real signature.
std::string lookUpFirstWord(const IDynamicLinkLibrary& library) {
  char word[LEXOMIRE_WORD_BUFFER_SIZE] = {};
  char definition[LEXOMIRE_DEFINITION_BUFFER_SIZE] = {};
  library.procAddressAs<LookupWord>(5)(0, 0, word, definition);
  return word;
}

// The message of the IModuleError that loading the module throws; fails the
// test when nothing is thrown or the error names another module.
std::string loadError(const char* moduleName) {
  try {
    IDynamicLinkLibrary library(moduleName);
  } catch (const IModuleError& error) {
    // A null name cannot be compared as a string; the error is expected to report it as an empty
    // one.
    EXPECT_EQ(error.moduleName(), moduleName ? moduleName : "");
    return error.what();
  }
  ADD_FAILURE() << "module " << (moduleName ? moduleName : "(null)") << " was loaded";
  return "";
}

}  // namespace

TEST(DynamicLinkLibrary, ModuleDirectoryIsBesideTheProgram) {
  // The link leads to the running program's real path. Two parents up and down again, /x/bin/test
  // gives /x/lib/lexomire.
  const fs::path program = fs::canonical("/proc/self/exe");
  const fs::path expected = program.parent_path().parent_path() / "lib" / "lexomire";
  EXPECT_EQ(IDynamicLinkLibrary::moduleDirectory(), expected.string());
  EXPECT_EQ(IDynamicLinkLibrary::modulePath("LEXOMAT1"), (expected / "LEXOMAT1.so").string());
  EXPECT_TRUE(fs::exists(expected / "LEXOMAT1.so"));
}

TEST(DynamicLinkLibrary, LoadsLexomat1WithItsDescriptionAndOrdinals) {
  IDynamicLinkLibrary library("LEXOMAT1");
  EXPECT_EQ(library.name(), "LEXOMAT1");
  EXPECT_EQ(library.description(), "Lexomire Answers-1 .DLL");
  // Each ordinal is the exported procedure of that name.
  const std::pair<unsigned long, const char*> entries[] = {
      {1, "set_answers1"}, {3, "get_test1"}, {5, "lookup_word1"}, {7, "lookup_word1w"}};
  // With RTLD_NOLOAD, dlopen yields a handle only if the module is already loaded, so library must
  // exist by now. The handle counts as one more opening, which the dlclose below gives back.
  void* handle = ::dlopen(IDynamicLinkLibrary::modulePath("LEXOMAT1").c_str(),
                          RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  for (const auto& [ordinal, symbol] : entries) {
    EXPECT_EQ(reinterpret_cast<void*>(library.procAddress(ordinal)), ::dlsym(handle, symbol))
        << "ordinal " << ordinal;
  }
  ::dlclose(handle);
  EXPECT_EQ(lookUpFirstWord(library), "abase");
}

TEST(DynamicLinkLibrary, AbsentOrdinalsNameTheModuleAndTheOrdinal) {
  IDynamicLinkLibrary library("LEXOMAT1");
  // 4294967297 would be ordinal 1 if the ordinal were cut to 32 bits.
  for (unsigned long ordinal : {0ul, 2ul, 4ul, 6ul, 8ul, 9ul, 65535ul, 4294967297ul}) {
    try {
      library.procAddress(ordinal);
      ADD_FAILURE() << "ordinal " << ordinal << " was found";
    } catch (const IModuleError& error) {
      EXPECT_EQ(error.moduleName(), "LEXOMAT1");
      EXPECT_EQ(std::string(error.what()),
                "Module \"LEXOMAT1\" has no entry point at ordinal " + std::to_string(ordinal));
    }
  }
  EXPECT_EQ(lookUpFirstWord(library), "abase") << "a failed look-up leaves the module usable";
}

TEST(DynamicLinkLibrary, NullEntryInTheTableCountsAsAbsent) {
  IDynamicLinkLibrary library("LXTEST_PLAIN");
  // This module's table has 0 in place of a description, which reads as an empty string. Ordinal
  // 11 is listed, but with a null procedure, and must fail like an unlisted one.
  EXPECT_EQ(library.description(), "");
  EXPECT_NE(library.procAddress(9), nullptr);
  EXPECT_THROW(library.procAddress(11), IModuleError);
}

TEST(DynamicLinkLibrary, MissingModuleIsReportedByName) {
  // While this copy exists, modules are looked up in it, and it lacks LEXOMAT2.so.
  const ModuleDirectoryCopy modules({"LEXOMAT2.so"});
  EXPECT_EQ(loadError("LEXOMAT2"), "Module \"LEXOMAT2\" could not be loaded: " + modules.path() +
                                       "/LEXOMAT2.so not found");
  // The other module of the copy loads, from the copy.
  IDynamicLinkLibrary library("LEXOMAT1");
  EXPECT_EQ(lookUpFirstWord(library), "abase");
  EXPECT_TRUE(moduleIsLoaded("LEXOMAT1"));
  EXPECT_EQ(IDynamicLinkLibrary::modulePath("LEXOMAT1"), modules.path() + "/LEXOMAT1.so");
}

TEST(DynamicLinkLibrary, BrokenModulesAreRefusedAndReleased) {
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"LXTEST_NO_TABLE", "has no module table (lexomire_module_info)"},
      {"LXTEST_BAD_VERSION", "has module interface version 2, expected 1"},
      {"LXTEST_GARBAGE", ""},  // the loader's own words
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the file the load would fail as "not found" and the case would prove nothing about
    // its content.
    ASSERT_TRUE(moduleFileExists(c.name));
    const std::string message = loadError(c.name);
    EXPECT_EQ(message.rfind("Module \"" + std::string(c.name) + "\" could not be loaded: ", 0), 0u)
        << message;
    // An empty reason is found in any message, so for LXTEST_GARBAGE the prefix above is the real
    // check.
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    // The loader has to open a module before it can read its table, so a refusal must also close
    // it.
    EXPECT_FALSE(moduleIsLoaded(c.name));
  }
}

TEST(DynamicLinkLibrary, OnlyBareModuleNamesAreAccepted) {
  // One character over the limit; the 64 characters tried below are accepted. The name with the
  // bytes C3 84, a letter in UTF-8, shows that letters outside ASCII are refused.
  const std::string longName(65, 'A');
  const char* names[] = {"",
                         "LEXOMAT1.so",
                         "LEXOMAT1.",
                         ".",
                         "..",
                         "./LEXOMAT1",
                         "../lexomire/LEXOMAT1",
                         "lexomire/LEXOMAT1",
                         "/tmp/LEXOMAT1",
                         "LEXOMAT1 ",
                         "LEXO-MAT1",
                         "LEXOMAT1\n",
                         "LEXOM\xc3\x84T1",
                         longName.c_str(),
                         nullptr};
  for (const char* name : names) {
    SCOPED_TRACE(name ? name : "(null)");
    EXPECT_FALSE(IDynamicLinkLibrary::isValidModuleName(name));
    EXPECT_THROW(IDynamicLinkLibrary::modulePath(name), IModuleError);
    EXPECT_NE(loadError(name).find("letters, digits and underscores only"), std::string::npos);
  }
  EXPECT_TRUE(IDynamicLinkLibrary::isValidModuleName(std::string(64, 'A').c_str()));
  EXPECT_TRUE(IDynamicLinkLibrary::isValidModuleName("lexomat_2"));
}

// A module file in the working directory is never loaded, whether the module
// directory lacks that module or has one of its own.
TEST(DynamicLinkLibrary, WorkingDirectoryIsNeverSearched) {
  const fs::path moduleFile = IDynamicLinkLibrary::modulePath("LEXOMAT1");
  const WorkingFolder work("cwd");
  fs::copy_file(moduleFile, work.path() / "LXTEST_CWD.so", fs::copy_options::overwrite_existing);
  // The decoy is a sound module with an empty description, so the description checked below tells
  // which of the two files was loaded.
  fs::copy_file(fs::path(IDynamicLinkLibrary::modulePath("LXTEST_PLAIN")), work.path() / "LEXOMAT1.so",
                fs::copy_options::overwrite_existing);

  EXPECT_NE(loadError("LXTEST_CWD").find(IDynamicLinkLibrary::modulePath("LXTEST_CWD") +
                                         " not found"),
            std::string::npos);
  {
    IDynamicLinkLibrary library("LEXOMAT1");
    EXPECT_EQ(library.description(), "Lexomire Answers-1 .DLL");
    Dl_info where{};
    // dladdr names the file that holds the procedure's address; both paths are made canonical
    // because they may be spelled differently.
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(library.procAddress(5)), &where), 0);
    EXPECT_EQ(fs::canonical(where.dli_fname), fs::canonical(moduleFile));
  }
}

TEST(DynamicLinkLibrary, EachObjectHoldsItsOwnLoad) {
  ASSERT_FALSE(moduleIsLoaded("LEXOMAT1"));
  auto first = std::make_unique<IDynamicLinkLibrary>("LEXOMAT1");
  auto second = std::make_unique<IDynamicLinkLibrary>("LEXOMAT1");
  EXPECT_EQ(lookUpFirstWord(*first), "abase");
  // The loader counts openings: ending one of two leaves the module loaded and the other object
  // usable, and ending the last unloads it.
  first.reset();
  ASSERT_TRUE(moduleIsLoaded("LEXOMAT1"));
  EXPECT_EQ(lookUpFirstWord(*second), "abase");
  EXPECT_EQ(second->description(), "Lexomire Answers-1 .DLL");
  second.reset();
  EXPECT_FALSE(moduleIsLoaded("LEXOMAT1"));
}
