#include "UserRecords.h"

#include <filesystem>

namespace UserRecords {

namespace {

void removeApplication(IProfile& profile, const char* user) {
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

void checkProfileFiles() {
  for (const char* file : {scoresFile, levelsFile, missedWordsFile}) {
    if (!std::filesystem::exists(file)) continue;
    IProfile profile(file);
    IProfile::Cursor applications(profile);
    for (applications.setToFirst(); applications.isValid(); applications.setToNext()) {
      const IString application = profile.applicationOrKeyAt(applications);
      IProfile::Cursor keys(profile, application);
      for (keys.setToFirst(); keys.isValid(); keys.setToNext()) {
        const IString key = profile.applicationOrKeyAt(keys);
        if (file == scoresFile && application == lastUser && key == lastUser) continue;
        static_cast<void>(profile.integerWithKey(key, application));
      }
    }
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

std::unique_ptr<IProfile> removeUserRecordsKeepingScores(const char* user) {
  removeApplication(levelsFile, user);
  removeApplication(missedWordsFile, user);
  auto scores = std::make_unique<IProfile>(scoresFile);
  removeApplication(*scores, user);
  return scores;
}

void removeUserRecords(const char* user) { removeUserRecordsKeepingScores(user); }

void resetUserRecords(const char* user, bool cheat, bool tabulate) {
  removeUserRecords(user);
  IProfile scores(scoresFile);
  createScoreEntries(scores, user, ScoreEntries::selectUser, cheat, tabulate);
}

}  // namespace UserRecords
