#include "ResourceTables.h"

#include <array>

namespace resources {

const char* const rangeLabels[rangeCount] = {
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

constexpr StringEntry fixedStrings[] = {
    // Window titles.
    {2050, ""},  // the intro window's title bar carries no text
    {2062, "Lexomire"},
    {2063, "Mistakes Window"},
    {2071, "Vocabulary User Results"},
    {2079, "Vocabulary User Scores"},
    {2089, "Vocabulary Antonym Test"},
    {2093, "User Selection & Maintenance"},
    // Button texts; "~" marks the mnemonic.
    {4864, "~Cancel"},
    {4865, "~See Answer"},
    {4866, "~Clear Answer"},
    {4867, "~Clear Missed Words"},
    {4869, "Continue"},
    {4871, "~Quit Program"},
    {4874, "~Delete"},
    {4875, "~Delete a Missed Word"},
    {4876, "~Finished"},
    {4880, "~Ok"},
    {4881, "~Quit"},
    {4882, "~Reset"},
    {4884, "~Help"},
    {4885, "~Correct"},
    {4886, "~Incorrect"},
    {4887, "i~Gnore"},
    // The intro window.
    {4868,
     "Lexomire teaches 53 ranges of 75 hard English words, from \"abase\" to "
     "\"zephyr\". Pick a range in the main window, read its word list, drill it "
     "until you master it, then take its antonym test. Your levels, scores and "
     "missed words are kept under your user name, so you can stop at any time "
     "and go on where you left off.\n\n"
     "Press Continue to start, or Quit Program to leave."},
    {4870, "Lexomire"},
    {4873, "for OS/2, Version 1.03"},
    // Information texts and help titles.
    {4877, "Drag a missed word over image to delete; Select a word for times missed."},
    {4878, "Help for vocabulary program"},
    {4895, "  4 steps: 1. Select a word range, 2. Word-List, 3. Drill, 4. Test"},
};

constexpr std::size_t stringCount = std::size(fixedStrings) + 2 * rangeCount;

}  // namespace

std::span<const StringEntry> strings() {
  // Each range label serves twice: as the range's label and as the title of
  // its drill window.
  static const std::array<StringEntry, stringCount> table = [] {
    std::array<StringEntry, stringCount> all{};
    std::size_t n = 0;
    for (const StringEntry& entry : fixedStrings) all[n++] = entry;
    for (unsigned long i = 0; i < rangeCount; ++i) {
      all[n++] = {firstRangeLabelId + i, rangeLabels[i]};
      all[n++] = {firstDrillTitleId + i, rangeLabels[i]};
    }
    return all;
  }();
  return table;
}

}  // namespace resources
