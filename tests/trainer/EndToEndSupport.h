#pragma once
// What the end-to-end tests share: running a command, a private Xvfb server,
// the program installed to a fresh prefix, and waiting for its windows.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <thread>

namespace fs = std::filesystem;

namespace e2e {

using namespace std::chrono_literals;

// Runs a command to its end; its standard output, or a failure.
inline QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
            int timeoutMs = 20000) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(timeoutMs)) << program.toStdString() << " timed out";
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << " " << arguments.join(' ').toStdString()
                                   << ": " << process.readAllStandardError().toStdString();
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// Fails the test unless each tool is on the path; a fatal failure, so that
// the caller stops under ASSERT_NO_FATAL_FAILURE.
inline void requireTools(std::initializer_list<const char*> tools) {
  for (const char* tool : tools) {
    ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is not installed";
  }
}

class XServer {
public:
  // Xvfb chooses a free display itself and tells its number on standard
  // output (-displayfd), so that tests running at the same time never share
  // one server.
  XServer() {
    process_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                            "-noreset"});
    if (!process_.waitForStarted(5000)) return;
    QByteArray announced;
    for (int i = 0; i < 200 && process_.state() == QProcess::Running && !announced.contains('\n'); ++i) {
      process_.waitForReadyRead(50);
      announced += process_.readAllStandardOutput();
    }
    bool ok = false;
    const int display = QString::fromLatin1(announced).trimmed().toInt(&ok);
    if (!ok) return;
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 100 && process_.state() == QProcess::Running && !fs::exists(socket); ++i) {
      std::this_thread::sleep_for(50ms);
    }
    if (process_.state() == QProcess::Running && fs::exists(socket)) number_ = display;
  }
  ~XServer() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
  }
  bool isRunning() const { return number_ >= 0; }
  QString display() const { return QString(":%1").arg(number_); }

private:
  QProcess process_;
  int number_ = -1;
};

// Installs the built program to <scratch>/prefix; the path of LEXOM00 there.
inline QString installProgram(const QTemporaryDir& scratch, const QProcessEnvironment& env) {
  const QString prefix = scratch.filePath("prefix");
  run(LEXOMIRE_CMAKE_COMMAND, {"--install", LEXOMIRE_BUILD_DIR, "--prefix", prefix}, env, 120000);
  return prefix + "/bin/LEXOM00";
}

// The environment that runs a Qt program on the server's display.
inline QProcessEnvironment displayEnvironment(const XServer& server) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", server.display());
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.remove("XDG_SESSION_TYPE");
  return env;
}

// The first visible window whose title matches the pattern and that is not
// one of `except`, waited for up to about ten seconds; empty when none came.
inline QString waitForWindow(const QString& titlePattern, const QProcessEnvironment& env,
                             const QStringList& except = {}) {
  using namespace std::chrono_literals;
  for (int i = 0; i < 100; ++i) {
    QProcess search;
    search.setProcessEnvironment(env);
    search.start("xdotool", {"search", "--onlyvisible", "--name", titlePattern});
    search.waitForFinished(5000);
    for (const QString& window : QString::fromLocal8Bit(search.readAllStandardOutput()).split('\n')) {
      const QString id = window.trimmed();
      if (!id.isEmpty() && !except.contains(id)) return id;
    }
    std::this_thread::sleep_for(100ms);
  }
  return {};
}

// Focuses the window and types the keys (xdotool key names) into it.
inline void typeInto(const QString& window, const QStringList& keys, const QProcessEnvironment& env) {
  run("xdotool", {"windowfocus", "--sync", window}, env);
  QStringList arguments{"key", "--clearmodifiers", "--delay", "50"};
  arguments += keys;
  run("xdotool", arguments, env);
}

// The visible windows of the process.
inline QStringList windowsOf(const QString& pid, const QProcessEnvironment& env) {
  QProcess search;
  search.setProcessEnvironment(env);
  search.start("xdotool", {"search", "--onlyvisible", "--pid", pid});
  search.waitForFinished(5000);
  QStringList windows;
  for (const QString& line : QString::fromLocal8Bit(search.readAllStandardOutput()).split('\n')) {
    if (!line.trimmed().isEmpty()) windows << line.trimmed();
  }
  return windows;
}

// A visible window of the process that is none of `known`, waited for.
inline QString waitForNewWindow(const QString& pid, const QStringList& known,
                                const QProcessEnvironment& env) {
  for (int i = 0; i < 100; ++i) {
    for (const QString& window : windowsOf(pid, env)) {
      if (!known.contains(window)) return window;
    }
    std::this_thread::sleep_for(100ms);
  }
  return {};
}

// Starts the program in the folder on the server's display; its process id,
// or empty when it did not start.
inline QString startProgram(QProcess& process, const QString& program, const QString& folder,
                            const QStringList& arguments, const QProcessEnvironment& env) {
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(folder);
  process.start(program, arguments);
  if (!process.waitForStarted(10000)) {
    ADD_FAILURE() << program.toStdString() << " did not start";
    return {};
  }
  return QString::number(process.processId());
}

// Ends the program when a failed check leaves the test early.
struct EndsWithTest {
  QProcess& process;
  ~EndsWithTest() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
};

// Makes the folder the working directory for its lifetime and then returns
// to the previous one, so that a test reading the profile files back leaves
// no later test of the same process in a removed temporary folder.
class InFolder {
public:
  explicit InFolder(const QString& folder) : previous_(fs::current_path()) {
    fs::current_path(folder.toStdString());
  }
  ~InFolder() { fs::current_path(previous_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

private:
  fs::path previous_;
};

}  // namespace e2e
