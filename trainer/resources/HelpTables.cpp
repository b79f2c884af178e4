/*
 * Defines the constant tables that lead from a window, and from an item within it, to a help
 * panel. A window entry names a subtable by id, and the subtable with that id lists the panels of
 * the items. The main window, the antonym test and the drill windows each have one such pair, and
 * two functions hand out the whole set.
 */
#include "ResourceTables.h"

#include <array>

namespace resources {
namespace {

// Help of the main window and its range pop-up menu.
constexpr HelpTableEntry mainHelpWindows[] = {
    {WindowId::mainFrame, HelpTableId::mainSubtable, HelpPanel::mainWindow},
    {MenuResourceId::rangePopUp, HelpTableId::mainSubtable, HelpPanel::mainWindow},
};

// Several items may share a panel: both guess commands lead to the drill panel, and the help menu
// and general help to the main window's.
constexpr HelpSubtableEntry mainHelpItems[] = {
    {WindowId::mainFrame, HelpPanel::mainWindow},
    {MenuId::exit, HelpPanel::exit},
    {MenuId::wordList, HelpPanel::wordList},
    {MenuId::drill, HelpPanel::drill},
    {MenuId::guessDefinition, HelpPanel::drill},
    {MenuId::guessWord, HelpPanel::drill},
    {MenuId::test, HelpPanel::test},
    {MenuId::scores, HelpPanel::scores},
    {MenuId::mistakes, HelpPanel::mistakes},
    {MenuId::options, HelpPanel::options},
    {MenuId::user, HelpPanel::user},
    {MenuId::cheatMode, HelpPanel::cheatMode},
    {MenuId::tabulateResults, HelpPanel::tabulateResults},
    {MenuId::help, HelpPanel::mainWindow},
    {MenuId::generalHelp, HelpPanel::mainWindow},
    {MenuId::helpContents, HelpPanel::helpContents},
    {MenuId::about, HelpPanel::about},
};

// Help of the antonym test window.
constexpr HelpTableEntry testHelpWindows[] = {
    {WindowId::testFrame, HelpTableId::testSubtable, HelpPanel::antonymTest}};
constexpr HelpSubtableEntry testHelpItems[] = {{WindowId::testFrame, HelpPanel::antonymTest}};

// Help of the 53 drill windows, one entry each.
constexpr std::array<HelpTableEntry, RangeId::count> drillHelpWindows = [] {
  std::array<HelpTableEntry, RangeId::count> entries{};
  for (unsigned long i = 0; i < RangeId::count; ++i) {
    // The index runs from 0 to 52, one drill frame per range, and all entries name the same
    // subtable and panel.
    entries[i] = {WindowId::drillFrame(i), HelpTableId::drillSubtable, HelpPanel::drill};
  }
  return entries;
}();
constexpr std::array<HelpSubtableEntry, RangeId::count> drillHelpItems = [] {
  std::array<HelpSubtableEntry, RangeId::count> entries{};
  for (unsigned long i = 0; i < RangeId::count; ++i)
    entries[i] = {WindowId::drillFrame(i), HelpPanel::drill};
  return entries;
}();

constexpr HelpTable tables[] = {
    {HelpTableId::main, mainHelpWindows},
    {HelpTableId::test, testHelpWindows},
    {HelpTableId::drill, drillHelpWindows},
};

// The ids here must match those in the window entries above, since the id is the only link between
// the two.
constexpr HelpSubtable subtables[] = {
    {HelpTableId::mainSubtable, mainHelpItems},
    {HelpTableId::testSubtable, testHelpItems},
    {HelpTableId::drillSubtable, drillHelpItems},
};

}  // namespace

// The spans refer to arrays of static storage, so they stay valid for the whole run and callers
// free nothing.
std::span<const HelpTable> helpTables() { return tables; }
std::span<const HelpSubtable> helpSubtables() { return subtables; }

}  // namespace resources
