// The trainer's most frequent profile operation: open a profile, increment one
// integer (key test, read, write), close it; on a profile of 4,000 keys
// (50 users of 80 keys each). The same work on the same content through
// QSettings in INI format (construct, read, set, sync, destroy) stands beside
// it for comparison. Both run in a temporary directory of their own.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QSettings>
#include <QString>

#include <benchmark/benchmark.h>

#include "IProfile.h"

namespace {

constexpr int applications = 50;
constexpr int keysPerApplication = 80;

std::string applicationName(int i) { return "User" + std::to_string(i); }
std::string keyName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "word%04d", i);
  return name;
}

// Makes a fresh directory the working directory for the life of the object.
class BenchDirectory {
public:
  BenchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lexomire-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    directory_ = pattern;
    std::filesystem::current_path(directory_);
  }
  ~BenchDirectory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }

private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

const std::string targetApplication = applicationName(applications / 2);
const std::string targetKey = keyName(keysPerApplication / 2);

// Writes the content in the binary profile layout at once, as the store would
// after 4,000 writes of its own (each of which would be flushed to disk).
void writeProfile(const char* fileName) {
  std::string bytes(20, '\0');
  auto put = [&bytes](std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = char(value >> (8 * i) & 0xFF);
  };
  auto putName = [&](std::size_t field, const std::string& name) {
    put(field, std::uint32_t(name.size() + 1), 2);
    put(field + 2, std::uint32_t(name.size() + 1), 2);
    put(field + 4, std::uint32_t(bytes.size()), 4);
    bytes += name;
    bytes += '\0';
  };
  put(0, 0xFFFFFFFF, 4);
  put(4, 20, 4);
  for (int a = 0; a < applications; ++a) {
    const std::size_t record = bytes.size();
    bytes.resize(record + 20);
    putName(record + 12, applicationName(a));
    std::size_t link = record + 4;
    for (int k = 0; k < keysPerApplication; ++k) {
      const std::size_t keyRecord = bytes.size();
      put(link, std::uint32_t(keyRecord), 4);
      link = keyRecord;
      bytes.resize(keyRecord + 24);
      putName(keyRecord + 8, keyName(k));
      put(keyRecord + 16, 4, 2);
      put(keyRecord + 18, 4, 2);
      put(keyRecord + 20, std::uint32_t(bytes.size()), 4);
      bytes.resize(bytes.size() + 4);
      put(bytes.size() - 4, std::uint32_t(k), 4);
    }
    if (a + 1 < applications) put(record, std::uint32_t(bytes.size()), 4);
  }
  put(8, std::uint32_t(bytes.size()), 4);
  std::ofstream(fileName, std::ios::binary) << bytes;
}

void BM_ProfileIncrement(benchmark::State& state) {
  BenchDirectory directory;
  writeProfile("BENCH.INI");
  if (IProfile("BENCH.INI").numberOfKeys(targetApplication.c_str()) != keysPerApplication) std::abort();
  for (auto _ : state) {
    IProfile profile("BENCH.INI");
    const char* key = targetKey.c_str();
    const char* application = targetApplication.c_str();
    const long value = profile.containsKeyName(key, application) ? profile.integerWithKey(key, application) : 0;
    profile.addOrReplaceElementWithKey(key, value + 1, application);
  }
}
BENCHMARK(BM_ProfileIncrement)->Unit(benchmark::kMicrosecond);

void BM_QSettingsIncrement(benchmark::State& state) {
  BenchDirectory directory;
  const QString path = QStringLiteral("BENCH.ini");
  {
    QSettings settings(path, QSettings::IniFormat);
    for (int a = 0; a < applications; ++a)
      for (int k = 0; k < keysPerApplication; ++k)
        settings.setValue(QString::fromStdString(applicationName(a) + "/" + keyName(k)), k);
  }
  const QString key = QString::fromStdString(targetApplication + "/" + targetKey);
  for (auto _ : state) {
    QSettings settings(path, QSettings::IniFormat);
    const int value = settings.contains(key) ? settings.value(key).toInt() : 0;
    settings.setValue(key, value + 1);
    settings.sync();
  }
}
BENCHMARK(BM_QSettingsIncrement)->Unit(benchmark::kMicrosecond);

}  // namespace
