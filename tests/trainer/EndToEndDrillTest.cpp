// The drill of the installed program, used through the keyboard in a real X
// server: started with /UAlice in an empty folder, Continue with Enter, Guess
// Word on the first range through the menu's mnemonics, a wrong answer and
// Enter, Incorrect, Quit, then Exit answered with Enter; the profile files
// read back hold the missed word and level 0.

#include "EndToEndSupport.h"

#include "IProfile.h"

using namespace e2e;

TEST(EndToEndDrill, AWrongAnswerGradedIncorrectIsCountedAndSetsTheLevelToZero) {
  ASSERT_NO_FATAL_FAILURE(requireTools({"Xvfb", "xdotool"}));

  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString data = scratch.filePath("data");
  ASSERT_TRUE(QDir().mkpath(data));
  const QString program = installProgram(scratch, QProcessEnvironment::systemEnvironment());
  ASSERT_TRUE(fs::exists(program.toStdString()));

  XServer server;
  ASSERT_TRUE(server.isRunning()) << "no X server could be started";
  const QProcessEnvironment env = displayEnvironment(server);

  QProcess trainer;
  const QString pid = startProgram(trainer, program, data, {"/UAlice"}, env);
  ASSERT_FALSE(pid.isEmpty());

  // The intro window, untitled, with the focus on Continue.
  const QString intro = run("xdotool", {"search", "--sync", "--onlyvisible", "--pid", pid}, env)
                            .split('\n')
                            .first();
  typeInto(intro, {"Return"}, env);

  // The main window, its cursor on the first range: Drill, Guess Word.
  const QString main = waitForWindow("^Lexomire$", env);
  ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
  typeInto(main, {"alt+d", "w"}, env);

  // The drill: a wrong answer, Enter shows the right one and moves the
  // focus to Incorrect, which Enter presses; then Quit.
  const QString drill = waitForWindow("^abase - adage$", env);
  ASSERT_FALSE(drill.isEmpty()) << "the drill window did not appear";
  typeInto(drill, {"w", "r", "o", "n", "g", "Return"}, env);
  typeInto(drill, {"Return"}, env);
  typeInto(drill, {"alt+q"}, env);
  bool drillShown = true;
  for (int i = 0; i < 100 && drillShown; ++i) {
    QProcess search;
    search.setProcessEnvironment(env);
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^abase - adage$"});
    search.waitForFinished(5000);
    drillShown = !search.readAllStandardOutput().trimmed().isEmpty();
    if (drillShown) std::this_thread::sleep_for(100ms);
  }
  ASSERT_FALSE(drillShown) << "Quit did not close the drill";

  // Exit, and Enter in its question.
  typeInto(main, {"alt+e"}, env);
  const QString question = waitForWindow("^Lexomire$", env, {main});
  ASSERT_FALSE(question.isEmpty()) << "the Exit question did not appear";
  typeInto(question, {"Return"}, env);

  ASSERT_TRUE(trainer.waitForFinished(20000)) << "the program did not end";
  EXPECT_EQ(trainer.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(trainer.exitCode(), 0) << trainer.readAllStandardError().toStdString();

  const InFolder inData(data);
  IProfile missed("LEXOMMST.INI");
  IProfile::Cursor keys(missed, "Alice");
  std::vector<std::string> missedWords;
  for (keys.setToFirst(); keys.isValid(); keys.setToNext()) {
    missedWords.push_back(missed.applicationOrKeyAt(keys).str());
  }
  ASSERT_EQ(missedWords.size(), 1u) << "one word was graded Incorrect";
  EXPECT_NE(missedWords[0], "wrong");
  EXPECT_EQ(missed.integerWithKey(missedWords[0].c_str(), "Alice"), 1);
  IProfile levels("LEXOMLVL.INI");
  EXPECT_EQ(levels.numberOfKeys("Alice"), 1u);
  EXPECT_EQ(levels.integerWithKey("4896", "Alice"), 0);
}
