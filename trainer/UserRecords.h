#pragma once
// The three profile files of the trainer and the operations on a user's
// records as a whole. A user is an application of the scores file other than
// "Last User"; the same name is the user's application in the levels and
// missed-words files. Every function opens the files it needs and closes them
// again before it returns, unless it says otherwise.

#include <memory>
#include <vector>

#include "IProfile.h"
#include "IString.h"
#include "ResourceIds.h"

namespace UserRecords {

inline constexpr char scoresFile[] = "LEXOMSCO.INI";
inline constexpr char levelsFile[] = "LEXOMLVL.INI";
inline constexpr char missedWordsFile[] = "LEXOMMST.INI";

// In the scores file: the application and its one key naming the last user.
inline constexpr char lastUser[] = "Last User";
inline constexpr char testsKey[] = "Tests";
inline constexpr char correctKey[] = "Correct";
inline constexpr char answeredKey[] = "Answered";
inline constexpr char lastRangeKey[] = "LastRange";
inline constexpr char cheatKey[] = "Cheat";
inline constexpr char tabulateKey[] = "Tabulate";

inline constexpr char defaultUser[] = "User1";
// The id of the first range: the default of "LastRange".
inline constexpr long firstRangeId = RangeId::first;

// The stored integer when the application holds the key, else defaultValue.
// application nullptr stands for the profile's default application name.
long readInteger(const IProfile& profile, const char* key, const char* application, long defaultValue);

// Counts one more miss of the word in the user's application of the open
// missed-words file: 1 for a word not yet there.
void addMiss(IProfile& missedWords, const char* word, const char* user);

// Checks, in one pass over each of the three files that exist, every value
// that the program reads as an integer: the six score keys, the level keys
// "4896" to "4948" and every missed word's count. Other keys, such as a note
// another tool added, are left alone. A damaged or odd file, or such a value
// that is no 4-byte integer, raises the IProfileError that names the file (and
// the application and the key); nothing is written. Run before any window
// opens, so that bad data stops the start with a clear message instead of
// leaving a half set up window behind.
void checkProfileFiles();

// The users in the scores file's order.
std::vector<IString> listUsers();

// Which of the three sets of first score entries to write.
enum class ScoreEntries {
  startUp,     // Tests, Correct, Answered, Cheat, Tabulate
  selectUser,  // Tests, Correct, Answered, LastRange, Cheat, Tabulate
  deleteUser,  // Tests, Correct, Answered, LastRange
};
// Writes a new user's score entries, in the order above, into the open scores
// file; counters 0, LastRange the first range, Cheat and Tabulate the given
// check states. For a user without an application in the scores file.
void createScoreEntries(IProfile& scores, const char* user, ScoreEntries entries, bool cheat, bool tabulate);

// Deletes the user's application in the levels, the missed-words and the
// scores file, in this order, each only where present.
void removeUserRecords(const char* user);
// The same, but leaves the scores file open for the caller's further work.
std::unique_ptr<IProfile> removeUserRecordsKeepingScores(const char* user);

// Removes the user's records, then writes the six score entries of a new
// user (the selectUser set) whether or not the user had records before.
void resetUserRecords(const char* user, bool cheat, bool tabulate);

}  // namespace UserRecords
