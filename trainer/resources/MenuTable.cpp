/*
 * Lays out the main menu bar and the range pop-up as constant arrays linked by spans. A submenu's
 * array stands before the menu that names it, and an item with an empty span opens no submenu.
 * menus() hands out the top table, from which registerResources() walks down through the items.
 */
#include "ResourceTables.h"

namespace resources {
namespace {

constexpr MenuItemEntry drillItems[] = {
    {MenuId::guessWord, "Guess ~Word", {}},
    {MenuId::guessDefinition, "Guess ~Definition", {}},
};

constexpr MenuItemEntry optionItems[] = {
    {MenuId::cheatMode, "~Cheat Mode", {}},
    {MenuId::tabulateResults, "~Tabulate Results", {}},
};

constexpr MenuItemEntry helpItems[] = {
    {MenuId::generalHelp, "~General", {}},
    {MenuId::helpContents, "~Help Contents", {}},
    {MenuId::about, "~About", {}},
};

// The main window's menu bar.
constexpr MenuItemEntry mainMenu[] = {
    {MenuId::exit, "~Exit", {}},
    {MenuId::wordList, "~Word-List", {}},
    {MenuId::drill, "~Drill", drillItems},
    {MenuId::test, "~Test", {}},
    {MenuId::user, "~User", {}},
    {MenuId::scores, "~Scores", {}},
    {MenuId::mistakes, "~Mistakes", {}},
    {MenuId::options, "~Options", optionItems},
    {MenuId::help, "~Help", helpItems},
};

// The pop-up menu of a range in the main window's container.
constexpr MenuItemEntry rangeMenu[] = {
    {MenuId::wordList, "~Word-List", {}},
    {MenuId::guessWord, "Guess ~Word", {}},
    {MenuId::guessDefinition, "Guess ~Definition", {}},
    {MenuId::test, "~Test", {}},
    {MenuId::scores, "~Scores", {}},
    {MenuId::mistakes, "~Mistakes", {}},
};

constexpr MenuEntry menuTable[] = {
    {MenuResourceId::mainMenu, mainMenu},
    {MenuResourceId::rangePopUp, rangeMenu},
};

}  // namespace

// The span views a static array, so callers may keep it for the whole run without copying.
std::span<const MenuEntry> menus() { return menuTable; }

}  // namespace resources
