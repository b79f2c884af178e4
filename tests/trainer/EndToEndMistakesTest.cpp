// The installed program in a real X server, the missed-words road: the test
// seeds "LEXOMMST.INI" with two missed words of Alice, starts the program
// with /UAlice, opens Mistakes through the keyboard, drags "abase" with the
// real mouse onto the drop image, answers the question with Enter, closes
// the program through the keyboard and reads the file back.

#include "EndToEndSupport.h"

#include "IProfile.h"

using namespace e2e;

namespace {

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

Geometry geometryOf(const QString& window, const QProcessEnvironment& env) {
  Geometry g;
  const QString shell = run("xdotool", {"getwindowgeometry", "--shell", window}, env);
  for (const QString& line : shell.split('\n')) {
    const QStringList pair = line.split('=');
    if (pair.size() != 2) continue;
    if (pair[0] == "X") g.x = pair[1].toInt();
    if (pair[0] == "Y") g.y = pair[1].toInt();
    if (pair[0] == "WIDTH") g.width = pair[1].toInt();
    if (pair[0] == "HEIGHT") g.height = pair[1].toInt();
  }
  return g;
}

void mouse(const QStringList& arguments, const QProcessEnvironment& env) {
  run("xdotool", arguments, env);
  std::this_thread::sleep_for(60ms);
}

}  // namespace

TEST(EndToEndMistakes, AMissedWordDraggedOntoTheDropImageLeavesTheFile) {
  ASSERT_NO_FATAL_FAILURE(requireTools({"Xvfb", "xdotool"}));

  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString data = scratch.filePath("data");
  ASSERT_TRUE(QDir().mkpath(data));
  const QString program = installProgram(scratch, QProcessEnvironment::systemEnvironment());
  ASSERT_TRUE(fs::exists(program.toStdString()));

  // The missed words, seeded through the store as a drill would leave them.
  {
    const InFolder inData(data);
    IProfile missed("LEXOMMST.INI");
    missed.addOrReplaceElementWithKey("abase", 2L, "Alice");
    missed.addOrReplaceElementWithKey("abbot", 1L, "Alice");
  }

  XServer server;
  ASSERT_TRUE(server.isRunning()) << "no X server could be started";
  const QProcessEnvironment env = displayEnvironment(server);

  QProcess trainer;
  const QString pid = startProgram(trainer, program, data, {"/UAlice"}, env);
  ASSERT_FALSE(pid.isEmpty());
  const EndsWithTest ending{trainer};

  const QString intro = waitForNewWindow(pid, {}, env);
  ASSERT_FALSE(intro.isEmpty()) << "the intro window did not appear";
  typeInto(intro, {"Return"}, env);
  const QString main = waitForWindow("^Lexomire$", env, {intro});
  ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";

  // Mistakes through the keyboard.
  typeInto(main, {"alt+m"}, env);
  const QString mistakes = waitForWindow("^Mistakes Window$", env);
  ASSERT_FALSE(mistakes.isEmpty()) << "the mistakes window did not appear";
  std::this_thread::sleep_for(300ms);

  // The list fills the left four fifths from the top left, "abase" its first
  // entry; the drop image stands at the top of the right fifth.
  const Geometry g = geometryOf(mistakes, env);
  ASSERT_GT(g.width, 500);
  const int fromX = g.x + 20, fromY = g.y + 9;
  const int toX = g.x + g.width * 9 / 10 - g.width / 20 + 2, toY = g.y + 35;
  mouse({"mousemove", "--sync", QString::number(fromX), QString::number(fromY)}, env);
  mouse({"mousedown", "1"}, env);
  for (int step = 1; step <= 10; ++step) {
    mouse({"mousemove", QString::number(fromX + (toX - fromX) * step / 10),
           QString::number(fromY + (toY - fromY) * step / 10)},
          env);
  }
  mouse({"mousemove", QString::number(toX), QString::number(toY + 2)}, env);
  mouse({"mouseup", "1"}, env);

  // The question, "delete this missed word?" with the word, owned by the
  // list and so without a title: Enter.
  const QString question = waitForNewWindow(pid, {intro, main, mistakes}, env);
  ASSERT_FALSE(question.isEmpty()) << "the drop asked nothing";
  typeInto(question, {"Return"}, env);
  std::this_thread::sleep_for(300ms);

  // Ok closes the window; Exit and Enter end the program.
  typeInto(mistakes, {"alt+o"}, env);
  for (int i = 0; i < 50 && windowsOf(pid, env).contains(mistakes); ++i)
    std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(windowsOf(pid, env).contains(mistakes)) << "Ok did not close the mistakes window";
  typeInto(main, {"alt+e"}, env);
  const QString exitQuestion = waitForWindow("^Lexomire$", env, {main});
  ASSERT_FALSE(exitQuestion.isEmpty()) << "the Exit question did not appear";
  typeInto(exitQuestion, {"Return"}, env);
  ASSERT_TRUE(trainer.waitForFinished(20000)) << "the program did not end";
  EXPECT_EQ(trainer.exitCode(), 0) << trainer.readAllStandardError().toStdString();

  const InFolder inData(data);
  {
    IProfile missed("LEXOMMST.INI");
    EXPECT_FALSE(missed.containsKeyName("abase", "Alice"))
        << "the dragged word is still in the file";
    ASSERT_TRUE(missed.containsKeyName("abbot", "Alice"));
    EXPECT_EQ(missed.integerWithKey("abbot", "Alice"), 1);
    EXPECT_EQ(missed.numberOfKeys("Alice"), 1u);
  }
}
