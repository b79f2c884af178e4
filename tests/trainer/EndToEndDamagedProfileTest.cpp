// The installed program in a real X server, started on a damaged profile
// file: it shows a message that names the file and opens no other window,
// Enter in the message ends it with status 1, and the file is left byte for
// byte as it was, with no other profile file made beside it.

#include "EndToEndSupport.h"

#include <QFile>

#include "IProfile.h"

using namespace e2e;

namespace {

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

TEST(EndToEndDamagedProfile, TheMessageNamesTheFileAndTheProgramEndsWithStatusOne) {
  ASSERT_NO_FATAL_FAILURE(requireTools({"Xvfb", "xdotool"}));

  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString program = installProgram(scratch, QProcessEnvironment::systemEnvironment());
  ASSERT_TRUE(fs::exists(program.toStdString()));
  XServer server;
  ASSERT_TRUE(server.isRunning()) << "no X server could be started";
  const QProcessEnvironment env = displayEnvironment(server);

  // A scores file that is no profile at all, and a levels file whose level
  // is no integer.
  const struct {
    const char* file;
    const char* otherFile;
  } cases[] = {{"LEXOMSCO.INI", "LEXOMLVL.INI"}, {"LEXOMLVL.INI", "LEXOMSCO.INI"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString data = scratch.filePath(QString("data-") + c.file);
    ASSERT_TRUE(QDir().mkpath(data));
    const QString damaged = data + "/" + c.file;
    if (std::string(c.file) == "LEXOMSCO.INI") {
      QFile file(damaged);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("[Alice]\nTests=3\n");
    } else {
      const InFolder inData(data);
      IProfile("LEXOMLVL.INI").addOrReplaceElementWithKey("4896", IString("two"), "Alice");
    }
    const QByteArray before = contentsOf(damaged);
    ASSERT_FALSE(before.isEmpty());

    QProcess trainer;
    const QString pid = startProgram(trainer, program, data, {"/UAlice"}, env);
    ASSERT_FALSE(pid.isEmpty());
    const EndsWithTest ending{trainer};

    // The message, and no other window: neither the intro nor the main window.
    const QString message = waitForNewWindow(pid, {}, env);
    ASSERT_FALSE(message.isEmpty()) << "no message came; the program "
                                    << (trainer.state() == QProcess::NotRunning ? "ended" : "runs on");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(windowsOf(pid, env), QStringList{message});
    EXPECT_EQ(trainer.state(), QProcess::Running) << "the program must wait for the learner";
    // Its words, also on standard error, name the file.
    trainer.setReadChannel(QProcess::StandardError);
    if (!trainer.bytesAvailable()) trainer.waitForReadyRead(2000);
    const QString said = QString::fromLocal8Bit(trainer.readAllStandardError());
    EXPECT_TRUE(said.contains(QString("\"") + c.file + "\"")) << said.toStdString();

    typeInto(message, {"Return"}, env);
    ASSERT_TRUE(trainer.waitForFinished(10000)) << "Enter did not end the program";
    EXPECT_EQ(trainer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(trainer.exitCode(), 1);

    EXPECT_EQ(contentsOf(damaged), before) << "the damaged file was changed";
    EXPECT_FALSE(fs::exists((data + "/" + c.otherFile).toStdString())) << c.otherFile;
    EXPECT_FALSE(fs::exists((data + "/LEXOMMST.INI").toStdString()));
  }
}
