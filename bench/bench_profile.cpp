// The trainer's most frequent profile operation: open a profile, increment one
// integer (key test, read, write), close it; on a profile of 4,000 keys
// (50 users of 80 keys each). The same work on the same content through
// QSettings in INI format (construct, read, set, sync, destroy) stands beside
// it. Both run in a temporary directory of their own.
//
// Cold: before each increment the file's modification time is moved on, as
// another program's write would, so both sides read and parse the file again.
// Warm: nothing else touches the file; the store keeps its parse while another
// opening of the file exists (here one held for the whole run), QSettings
// keeps its own object.

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include <QSettings>
#include <QString>

#include <benchmark/benchmark.h>

#include "IProfile.h"
#include "ProfileBenchFiles.h"

namespace {

constexpr int applications = 50;
constexpr int keysPerApplication = 80;

std::string applicationName(int i) { return "User" + std::to_string(i); }
std::string keyName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "word%04d", i);
  return name;
}

const std::string targetApplication = applicationName(applications / 2);
const std::string targetKey = keyName(keysPerApplication / 2);

void writeProfile(const char* fileName) {
  ProfileFileBuilder profile;
  for (int a = 0; a < applications; ++a) {
    profile.application(applicationName(a));
    for (int k = 0; k < keysPerApplication; ++k) profile.key(keyName(k), std::uint32_t(k));
  }
  profile.write(fileName);
}

void writeSettings(const QString& path) {
  QSettings settings(path, QSettings::IniFormat);
  for (int a = 0; a < applications; ++a)
    for (int k = 0; k < keysPerApplication; ++k)
      settings.setValue(QString::fromStdString(applicationName(a) + "/" + keyName(k)), k);
}

// As another program's write would: a modification time not seen before.
void moveModificationTime(const char* fileName, benchmark::State& state) {
  static time_t seconds = 1000000000;
  state.PauseTiming();
  const timespec times[2] = {{++seconds, 0}, {seconds, 0}};
  ::utimensat(AT_FDCWD, fileName, times, 0);
  state.ResumeTiming();
}

void profileIncrement() {
  IProfile profile("BENCH.INI");
  const char* key = targetKey.c_str();
  const char* application = targetApplication.c_str();
  const long value = profile.containsKeyName(key, application) ? profile.integerWithKey(key, application) : 0;
  profile.addOrReplaceElementWithKey(key, value + 1, application);
}

void BM_ProfileIncrementCold(benchmark::State& state) {
  BenchDirectory directory;
  writeProfile("BENCH.INI");
  if (IProfile("BENCH.INI").numberOfKeys(targetApplication.c_str()) != keysPerApplication) std::abort();
  for (auto _ : state) {
    moveModificationTime("BENCH.INI", state);
    profileIncrement();
  }
}
BENCHMARK(BM_ProfileIncrementCold)->Unit(benchmark::kMicrosecond);

void BM_ProfileIncrementWarm(benchmark::State& state) {
  BenchDirectory directory;
  writeProfile("BENCH.INI");
  const IProfile keeper("BENCH.INI");  // keeps the parse between the increments
  if (keeper.numberOfKeys(targetApplication.c_str()) != keysPerApplication) std::abort();
  for (auto _ : state) profileIncrement();
}
BENCHMARK(BM_ProfileIncrementWarm)->Unit(benchmark::kMicrosecond);

void settingsIncrement(QSettings& settings, const QString& key) {
  const int value = settings.contains(key) ? settings.value(key).toInt() : 0;
  settings.setValue(key, value + 1);
  settings.sync();
}

void BM_QSettingsIncrementCold(benchmark::State& state) {
  BenchDirectory directory;
  const QString path = QStringLiteral("BENCH.ini");
  writeSettings(path);
  const QString key = QString::fromStdString(targetApplication + "/" + targetKey);
  for (auto _ : state) {
    moveModificationTime("BENCH.ini", state);
    QSettings settings(path, QSettings::IniFormat);
    settingsIncrement(settings, key);
  }
}
BENCHMARK(BM_QSettingsIncrementCold)->Unit(benchmark::kMicrosecond);

void BM_QSettingsIncrementWarm(benchmark::State& state) {
  BenchDirectory directory;
  const QString path = QStringLiteral("BENCH.ini");
  writeSettings(path);
  const QString key = QString::fromStdString(targetApplication + "/" + targetKey);
  QSettings settings(path, QSettings::IniFormat);
  for (auto _ : state) settingsIncrement(settings, key);
}
BENCHMARK(BM_QSettingsIncrementWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
