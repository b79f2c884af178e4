#include "ResourceTables.h"

#include <array>

namespace resources {
namespace {

// Help of the main window and its range pop-up menu.
constexpr HelpTableEntry mainHelpWindows[] = {
    {2062, 6161, 50},
    {2070, 6161, 50},
};

constexpr HelpSubtableEntry mainHelpItems[] = {
    {2062, 50},  {5376, 60},  {5380, 70},  {5384, 80},  {5386, 80},  {5385, 80},
    {5392, 90},  {5424, 110}, {5472, 120}, {5408, 130}, {5409, 140}, {5410, 150},
    {5411, 160}, {5440, 50},  {5441, 50},  {5442, 51},  {5443, 998},
};

// Help of the antonym test window.
constexpr HelpTableEntry testHelpWindows[] = {{2089, 6162, 180}};
constexpr HelpSubtableEntry testHelpItems[] = {{2089, 180}};

// Help of the 53 drill windows, one entry each.
constexpr std::array<HelpTableEntry, rangeCount> drillHelpWindows = [] {
  std::array<HelpTableEntry, rangeCount> entries{};
  for (unsigned long i = 0; i < rangeCount; ++i) entries[i] = {firstDrillTitleId + i, 6164, 80};
  return entries;
}();
constexpr std::array<HelpSubtableEntry, rangeCount> drillHelpItems = [] {
  std::array<HelpSubtableEntry, rangeCount> entries{};
  for (unsigned long i = 0; i < rangeCount; ++i) entries[i] = {firstDrillTitleId + i, 80};
  return entries;
}();

constexpr HelpTable tables[] = {
    {6145, mainHelpWindows},
    {6146, testHelpWindows},
    {6148, drillHelpWindows},
};

constexpr HelpSubtable subtables[] = {
    {6161, mainHelpItems},
    {6162, testHelpItems},
    {6164, drillHelpItems},
};

}  // namespace

std::span<const HelpTable> helpTables() { return tables; }
std::span<const HelpSubtable> helpSubtables() { return subtables; }

}  // namespace resources
