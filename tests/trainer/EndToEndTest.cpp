// The built program, installed to a fresh prefix, used through the keyboard
// in a real X server: started with /UAlice in an empty folder, Continue and
// Exit answered with Enter; then its three profile files are read back.

#include "EndToEndSupport.h"

#include "IProfile.h"

using namespace e2e;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Takes the shortest session, from start to Exit with no drill or test between, so the profile
// files hold just what starting and leaving write. The program is driven from outside through
// window ids and key presses, and its files are read back after the process has ended.
TEST(EndToEnd, InstalledProgramStartsContinuesAndExitsThroughTheKeyboard) {
  ASSERT_NO_FATAL_FAILURE(requireTools({"Xvfb", "xdotool"}));

  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString prefix = scratch.filePath("prefix");
  const QString data = scratch.filePath("data");
  ASSERT_TRUE(QDir().mkpath(data));

  const QString program = installProgram(scratch, QProcessEnvironment::systemEnvironment());
  ASSERT_TRUE(fs::exists(program.toStdString()));
  // A missing file here fails the test without stopping it, so one run reports every file the
  // install left out.
  for (const char* file : {"LEXOMAT1.so", "LEXOMAT2.so", "LEXTEST.HLP", "LEXOM01.HLP", "LEXOM03.HLP",
                           "LEXOM04.HLP", "LEXOM09.HLP", "LEXOM10.HLP", "LEXOM53.HLP"}) {
    EXPECT_TRUE(fs::exists((prefix + "/lib/lexomire/" + file).toStdString())) << file;
  }

  // Declared before the trainer process, so it is destroyed after it: on an early return the
  // program is killed while its display still exists.
  XServer server;
  ASSERT_TRUE(server.isRunning()) << "no X server could be started";
  const QProcessEnvironment env = displayEnvironment(server);

  QProcess trainer;
  const QString pid = startProgram(trainer, program, data, {"/UAlice"}, env);
  ASSERT_FALSE(pid.isEmpty());

  // The intro window, with the focus on Continue.
  const QString intro = run("xdotool", {"search", "--sync", "--onlyvisible", "--pid", pid}, env)
                            .split('\n').first();
  // With --sync the command returns once the window has the focus; without it Return could reach
  // another window.
  run("xdotool", {"windowfocus", "--sync", intro}, env);
  run("xdotool", {"key", "--clearmodifiers", "Return"}, env);

  // The main window, titled "Lexomire": Exit, then Enter in its question.
  const QString main = run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Lexomire$"}, env)
                           .split('\n').first();
  run("xdotool", {"windowfocus", "--sync", main}, env);
  run("xdotool", {"key", "--clearmodifiers", "alt+e"}, env);
  QString question;
  // The question bears the same title as the main window, so only its id tells them apart. A
  // search with --sync would return at once with the main window, hence the polling: up to 100
  // tries, 100 ms apart.
  for (int i = 0; i < 100 && question.isEmpty(); ++i) {
    const QStringList windows =
        run("xdotool", {"search", "--onlyvisible", "--name", "^Lexomire$"}, env).split('\n');
    for (const QString& window : windows) {
      if (!window.isEmpty() && window != main) question = window;
    }
    if (question.isEmpty()) std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(question.isEmpty()) << "the Exit question did not appear";
  run("xdotool", {"windowfocus", "--sync", question}, env);
  run("xdotool", {"key", "--clearmodifiers", "Return"}, env);

  ASSERT_TRUE(trainer.waitForFinished(20000)) << "the program did not end";
  EXPECT_EQ(trainer.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(trainer.exitCode(), 0) << trainer.readAllStandardError().toStdString();

  // The profile names below are relative, so the data folder must be current. This object is
  // destroyed before the scratch folder, which restores the old directory before the folder is
  // removed.
  const InFolder inData(data);
  IProfile scores("LEXOMSCO.INI");
  IProfile::Cursor keys(scores, "Alice");
  std::vector<std::string> keyNames;
  for (keys.setToFirst(); keys.isValid(); keys.setToNext()) {
    keyNames.push_back(scores.applicationOrKeyAt(keys).str());
  }
  // Comparing whole vectors checks the order of the keys too, and a surplus key fails.
  EXPECT_EQ(keyNames, (std::vector<std::string>{"Tests", "Correct", "Answered", "Cheat", "Tabulate",
                                                "LastRange"}));
  EXPECT_EQ(scores.integerWithKey("Tests", "Alice"), 0);
  EXPECT_EQ(scores.integerWithKey("Correct", "Alice"), 0);
  EXPECT_EQ(scores.integerWithKey("Answered", "Alice"), 0);
  EXPECT_EQ(scores.integerWithKey("Cheat", "Alice"), 0);
  EXPECT_EQ(scores.integerWithKey("Tabulate", "Alice"), 1);
  EXPECT_EQ(scores.integerWithKey("LastRange", "Alice"), 4896);
  EXPECT_EQ(scores.elementWithKey("Last User", "Last User"), IString("Alice"));
  // The two are "Alice" and "Last User".
  EXPECT_EQ(scores.numberOfApplications(), 2u);

  // Checked before the IProfile below is constructed, so the file found is the program's own; it
  // exists but holds no levels, as nothing was graded.
  ASSERT_TRUE(fs::exists("LEXOMLVL.INI"));
  IProfile levels("LEXOMLVL.INI");
  EXPECT_EQ(levels.numberOfApplications(), 0u);
  EXPECT_FALSE(fs::exists("LEXOMMST.INI")) << "nothing opens the missed words on this road";
}
