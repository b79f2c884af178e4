/*
 * Checks the functions that read, create, list, remove and reset a user's entries in the scores,
 * levels and missed words profiles. A user is one application in such a file, and its records are
 * integer keys under that name. The tests first write records through the fixture's helpers, then
 * call the functions and read the files back, comparing key order as well as values. Two tests
 * also compare or patch the raw bytes of the scores file, where reading it through a profile would
 * not show enough.
 */
#include <utility>
#include <vector>

#include "ProfileFiles.h"
#include "UserRecords.h"

namespace {

using namespace UserRecords;
using Entries = std::vector<std::pair<std::string, long>>;

// Each helper opens its own IProfile and destroys it on return, so a test holds no file open when
// the function it checks opens the same one.
class UserRecordsTest : public InTemporaryDirectory {
protected:
  static void write(const char* file, const char* user, const Entries& entries) {
    IProfile profile(file);
    for (const auto& [key, value] : entries) profile.addOrReplaceElementWithKey(key.c_str(), value, user);
  }
  // The user's keys and values in the file's order.
  static Entries entriesOf(const char* file, const char* user) {
    IProfile profile(file);
    Entries entries;
    // A cursor made with an application name walks that application's keys. An absent user leaves
    // the cursor invalid at once, and the result is empty.
    IProfile::Cursor cursor(profile, user);
    for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext()) {
      const IString key = profile.applicationOrKeyAt(cursor);
      entries.emplace_back(key.str(), profile.integerWithKey(key, user));
    }
    return entries;
  }
  // Ann and Bob with records in all three files.
  static void twoUsers() {
    for (const char* user : {"Ann", "Bob"}) {
      write(scoresFile, user, {{testsKey, 2}, {correctKey, 20}});
      write(levelsFile, user, {{"4896", 1}, {"4948", 2}});
      write(missedWordsFile, user, {{"abase", 3}});
    }
  }
};

TEST_F(UserRecordsTest, ReadIntegerGivesTheDefaultForAnAbsentKeyOrApplication) {
  write(scoresFile, "Ann", {{lastRangeKey, 4900}});
  IProfile scores(scoresFile);
  EXPECT_EQ(readInteger(scores, lastRangeKey, "Ann", firstRangeId), 4900);
  EXPECT_EQ(readInteger(scores, testsKey, "Ann", 0), 0);
  // Application names are matched with case: the stored 4900 belongs to "Ann", so "ann" gets the
  // default.
  EXPECT_EQ(readInteger(scores, lastRangeKey, "ann", firstRangeId), firstRangeId);
  scores.setDefaultApplicationName("Ann");
  // A null application name means the profile's default application, so 4900 is found again, while
  // the absent cheat key still gives the passed default, 1.
  EXPECT_EQ(readInteger(scores, lastRangeKey, nullptr, firstRangeId), 4900);
  EXPECT_EQ(readInteger(scores, cheatKey, nullptr, 1), 1);
}

TEST_F(UserRecordsTest, ListsTheScoresFilesApplicationsButLastUser) {
  EXPECT_TRUE(listUsers().empty());  // also without any file
  for (const char* user : {"User1", "Last User", "user1", "User1 ", ""})
    write(scoresFile, user, {{cheatKey, 0}});
  IProfile(scoresFile).addOrReplaceElementWithKey(lastUser, IString("User1"), lastUser);
  write(scoresFile, "Last User ", {{cheatKey, 0}});
  write(levelsFile, "OnlyLevels", {{"4896", 1}});
  write(missedWordsFile, "OnlyMissed", {{"abase", 1}});
  // The list keeps the file's order and exact names: a different case, a trailing space and even
  // the empty name are users of their own. Only the exact name "Last User" is left out, so "Last
  // User " stays. The users with levels or missed words alone are absent because only the scores
  // file is read.
  EXPECT_EQ(listUsers(), (std::vector<IString>{"User1", "user1", "User1 ", "", "Last User "}));
}

// Another tool may leave an application record without keys in the scores
// file: an application without keys does not exist, so it is no user.
TEST_F(UserRecordsTest, AnApplicationWithoutKeysIsNoUser) {
  write(scoresFile, "Ghost", {{testsKey, 1}});
  write(scoresFile, "Ann", {{testsKey, 2}});
  std::string bytes = readBytes(scoresFile);
  // The patch below works at a fixed offset, so this first makes sure that Ghost, written first
  // for that reason, lies where the patch expects it.
  ASSERT_EQ(bytes.substr(40, 6), std::string("Ghost\0", 6));
  put32(bytes, 24, 0);  // Ghost's record loses its key
  replaceFile(scoresFile, bytes);
  EXPECT_EQ(listUsers(), (std::vector<IString>{"Ann"}));
}

TEST_F(UserRecordsTest, CreatesTheScoreEntriesOfEachOccasionInOrder) {
  const std::vector<std::pair<ScoreEntries, Entries>> cases = {
      {ScoreEntries::startUp, {{testsKey, 0}, {correctKey, 0}, {answeredKey, 0}, {cheatKey, 1}, {tabulateKey, 0}}},
      {ScoreEntries::selectUser,
       {{testsKey, 0}, {correctKey, 0}, {answeredKey, 0}, {lastRangeKey, 4896}, {cheatKey, 1}, {tabulateKey, 0}}},
      {ScoreEntries::deleteUser, {{testsKey, 0}, {correctKey, 0}, {answeredKey, 0}, {lastRangeKey, 4896}}},
  };
  for (const auto& [entries, expected] : cases) {
    // The name is built from the enumerator's number, which gives each case an application of its
    // own, with no keys from an earlier case.
    const std::string user = "user" + std::to_string(int(entries));
    {
      // The inner scope destroys this profile before entriesOf opens the file again.
      IProfile scores(scoresFile);
      createScoreEntries(scores, user.c_str(), entries, true, false);
    }
    EXPECT_EQ(entriesOf(scoresFile, user.c_str()), expected);
  }
  IProfile scores(scoresFile);
  // The flags are the other way round from the cases above: there true and false gave Cheat 1 and
  // Tabulate 0, here false and true give 0 and 1.
  createScoreEntries(scores, "states", ScoreEntries::startUp, false, true);
  EXPECT_EQ(scores.integerWithKey(cheatKey, "states"), 0);
  EXPECT_EQ(scores.integerWithKey(tabulateKey, "states"), 1);
}

TEST_F(UserRecordsTest, RemovingAUserLeavesEveryoneElse) {
  twoUsers();
  write(levelsFile, "Ghost", {{"4900", 1}});
  write(missedWordsFile, "Ghost", {{"adage", 1}});

  removeUserRecords("Ann");
  removeUserRecords("Ghost");  // records only outside the scores file
  for (const char* file : {scoresFile, levelsFile, missedWordsFile}) {
    IProfile profile(file);
    // Levels and missed words held Ann, Bob and Ghost, scores only Ann and Bob; one application
    // left means that nobody but Bob survived.
    EXPECT_EQ(profile.numberOfApplications(), 1u) << file;
    EXPECT_TRUE(profile.containsApplication("Bob")) << file;
  }
  EXPECT_EQ(entriesOf(levelsFile, "Bob"), (Entries{{"4896", 1}, {"4948", 2}}));

  // A name compared exactly, without records of its own, changes nothing.
  const std::string scores = readBytes(scoresFile);
  for (const char* other : {"bob", "Bob ", "Ann"}) removeUserRecords(other);
  EXPECT_EQ(readBytes(scoresFile), scores);
  EXPECT_EQ(entriesOf(missedWordsFile, "Bob"), (Entries{{"abase", 3}}));
}

TEST_F(UserRecordsTest, RemovingCanKeepTheScoresFileOpen) {
  twoUsers();
  // The returned profile is the scores file, still open after the removal, so that the caller can
  // go on writing to it.
  std::unique_ptr<IProfile> scores = removeUserRecordsKeepingScores("Bob");
  EXPECT_FALSE(scores->containsApplication("Bob"));
  EXPECT_FALSE(IProfile(levelsFile).containsApplication("Bob"));
  EXPECT_FALSE(IProfile(missedWordsFile).containsApplication("Bob"));
  createScoreEntries(*scores, defaultUser, ScoreEntries::deleteUser, false, true);
  // The profile is released before listUsers reads the file by name.
  scores.reset();
  EXPECT_EQ(listUsers(), (std::vector<IString>{"Ann", "User1"}));
}

TEST_F(UserRecordsTest, ResetLeavesSixScoreKeysAndNothingElse) {
  twoUsers();
  const Entries fresh = {{testsKey, 0}, {correctKey, 0}, {answeredKey, 0},
                         {lastRangeKey, 4896}, {cheatKey, 0}, {tabulateKey, 1}};
  resetUserRecords("Ann", false, true);
  EXPECT_EQ(entriesOf(scoresFile, "Ann"), fresh);
  EXPECT_FALSE(IProfile(levelsFile).containsApplication("Ann"));
  EXPECT_FALSE(IProfile(missedWordsFile).containsApplication("Ann"));
  EXPECT_EQ(entriesOf(scoresFile, "Bob"), (Entries{{testsKey, 2}, {correctKey, 20}}));

  resetUserRecords("Nobody", false, true);  // a name without records becomes a user
  EXPECT_EQ(entriesOf(scoresFile, "Nobody"), fresh);
  // Ann now comes after Bob, although she was written first: a reset removes her application and
  // adds it anew at the end.
  EXPECT_EQ(listUsers(), (std::vector<IString>{"Bob", "Ann", "Nobody"}));
}

}  // namespace
