// How the profile work grows with the number of learners, on the files the
// trainer writes (six score keys, 53 levels and 100 missed words a user):
// the start-up check, one increment of a missed word's count as the drill
// makes it, and the start of the program to its intro window, launched as a
// process. Beside them, whole-file writes of the missed-words file against a
// bare write, fsync, rename and folder fsync of the same bytes.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "IProfile.h"
#include "ProfileBenchFiles.h"
#include "UserRecords.h"

namespace {

constexpr const char* missedWords = UserRecords::missedWordsFile;

void BM_StartUpCheck(benchmark::State& state) {
  BenchDirectory directory;
  writeTrainerProfiles(int(state.range(0)));
  for (auto _ : state) UserRecords::checkProfileFiles();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartUpCheck)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oAuto);

// Resident memory in MB, from /proc/self/statm.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the parsed copies of the three files take while they are open, and
// what is left of them once they are closed (counters in MB).
void BM_ParsedCopyMemory(benchmark::State& state) {
  BenchDirectory directory;
  writeTrainerProfiles(int(state.range(0)));
  double held = 0;
  double left = 0;
  for (auto _ : state) {
    const double before = residentMegabytes();
    {
      const IProfile scores(UserRecords::scoresFile);
      const IProfile levels(UserRecords::levelsFile);
      const IProfile missed(missedWords);
      held = residentMegabytes() - before;
    }
    left = residentMegabytes() - before;
  }
  state.counters["held_MB"] = held;
  state.counters["left_MB"] = left;
  state.counters["files_MB"] = double(std::filesystem::file_size(UserRecords::scoresFile) +
                                      std::filesystem::file_size(UserRecords::levelsFile) +
                                      std::filesystem::file_size(missedWords)) /
                               (1024.0 * 1024.0);
}
BENCHMARK(BM_ParsedCopyMemory)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Open, key test, read, write, close, with no other opening of the file: the
// file is read and parsed, then written whole.
void BM_MissedWordIncrement(benchmark::State& state) {
  BenchDirectory directory;
  const int users = int(state.range(0));
  writeTrainerProfiles(users);
  const std::string user = benchUserName(users / 2);
  const std::string word = benchMissedWord(50);
  for (auto _ : state) {
    IProfile missed(missedWords);
    const long count = UserRecords::readInteger(missed, word.c_str(), user.c_str(), 0);
    missed.addOrReplaceElementWithKey(word.c_str(), count + 1, user.c_str());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MissedWordIncrement)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oAuto);

// The probe beside this binary does what the program's main does up to the
// intro window on show, then ends.
std::string probePath() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lexomire_start_probe").string();
}

void BM_StartToIntroWindow(benchmark::State& state) {
  BenchDirectory directory;
  writeTrainerProfiles(int(state.range(0)));
  const std::string probe = probePath();
  for (auto _ : state) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 2);  // the offscreen platform's notes
      ::execl(probe.c_str(), probe.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the probe failed");
  }
}
BENCHMARK(BM_StartToIntroWindow)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true)->UseRealTime();

// Whole-file writes on an open profile, whose parse is kept: a value of the
// same size (an increment), and one that changes the size of the first user
// (everything after it moves).
void BM_LargeWriteSameSize(benchmark::State& state) {
  BenchDirectory directory;
  writeTrainerProfiles(int(state.range(0)));
  IProfile missed(missedWords);
  const std::string user = benchUserName(0);
  long count = 0;
  for (auto _ : state) missed.addOrReplaceElementWithKey("missed000", ++count % 100, user.c_str());
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(std::filesystem::file_size(missedWords)));
}
BENCHMARK(BM_LargeWriteSameSize)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargeWriteOtherSize(benchmark::State& state) {
  BenchDirectory directory;
  writeTrainerProfiles(int(state.range(0)));
  IProfile missed(missedWords);
  const std::string user = benchUserName(0);
  bool longer = false;
  for (auto _ : state) {
    longer = !longer;
    missed.addOrReplaceElementWithKey("missed000", IString(longer ? "12345" : "1234"), user.c_str());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(std::filesystem::file_size(missedWords)));
}
BENCHMARK(BM_LargeWriteOtherSize)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same bytes to a new file, fsync, rename over, fsync the folder.
void BM_LargeWriteFloor(benchmark::State& state) {
  BenchDirectory directory;
  writeTrainerProfiles(int(state.range(0)));
  std::ifstream in(missedWords, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  for (auto _ : state) {
    const int fd = ::open(".floor.tmp", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(fd) != 0)
      state.SkipWithError("write failed");
    ::close(fd);
    if (::rename(".floor.tmp", missedWords) != 0) state.SkipWithError("rename failed");
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folder);
    ::close(folder);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_LargeWriteFloor)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
