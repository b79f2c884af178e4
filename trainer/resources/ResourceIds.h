#pragma once
// Every resource number of the program under one name: menus and their
// items, windows and controls, strings, pointers, help tables and panels, and
// the range ids. The resource tables, the windows, the handlers and the tests
// all use these names; ResourceIdsTest pins each one to its number.

namespace RangeId {
// A range's id is 4896 + its index (0 to 52); it is also the string id of the
// range's label.
inline constexpr unsigned long count = 53;
inline constexpr unsigned long first = 4896;
inline constexpr unsigned long last = 4948;
constexpr unsigned long forIndex(unsigned long index) { return first + index; }
}  // namespace RangeId

namespace MenuResourceId {
inline constexpr unsigned long mainMenu = 2062;
inline constexpr unsigned long rangePopUp = 2070;
}  // namespace MenuResourceId

// The items of the main menu and of the range pop-up menu, which carries the
// same ids for the commands it shares.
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

// Frames, canvases, texts, entry fields, containers and indicators. A frame's
// id is also the string id of its title.
namespace WindowId {
inline constexpr unsigned long none = 0;  // controls that nobody looks up

inline constexpr unsigned long introFrame = 2050;
inline constexpr unsigned long introButtonRow = 2051;
inline constexpr unsigned long introNotice = 2052;
inline constexpr unsigned long introSplitCanvas = 2053;
inline constexpr unsigned long introTitle = 2054;
inline constexpr unsigned long introVersion = 2055;

inline constexpr unsigned long mainFrame = 2062;
inline constexpr unsigned long rangeContainer = 2049;
inline constexpr unsigned long statusLine = 2095;

// One drill frame per range: 2144 + range index.
inline constexpr unsigned long firstDrillFrame = 2144;
inline constexpr unsigned long lastDrillFrame = 2196;
constexpr unsigned long drillFrame(unsigned long rangeIndex) { return firstDrillFrame + rangeIndex; }
inline constexpr unsigned long drillQuestionLabel = 2047;
inline constexpr unsigned long drillButtonRow = 2056;
inline constexpr unsigned long drillSplitCanvas = 2057;
inline constexpr unsigned long drillQuestion = 2058;
inline constexpr unsigned long drillAnswerEntry = 2059;
inline constexpr unsigned long drillAnswer = 2060;
inline constexpr unsigned long drillPrompt = 2061;

// The antonym test: one notebook page per question q (0 to 14) with the id
// 0x1010 + 16 q; the page's controls take the page id plus an offset.
inline constexpr unsigned long testFrame = 2089;
inline constexpr unsigned long testNotebook = 2090;
inline constexpr unsigned long testQuestionCount = 15;
inline constexpr unsigned long firstTestPage = 0x1010;
inline constexpr unsigned long testPageStep = 16;
constexpr unsigned long testPage(unsigned long question) {
  return firstTestPage + testPageStep * question;
}
inline constexpr unsigned long testChoiceOffset = 1;  // (A); (B) to (E) follow
inline constexpr unsigned long testNoAnswerOffset = 6;
inline constexpr unsigned long testButtonRowOffset = 7;
inline constexpr unsigned long testGridOffset = 8;
inline constexpr unsigned long testQuestionLine = 0;

inline constexpr unsigned long resultsFrame = 2071;
inline constexpr unsigned long resultsGrid = 2072;
inline constexpr unsigned long resultsCorrectIndicator = 2073;
inline constexpr unsigned long resultsAnsweredIndicator = 2074;
inline constexpr unsigned long resultsCorrectText = 2075;
inline constexpr unsigned long resultsAnsweredText = 2076;

inline constexpr unsigned long scoresFrame = 2079;
inline constexpr unsigned long scoresGrid = 2080;
inline constexpr unsigned long scoresAnsweredIndicator = 2081;
inline constexpr unsigned long scoresAttemptedIndicator = 2082;
inline constexpr unsigned long scoresUserText = 2084;
inline constexpr unsigned long scoresCorrectText = 2085;
inline constexpr unsigned long scoresAnsweredPercent = 2086;
inline constexpr unsigned long scoresAttemptedPercent = 2087;
inline constexpr unsigned long scoresTestsText = 2088;

inline constexpr unsigned long mistakesFrame = 2063;
inline constexpr unsigned long mistakesButtonRow = 2064;
inline constexpr unsigned long mistakesSplitCanvas = 2065;
inline constexpr unsigned long mistakesList = 2067;
inline constexpr unsigned long mistakesDropContainer = 2068;

inline constexpr unsigned long userSelectionFrame = 2093;
inline constexpr unsigned long userNameBox = 2092;
inline constexpr unsigned long userButtonRow = 2048;
}  // namespace WindowId

// Push buttons, by window; a button's command id is its window id.
namespace ButtonId {
inline constexpr unsigned long introContinue = 5888;
inline constexpr unsigned long introQuitProgram = 5889;

inline constexpr unsigned long drillOk = 5488;
inline constexpr unsigned long drillQuit = 5489;
inline constexpr unsigned long drillHelp = 5490;
inline constexpr unsigned long drillCorrect = 5491;
inline constexpr unsigned long drillIncorrect = 5492;
inline constexpr unsigned long drillIgnore = 5493;

// The same four on every page of the antonym test.
inline constexpr unsigned long testFinished = 0x1600;
inline constexpr unsigned long testQuit = 0x1601;
inline constexpr unsigned long testSeeAnswer = 0x1602;
inline constexpr unsigned long testClearAnswer = 0x1603;

inline constexpr unsigned long resultsQuit = 2078;
inline constexpr unsigned long scoresQuit = 2083;

inline constexpr unsigned long mistakesOk = 5636;
inline constexpr unsigned long mistakesClear = 5639;
inline constexpr unsigned long mistakesDelete = 5640;

inline constexpr unsigned long userOk = 5636;
inline constexpr unsigned long userCancel = 5633;
inline constexpr unsigned long userDelete = 5638;
inline constexpr unsigned long userReset = 5639;
}  // namespace ButtonId

namespace StringId {
// Window titles (the frames' ids).
inline constexpr unsigned long introTitle = WindowId::introFrame;
inline constexpr unsigned long mainTitle = WindowId::mainFrame;  // "Lexomire"
inline constexpr unsigned long mistakesTitle = WindowId::mistakesFrame;
inline constexpr unsigned long resultsTitle = WindowId::resultsFrame;
inline constexpr unsigned long scoresTitle = WindowId::scoresFrame;
inline constexpr unsigned long testTitle = WindowId::testFrame;
inline constexpr unsigned long userSelectionTitle = WindowId::userSelectionFrame;
// The drill window of a range is titled with the range's label.
inline constexpr unsigned long firstDrillTitle = WindowId::firstDrillFrame;
inline constexpr unsigned long lastDrillTitle = WindowId::lastDrillFrame;

// Button texts; "~" marks the mnemonic.
inline constexpr unsigned long cancel = 4864;
inline constexpr unsigned long seeAnswer = 4865;
inline constexpr unsigned long clearAnswer = 4866;
inline constexpr unsigned long clearMissedWords = 4867;
inline constexpr unsigned long continueText = 4869;
inline constexpr unsigned long quitProgram = 4871;
inline constexpr unsigned long deleteText = 4874;
inline constexpr unsigned long deleteMissedWord = 4875;
inline constexpr unsigned long finished = 4876;
inline constexpr unsigned long ok = 4880;
inline constexpr unsigned long quit = 4881;
inline constexpr unsigned long reset = 4882;
inline constexpr unsigned long help = 4884;
inline constexpr unsigned long correct = 4885;
inline constexpr unsigned long incorrect = 4886;
inline constexpr unsigned long ignore = 4887;

// The intro window's texts.
inline constexpr unsigned long notice = 4868;
inline constexpr unsigned long productName = 4870;
inline constexpr unsigned long version = 4873;

// Information-area texts and help titles.
inline constexpr unsigned long mistakesInfo = 4877;
inline constexpr unsigned long helpTitle = 4878;
inline constexpr unsigned long mainInfo = 4895;

// The range labels are strings RangeId::first to RangeId::last.
inline constexpr unsigned long firstRangeLabel = RangeId::first;
inline constexpr unsigned long lastRangeLabel = RangeId::last;
}  // namespace StringId

namespace PointerId {
inline constexpr unsigned long programIcon = 2062;
// The level icons: 2305 + level (0 not mastered, 1 mastered, 2 tested).
inline constexpr unsigned long level0 = 2305;
inline constexpr unsigned long level1 = 2306;
inline constexpr unsigned long level2 = 2307;
constexpr unsigned long levelIcon(unsigned long level) { return level0 + level; }
inline constexpr unsigned long dropImage = 2308;
}  // namespace PointerId

namespace HelpTableId {
inline constexpr unsigned long main = 6145;
inline constexpr unsigned long test = 6146;
inline constexpr unsigned long drill = 6148;
inline constexpr unsigned long mainSubtable = 6161;
inline constexpr unsigned long testSubtable = 6162;
inline constexpr unsigned long drillSubtable = 6164;
}  // namespace HelpTableId

// Panels of the general help library; a range's help library holds its word
// list as panel rangeWordList.
namespace HelpPanel {
inline constexpr unsigned long mainWindow = 50;
inline constexpr unsigned long helpContents = 51;
inline constexpr unsigned long exit = 60;
inline constexpr unsigned long wordList = 70;
inline constexpr unsigned long drill = 80;
inline constexpr unsigned long test = 90;
inline constexpr unsigned long rangeWordList = 100;
inline constexpr unsigned long scores = 110;
inline constexpr unsigned long mistakes = 120;
inline constexpr unsigned long options = 130;
inline constexpr unsigned long user = 140;
inline constexpr unsigned long cheatMode = 150;
inline constexpr unsigned long tabulateResults = 160;
inline constexpr unsigned long antonymTest = 180;
inline constexpr unsigned long about = 998;
}  // namespace HelpPanel
