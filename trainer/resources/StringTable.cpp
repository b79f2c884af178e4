/*
 * Holds the program's texts and joins them into one table of id and text pairs. The fixed texts
 * are listed with their ids, while the range labels are a bare array whose position is the range
 * index. On its first call strings() merges both, entering each label under two ids, and later
 * calls return a view of the same table.
 */
#include "ResourceTables.h"

#include <array>

namespace resources {

// The order is binding: a label's position is added to the base ids, so moving one line would put
// wrong titles on drill windows. An extra label does not compile, but one too few would compile
// and leave a null pointer at the end. The array has external linkage through its extern
// declaration in the header.
const char* const rangeLabels[RangeId::count] = {
    "abase - adage",
    "adamant - alluvial",
    "ally - antecede",
    "antecedent - arraignment",
    "arrant - autocracy",
    "automaton - bellicose",
    "belligerent - brash",
    "bravado - caprice",
    "capricious - champaign",
    "champion - cognition",
    "cognizance - concordant",
    "concur - contumacious",
    "contumely - cryptic",
    "cubicle - defray",
    "defrock - despoil",
    "despondent - discrete",
    "discretion - dogged",
    "doggerel - effusive",
    "egalitarian - enormity",
    "enrapture - evenhanded",
    "evince - factious",
    "factitious - flagging",
    "flagitious - froward",
    "frowzy - gloat",
    "global - hegemony",
    "hegira - ignominious",
    "illicit - inaudible",
    "inauguration - infatuated",
    "infelicity - intrepid",
    "intricate - kudos",
    "labile - livid",
    "loath - martial",
    "martinet - miscellany",
    "mischance - natation",
    "natty - obnoxious",
    "obscurantism - ostensible",
    "ostentatious - patina",
    "patois - pessimism",
    "pestilential - posse",
    "posterity - prodigal",
    "prodigious - pundit",
    "pungent - rebut",
    "recalcitrant - repeal",
    "repellent - roue",
    "rubble - scullion",
    "scurrilous - slattern",
    "sleazy - stigma",
    "stilted - surfeit",
    "surly - terse",
    "tertiary - tremulous",
    "trenchant - unscathed",
    "unseemly - vilify",
    "vindicate - zephyr",
};

namespace {

// The ids here stay clear of 2144 to 2196 and 4896 to 4948, which strings() gives to the range
// labels; a new entry must do so too, or two texts would share an id.
constexpr StringEntry fixedStrings[] = {
    // Window titles.
    {StringId::introTitle, ""},  // the intro window's title bar carries no text
    {StringId::mainTitle, "Lexomire"},
    {StringId::mistakesTitle, "Mistakes Window"},
    {StringId::resultsTitle, "Vocabulary User Results"},
    {StringId::scoresTitle, "Vocabulary User Scores"},
    {StringId::testTitle, "Vocabulary Antonym Test"},
    {StringId::userSelectionTitle, "User Selection & Maintenance"},
    // Button texts; "~" marks the mnemonic.
    {StringId::cancel, "~Cancel"},
    {StringId::seeAnswer, "~See Answer"},
    {StringId::clearAnswer, "~Clear Answer"},
    {StringId::clearMissedWords, "~Clear Missed Words"},
    {StringId::continueText, "Continue"},
    {StringId::quitProgram, "~Quit Program"},
    {StringId::deleteText, "~Delete"},
    {StringId::deleteMissedWord, "~Delete a Missed Word"},
    {StringId::finished, "~Finished"},
    {StringId::ok, "~Ok"},
    {StringId::quit, "~Quit"},
    {StringId::reset, "~Reset"},
    {StringId::help, "~Help"},
    {StringId::correct, "~Correct"},
    {StringId::incorrect, "~Incorrect"},
    {StringId::ignore, "i~Gnore"},
    // The intro window.
    {StringId::notice,
     "Lexomire teaches 53 ranges of 75 hard English words, from \"abase\" to "
     "\"zephyr\". Pick a range in the main window, read its word list, drill it "
     "until you master it, then take its antonym test. Your levels, scores and "
     "missed words are kept under your user name, so you can stop at any time "
     "and go on where you left off.\n\n"
     "Press Continue to start, or Quit Program to leave."},
    {StringId::productName, "Lexomire"},
    {StringId::version, "for OS/2, Version 1.03"},
    // Information texts and help titles.
    {StringId::mistakesInfo,
     "Drag a missed word over image to delete; Select a word for times missed."},
    {StringId::helpTitle, "Help for vocabulary program"},
    {StringId::mainInfo, "  4 steps: 1. Select a word range, 2. Word-List, 3. Drill, 4. Test"},
};

// 29 fixed strings and two entries for each of the 53 ranges make 135. The size follows the list
// above, so adding a text there needs no change here.
constexpr std::size_t stringCount = std::size(fixedStrings) + 2 * RangeId::count;

}  // namespace

std::span<const StringEntry> strings() {
  // Each range label serves twice: as the range's label and as the title of
  // its drill window.
  static const std::array<StringEntry, stringCount> table = [] {
    // Built inside a function-local static, so the filling runs once, even if several threads make
    // the first call together.
    std::array<StringEntry, stringCount> all{};
    std::size_t n = 0;
    for (const StringEntry& entry : fixedStrings) all[n++] = entry;
    for (unsigned long i = 0; i < RangeId::count; ++i) {
      // Index 0 stores "abase - adage" under 4896 and 2144, index 52 "vindicate - zephyr" under
      // 4948 and 2196. Both entries share one pointer to the literal.
      all[n++] = {StringId::firstRangeLabel + i, rangeLabels[i]};
      all[n++] = {StringId::firstDrillTitle + i, rangeLabels[i]};
    }
    return all;
  }();
  return table;
}

}  // namespace resources
