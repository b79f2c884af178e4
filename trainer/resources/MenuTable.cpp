#include "ResourceTables.h"

namespace resources {
namespace {

constexpr MenuItemEntry drillItems[] = {
    {5385, "Guess ~Word", {}},
    {5386, "Guess ~Definition", {}},
};

constexpr MenuItemEntry optionItems[] = {
    {5410, "~Cheat Mode", {}},
    {5411, "~Tabulate Results", {}},
};

constexpr MenuItemEntry helpItems[] = {
    {5441, "~General", {}},
    {5442, "~Help Contents", {}},
    {5443, "~About", {}},
};

// The main window's menu bar.
constexpr MenuItemEntry mainMenu[] = {
    {5376, "~Exit", {}},
    {5380, "~Word-List", {}},
    {5384, "~Drill", drillItems},
    {5392, "~Test", {}},
    {5409, "~User", {}},
    {5424, "~Scores", {}},
    {5472, "~Mistakes", {}},
    {5408, "~Options", optionItems},
    {5440, "~Help", helpItems},
};

// The pop-up menu of a range in the main window's container.
constexpr MenuItemEntry rangeMenu[] = {
    {5380, "~Word-List", {}},
    {5385, "Guess ~Word", {}},
    {5386, "Guess ~Definition", {}},
    {5392, "~Test", {}},
    {5424, "~Scores", {}},
    {5472, "~Mistakes", {}},
};

constexpr MenuEntry menuTable[] = {
    {2062, mainMenu},
    {2070, rangeMenu},
};

}  // namespace

std::span<const MenuEntry> menus() { return menuTable; }

}  // namespace resources
