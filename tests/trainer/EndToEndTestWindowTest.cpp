// The antonym test of the installed program, used through the keyboard in a
// real X server: Test on range 0, answers chosen with Tab and Space on three
// pages, Finished, the results window, both closed, Exit; then the profile
// files are read back. And the same road with the word module taken out of
// the installed module folder: one notice, no test window, the menu usable.

#include "EndToEndSupport.h"

#include <cstdint>
#include <string>

#include "IDynamicLinkLibrary.h"
#include "IProfile.h"

using namespace e2e;

namespace {

// The answer key and question lines of range 0, from the word module built
// with the program (the one the install copies).
struct RangeZeroTest {
  std::uint32_t key[15] = {};
  std::string questions[15];
};
RangeZeroTest rangeZeroTest() {
  RangeZeroTest test;
  IDynamicLinkLibrary module("LEXOMAT1");
  module.procAddressAs<void (*)(std::uint32_t, std::uint32_t*)>(1)(0, test.key);
  auto item = module.procAddressAs<void (*)(std::uint32_t, std::uint32_t, char*)>(3);
  for (std::uint32_t q = 0; q < 15; ++q) {
    char buffer[300] = {};
    item(0, q, buffer);
    test.questions[q] = buffer;
  }
  return test;
}

QStringList repeated(const QString& key, std::uint32_t times) {
  QStringList keys;
  for (std::uint32_t i = 0; i < times; ++i) keys << key;
  return keys;
}

// The visible windows whose title matches, now.
QStringList windowsNamed(const QString& titlePattern, const QProcessEnvironment& env) {
  QProcess search;
  search.setProcessEnvironment(env);
  search.start("xdotool", {"search", "--onlyvisible", "--name", titlePattern});
  search.waitForFinished(5000);
  QStringList windows = QString::fromLocal8Bit(search.readAllStandardOutput()).split('\n');
  windows.removeAll(QString());
  return windows;
}

// Whether a visible window of that id is still there after up to ten seconds.
bool windowStays(const QString& window, const QProcessEnvironment& env) {
  for (int i = 0; i < 100; ++i) {
    if (!windowsNamed(".", env).contains(window)) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

// The program started with /UAlice in an empty data folder, past its intro
// window: the main window's id.
class InstalledTrainer {
public:
  explicit InstalledTrainer(bool withoutWordModule = false) {
    EXPECT_FALSE(QStandardPaths::findExecutable("Xvfb").isEmpty()) << "Xvfb is not installed";
    EXPECT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool is not installed";
    EXPECT_TRUE(scratch_.isValid());
    data_ = scratch_.filePath("data");
    QDir().mkpath(data_);
    const QString program = installProgram(scratch_, QProcessEnvironment::systemEnvironment());
    if (withoutWordModule) {
      const fs::path module =
          fs::path(scratch_.filePath("prefix").toStdString()) / "lib" / "lexomire" / "LEXOMAT1.so";
      EXPECT_TRUE(fs::remove(module)) << module;
    }
    EXPECT_TRUE(server_.isRunning()) << "no X server could be started";
    env_ = displayEnvironment(server_);
    trainer_.setProcessEnvironment(env_);
    trainer_.setWorkingDirectory(data_);
    trainer_.start(program, {"/UAlice"});
    EXPECT_TRUE(trainer_.waitForStarted(10000));
    const QString pid = QString::number(trainer_.processId());
    const QString first = run("xdotool", {"search", "--sync", "--onlyvisible", "--pid", pid}, env_)
                              .split('\n')
                              .first();
    typeInto(first, {"Return"}, env_);
    main_ = waitForWindow("^Lexomire$", env_);
    EXPECT_FALSE(main_.isEmpty()) << "the main window did not appear";
  }
  ~InstalledTrainer() {
    if (trainer_.state() != QProcess::NotRunning) {
      trainer_.kill();
      trainer_.waitForFinished(5000);
    }
  }

  const QProcessEnvironment& env() const { return env_; }
  const QString& main() const { return main_; }
  const QString& data() const { return data_; }

  // The window that opened with that title (not the main window).
  QString waitFor(const QString& title) { return waitForWindow(title, env_, {main_}); }

  // Exit, answered with Enter; the program's exit code, -1 when it hung.
  int exitThroughTheKeyboard() {
    typeInto(main_, {"alt+e"}, env_);
    const QString question = waitForWindow("^Lexomire$", env_, {main_});
    EXPECT_FALSE(question.isEmpty()) << "the Exit question did not appear";
    if (!question.isEmpty()) typeInto(question, {"Return"}, env_);
    if (!trainer_.waitForFinished(20000)) return -1;
    return trainer_.exitStatus() == QProcess::NormalExit ? trainer_.exitCode() : -1;
  }
  std::string standardError() { return trainer_.readAllStandardError().toStdString(); }

private:
  QTemporaryDir scratch_;
  QString data_;
  XServer server_;
  QProcessEnvironment env_;
  QProcess trainer_;
  QString main_;
};

}  // namespace

TEST(EndToEndTest, AntonymTestThroughTheKeyboardIsRecordedInTheProfiles) {
  const RangeZeroTest module = rangeZeroTest();
  ASSERT_EQ(module.questions[0], "1. abolish");
  ASSERT_EQ(module.key[0], 1u);
  InstalledTrainer trainer;
  ASSERT_FALSE(trainer.main().isEmpty());

  // The cursor is on range 0 at the first start: Test.
  typeInto(trainer.main(), {"alt+t"}, trainer.env());
  const QString test = trainer.waitFor("^Vocabulary Antonym Test$");
  ASSERT_FALSE(test.isEmpty()) << "the test window did not appear; the program said: "
                               << trainer.standardError() << "; windows: "
                               << windowsNamed(".", trainer.env()).join(' ').toStdString();
  ASSERT_FALSE(waitForWindow("^Help for vocabulary program", trainer.env()).isEmpty())
      << "the test's help did not open";

  // In the test the tabs have the focus. Page "1": (C), wrong for abolish.
  // Back to the tabs, Right: page "2", its right answer. Page "3": a wrong
  // one. Then Finished by its mnemonic.
  const std::uint32_t wrong3 = (module.key[2] + 1) % 5;
  QStringList keys = repeated("Tab", 3) << "space";
  keys << repeated("shift+Tab", 3) << "Right";
  keys << repeated("Tab", 1 + module.key[1]) << "space";
  keys << repeated("shift+Tab", 1 + module.key[1]) << "Right";
  keys << repeated("Tab", 1 + wrong3) << "space";
  keys << "alt+f";
  typeInto(test, keys, trainer.env());

  const QString results = trainer.waitFor("^Vocabulary User Results$");
  ASSERT_FALSE(results.isEmpty()) << "the results window did not appear";
  typeInto(results, {"alt+q"}, trainer.env());
  EXPECT_FALSE(windowStays(results, trainer.env())) << "Quit left the results window open";
  typeInto(test, {"alt+q"}, trainer.env());
  EXPECT_FALSE(windowStays(test, trainer.env())) << "Quit left the test window open";

  EXPECT_EQ(trainer.exitThroughTheKeyboard(), 0) << trainer.standardError();

  const InFolder inData(trainer.data());
  IProfile scores("LEXOMSCO.INI");
  EXPECT_EQ(scores.integerWithKey("Tests", "Alice"), 1);
  EXPECT_EQ(scores.integerWithKey("Correct", "Alice"), 1);
  EXPECT_EQ(scores.integerWithKey("Answered", "Alice"), 3);
  EXPECT_EQ(scores.integerWithKey("Cheat", "Alice"), 0);
  EXPECT_EQ(scores.integerWithKey("Tabulate", "Alice"), 1);
  EXPECT_EQ(scores.integerWithKey("LastRange", "Alice"), 4896);
  IProfile levels("LEXOMLVL.INI");
  EXPECT_EQ(levels.integerWithKey("4896", "Alice"), 2);
  IProfile missed("LEXOMMST.INI");
  const std::string word3 = module.questions[2].substr(module.questions[2].find(". ") + 2);
  std::vector<std::string> words;
  IProfile::Cursor cursor(missed, "Alice");
  for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext()) {
    words.push_back(missed.applicationOrKeyAt(cursor).str());
  }
  EXPECT_EQ(words, (std::vector<std::string>{"abolish", word3}));
  EXPECT_EQ(missed.integerWithKey("abolish", "Alice"), 1);
  EXPECT_EQ(missed.integerWithKey(word3.c_str(), "Alice"), 1);
}

TEST(EndToEndTest, WithoutItsWordModuleTheTestIsANoticeAndTheMenuStaysUsable) {
  InstalledTrainer trainer(/*withoutWordModule=*/true);
  ASSERT_FALSE(trainer.main().isEmpty());
  // Twice: the first notice gave the menu and the focus back.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    typeInto(trainer.main(), {"alt+t"}, trainer.env());
    const QString notice = trainer.waitFor("^Lexomire$");
    ASSERT_FALSE(notice.isEmpty()) << "no notice";
    typeInto(notice, {"Return"}, trainer.env());
    EXPECT_FALSE(windowStays(notice, trainer.env()));
    EXPECT_TRUE(windowsNamed("^Vocabulary Antonym Test$", trainer.env()).isEmpty())
        << "a test window was left behind";
  }
  EXPECT_EQ(trainer.exitThroughTheKeyboard(), 0);
  const std::string errors = trainer.standardError();
  EXPECT_NE(errors.find("LEXOMAT1"), std::string::npos) << errors;

  const InFolder inData(trainer.data());
  EXPECT_FALSE(fs::exists("LEXOMMST.INI"));
  IProfile levels("LEXOMLVL.INI");
  EXPECT_EQ(levels.numberOfApplications(), 0u);
}
