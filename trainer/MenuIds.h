#pragma once
// The items of the main menu (2062) and of the range pop-up menu (2070),
// which carries the same ids for the commands it shares.

namespace MenuId {

inline constexpr unsigned long exit = 5376;
inline constexpr unsigned long wordList = 5380;
inline constexpr unsigned long drill = 5384;  // submenu
inline constexpr unsigned long guessWord = 5385;
inline constexpr unsigned long guessDefinition = 5386;
inline constexpr unsigned long test = 5392;
inline constexpr unsigned long options = 5408;  // submenu
inline constexpr unsigned long user = 5409;
inline constexpr unsigned long cheatMode = 5410;
inline constexpr unsigned long tabulateResults = 5411;
inline constexpr unsigned long scores = 5424;
inline constexpr unsigned long help = 5440;  // submenu
inline constexpr unsigned long generalHelp = 5441;
inline constexpr unsigned long helpContents = 5442;
inline constexpr unsigned long about = 5443;
inline constexpr unsigned long mistakes = 5472;

}  // namespace MenuId
