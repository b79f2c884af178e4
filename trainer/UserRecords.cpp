/*
 * Treats a user's data as one application in each of three profile files, and checks, lists,
 * creates and removes those applications. The list of users comes from the scores file alone, so
 * an application there is what makes a user exist. Removal therefore ends with that file, and a
 * reset writes the new entries into it afterwards.
 */
#include "UserRecords.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace UserRecords {

namespace {

void removeApplication(IProfile& profile, const char* user) {
  // The test makes removing an absent user a no-op, so callers need not know which files hold the
  // name.
  if (profile.containsApplication(user)) profile.deleteElementWithApplication(user);
}

void removeApplication(const char* fileName, const char* user) {
  IProfile profile(fileName);
  removeApplication(profile, user);
}

}  // namespace

long readInteger(const IProfile& profile, const char* key, const char* application, long defaultValue) {
  return profile.containsKeyName(key, application) ? profile.integerWithKey(key, application) : defaultValue;
}

void addMiss(IProfile& missedWords, const char* word, const char* user) {
  long count = 1;
  // The stored count is read only when both application and key exist; otherwise 1 stands. A
  // stored 2 becomes 3.
  if (missedWords.containsApplication(user) && missedWords.containsKeyName(word, user)) {
    count = missedWords.integerWithKey(word, user) + 1;
  }
  missedWords.addOrReplaceElementWithKey(word, count, user);
}

namespace {

bool isScoreKey(std::string_view key) {
  for (const char* scoreKey : {testsKey, correctKey, answeredKey, lastRangeKey, cheatKey, tabulateKey})
    if (key == scoreKey) return true;
  return false;
}

// A range's level key: the range id in decimal, as the levels are read.
bool isLevelKey(std::string_view key) {
  if (key.size() != 4 || key.find_first_not_of("0123456789") != std::string_view::npos) return false;
  // The tests above leave exactly four digits, so std::stol cannot throw here. "4900" passes,
  // "4949" is out of range, and "04900" already failed on its length.
  const long id = std::stol(std::string(key));
  return id >= long(RangeId::first) && id <= long(RangeId::last);
}

}  // namespace

void checkProfileFiles() {
  for (const char* file : {scoresFile, levelsFile, missedWordsFile}) {
    struct stat info;
    // lstat examines a link itself, so a dangling link does not count as missing. It goes on to
    // IProfile, as does any error other than ENOENT.
    if (::lstat(file, &info) != 0 && errno == ENOENT) continue;  // created when first needed
    IProfile profile(file);
    const auto readAsInteger = [file](std::string_view key) {
      // Comparing pointers is enough, because the loop takes its values from these same arrays.
      if (file == scoresFile) return isScoreKey(key);
      if (file == levelsFile) return isLevelKey(key);
      return true;  // every key of the missed-words file is a word with its count
    };
    profile.forEachElement([&](std::string_view application, std::string_view key, std::string_view value) {
      // Reading it as the program does gives the message that names it.
      if (value.size() != 4 && readAsInteger(key))
        static_cast<void>(profile.integerWithKey(std::string(key).c_str(), std::string(application).c_str()));
    });
  }
}

std::vector<IString> listUsers() {
  IProfile scores(scoresFile);
  std::vector<IString> users;
  IProfile::Cursor cursor(scores);
  for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext()) {
    IString name = scores.applicationOrKeyAt(cursor);
    if (name != lastUser) users.push_back(std::move(name));
  }
  return users;
}

void createScoreEntries(IProfile& scores, const char* user, ScoreEntries entries, bool cheat, bool tabulate) {
  scores.addOrReplaceElementWithKey(testsKey, 0L, user);
  scores.addOrReplaceElementWithKey(correctKey, 0L, user);
  scores.addOrReplaceElementWithKey(answeredKey, 0L, user);
  if (entries != ScoreEntries::startUp) scores.addOrReplaceElementWithKey(lastRangeKey, firstRangeId, user);
  if (entries != ScoreEntries::deleteUser) {
    scores.addOrReplaceElementWithKey(cheatKey, cheat ? 1L : 0L, user);
    scores.addOrReplaceElementWithKey(tabulateKey, tabulate ? 1L : 0L, user);
  }
}

// The scores file comes last: if an earlier step throws, the user is still listed and the deletion
// can be repeated.
std::unique_ptr<IProfile> removeUserRecordsKeepingScores(const char* user) {
  removeApplication(levelsFile, user);
  removeApplication(missedWordsFile, user);
  auto scores = std::make_unique<IProfile>(scoresFile);
  removeApplication(*scores, user);
  return scores;
}

// The returned pointer is dropped at once, which closes the scores file before resetUserRecords
// opens it again.
void removeUserRecords(const char* user) { removeUserRecordsKeepingScores(user); }

void resetUserRecords(const char* user, bool cheat, bool tabulate) {
  removeUserRecords(user);
  IProfile scores(scoresFile);
  createScoreEntries(scores, user, ScoreEntries::selectUser, cheat, tabulate);
}

}  // namespace UserRecords
