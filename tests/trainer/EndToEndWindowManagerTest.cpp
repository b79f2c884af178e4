// The installed program in a real X server, once under a plain window
// manager (openbox, started here like the server) and once without one:
// where its frames lie, what the window manager is told about them, which
// window stays above which, where keys typed at once go, and which window
// gets the keyboard back when one closes.

#include "EndToEndSupport.h"

#include <QFile>
#include <QRect>
#include <QRegularExpression>

#include <optional>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// A window manager on the server, running until the object goes.
class WindowManager {
public:
  explicit WindowManager(const QProcessEnvironment& env) : env_(env) {
    process_.setProcessEnvironment(env);
    process_.start("openbox", {"--sm-disable"});
    if (!process_.waitForStarted(5000)) return;
    // It is managing the screen once it names itself on the root window.
    for (int i = 0; i < 100 && process_.state() == QProcess::Running; ++i) {
      if (rootProperty("_NET_SUPPORTING_WM_CHECK").contains("window id")) {
        running_ = true;
        return;
      }
      std::this_thread::sleep_for(50ms);
    }
  }
  ~WindowManager() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
  }
  bool isRunning() const { return running_; }

  QString rootProperty(const char* name) const {
    QProcess xprop;
    xprop.setProcessEnvironment(env_);
    xprop.start("xprop", {"-root", name});
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
  }

private:
  QProcessEnvironment env_;
  QProcess process_;
  bool running_ = false;
};

QString property(const QString& window, const char* name, const QProcessEnvironment& env) {
  return run("xprop", {"-id", window, name}, env);
}

// The numbers of a property in xprop's output, in order.
std::vector<long> numbers(const QString& text) {
  std::vector<long> found;
  const QString values = text.section('=', 1).isEmpty() ? text.section(':', 1) : text.section('=', 1);
  static const QRegularExpression number("0x[0-9a-fA-F]+|\\d+");
  for (auto match = number.globalMatch(values); match.hasNext();) {
    found.push_back(match.next().captured().toLong(nullptr, 0));
  }
  return found;
}

// A client window on the screen, without the decoration.
QRect insideOf(const QString& window, const QProcessEnvironment& env) {
  const QString info = run("xwininfo", {"-id", window}, env);
  auto field = [&info](const char* label) {
    const QRegularExpression pattern(QString(label) + ":\\s+(-?\\d+)");
    return pattern.match(info).captured(1).toInt();
  };
  return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
               field("Height"));
}

// The whole frame of a client window on the screen, decoration included.
QRect frameOf(const QString& window, const QProcessEnvironment& env) {
  QRect inside = insideOf(window, env);
  const std::vector<long> extents = numbers(property(window, "_NET_FRAME_EXTENTS", env));
  if (extents.size() == 4) {
    inside.adjust(static_cast<int>(-extents[0]), static_cast<int>(-extents[2]),
                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
  }
  return inside;
}

bool isViewable(const QString& window, const QProcessEnvironment& env) {
  return run("xwininfo", {"-id", window}, env).contains("IsViewable");
}

// The frame's rectangle once it has stopped moving (the window manager
// decorates a new window a moment after it is mapped).
QRect settledFrameOf(const QString& window, const QProcessEnvironment& env) {
  QRect last = frameOf(window, env);
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(100ms);
    const QRect now = frameOf(window, env);
    if (now == last && i >= 3) break;
    last = now;
  }
  return last;
}

std::string text(const QRect& r) {
  return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) +
         " x " + std::to_string(r.height());
}

// The installed program and a server, with or without a window manager.
class UnderWindowManager : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(requireTools({"Xvfb", "xprop"}));
    ASSERT_TRUE(scratch.isValid());
    ASSERT_TRUE(QDir().mkpath(data()));
    program = installProgram(scratch, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(server.isRunning()) << "no X server could be started";
    env = displayEnvironment(server);
    if (GetParam()) {
      ASSERT_NO_FATAL_FAILURE(requireTools({"openbox"}));
      manager.emplace(env);
      ASSERT_TRUE(manager->isRunning()) << "openbox did not start";
    }
  }
  void TearDown() override {
    if (trainer.state() != QProcess::NotRunning) {
      trainer.kill();
      trainer.waitForFinished(5000);
    }
  }
  QString data() const { return scratch.filePath("data"); }

  // Starts the program; the intro window's id.
  QString start(const QStringList& arguments) {
    trainer.setProcessEnvironment(env);
    trainer.setWorkingDirectory(data());
    trainer.start(program, arguments);
    EXPECT_TRUE(trainer.waitForStarted(10000));
    return run("xdotool", {"search", "--sync", "--onlyvisible", "--pid",
                           QString::number(trainer.processId())}, env)
        .split('\n')
        .first();
  }
  // Continue in the intro window; the main window's id.
  QString pressContinue(const QString& intro) {
    typeInto(intro, {"Return"}, env);
    return waitForWindow("^Lexomire$", env);
  }

  QTemporaryDir scratch;
  QString program;
  XServer server;
  QProcessEnvironment env;
  std::optional<WindowManager> manager;
  QProcess trainer;
};

// The intro asks for a title bar and a dialog border and nothing else: no
// system menu, no minimize or maximize button, no sizing border. It lies
// 80 pixels in from every side of the 1024 x 768 screen, and stays there.
TEST_P(UnderWindowManager, IntroCarriesOnlyTheHintsItAsksForAndKeepsItsPlace) {
  const QString intro = start({"/UAlice"});
  ASSERT_FALSE(intro.isEmpty());
  const QRect expected(80, 80, 864, 608);
  EXPECT_EQ(settledFrameOf(intro, env), expected) << text(settledFrameOf(intro, env));

  // Motif hints: functions and decorations given, functions = move only,
  // decorations = border and title.
  EXPECT_EQ(numbers(property(intro, "_MOTIF_WM_HINTS", env)), (std::vector<long>{0x3, 0x4, 0xa, 0, 0}));
  const QString sizeHints = property(intro, "WM_NORMAL_HINTS", env);
  const QRect inside = insideOf(intro, env);
  const QString fixed = QString("%1 by %2").arg(inside.width()).arg(inside.height());
  EXPECT_TRUE(sizeHints.contains("minimum size: " + fixed) && sizeHints.contains("maximum size: " + fixed))
      << sizeHints.toStdString();

  if (GetParam()) {
    const QString actions = property(intro, "_NET_WM_ALLOWED_ACTIONS", env);
    for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
      EXPECT_FALSE(actions.contains(action)) << action << " in " << actions.toStdString();
    }
    // A double click on the title bar maximizes a window under openbox; the
    // fixed-size intro stays as it is.
    run("xdotool", {"mousemove", "500", "90", "click", "--repeat", "2", "--delay", "80", "1"}, env);
    EXPECT_EQ(settledFrameOf(intro, env), expected) << text(settledFrameOf(intro, env));
  }
  // Minimized all the same (openbox offers it whatever the hints say), it
  // comes back: the learner is never left without a window.
  run("xdotool", {"windowminimize", intro}, env);
  bool back = false;
  for (int i = 0; i < 30 && !back; ++i) {
    std::this_thread::sleep_for(100ms);
    back = isViewable(intro, env) && i > 3;
  }
  EXPECT_TRUE(back) << "the intro window stayed minimized";
  EXPECT_EQ(settledFrameOf(intro, env), expected) << text(settledFrameOf(intro, env));
}

// The main window covers the screen with its whole frame, title bar
// included, at every start (a race in the placement once put the title bar
// above the screen in about forty starts; scripts/stress-placement.sh runs
// many more).
TEST_P(UnderWindowManager, MainWindowFrameCoversTheScreenFromItsUpperLeftCorner) {
  const int starts = qEnvironmentVariableIntValue("LEXOMIRE_PLACEMENT_STARTS") > 0
                         ? qEnvironmentVariableIntValue("LEXOMIRE_PLACEMENT_STARTS")
                         : 3;
  int misplaced = 0;
  for (int i = 0; i < starts; ++i) {
    SCOPED_TRACE("start " + std::to_string(i + 1));
    const QString main = pressContinue(start({"/UAlice"}));
    ASSERT_FALSE(main.isEmpty());
    const QRect frame = settledFrameOf(main, env);
    if (frame != QRect(0, 0, 1024, 768)) {
      ++misplaced;
      ADD_FAILURE() << "main window frame at " << text(frame);
    }
    trainer.kill();
    trainer.waitForFinished(5000);
  }
  std::printf("main window misplaced in %d of %d starts\n", misplaced, starts);
}

// The user selection window, owned by the main window, is transient for it
// and stays above it when the learner clicks the main window or asks for a
// range's pop-up menu.
TEST_P(UnderWindowManager, OwnedWindowStaysAboveItsOwner) {
  const QString main = pressContinue(start({}));  // the first start asks for the user
  ASSERT_FALSE(main.isEmpty());
  const QString selection = waitForWindow("^User Selection & Maintenance$", env);
  ASSERT_FALSE(selection.isEmpty());
  const std::vector<long> owner = numbers(property(selection, "WM_TRANSIENT_FOR", env));
  ASSERT_EQ(owner.size(), 1u) << property(selection, "WM_TRANSIENT_FOR", env).toStdString();
  EXPECT_EQ(owner[0], main.toLong());

  run("xdotool", {"mousemove", "800", "650", "click", "1"}, env);  // empty space of the main window
  run("xdotool", {"mousemove", "60", "70", "click", "3"}, env);    // a range: its pop-up menu
  std::this_thread::sleep_for(300ms);
  run("xdotool", {"key", "Escape"}, env);
  run("xdotool", {"mousemove", "900", "300", "click", "1"}, env);
  std::this_thread::sleep_for(500ms);

  // Stacking order, bottom to top: the window manager's list, or the
  // server's own list of top-level windows without one.
  QStringList order;
  if (GetParam()) {
    for (long id : numbers(manager->rootProperty("_NET_CLIENT_LIST_STACKING"))) order << QString::number(id);
  } else {
    const QString tree = run("xwininfo", {"-root", "-children"}, env);
    static const QRegularExpression child("^\\s+(0x[0-9a-f]+) ", QRegularExpression::MultilineOption);
    for (auto m = child.globalMatch(tree); m.hasNext();) {
      order.prepend(QString::number(m.next().captured(1).toLong(nullptr, 16)));  // listed top first
    }
  }
  const qsizetype mainAt = order.indexOf(main);
  const qsizetype selectionAt = order.indexOf(selection);
  ASSERT_GE(mainAt, 0) << order.join(' ').toStdString();
  ASSERT_GE(selectionAt, 0) << order.join(' ').toStdString();
  EXPECT_GT(selectionAt, mainAt) << "the user selection window went below the main window";
  EXPECT_TRUE(isViewable(selection, env));
}

// Keys typed at once after a window opens reach it: Alt+U and Enter in one
// go confirm the user in the user selection window, and open no word list
// in the main window.
TEST_P(UnderWindowManager, KeysTypedAsAWindowOpensReachIt) {
  const QString main = pressContinue(start({"/UAlice"}));
  ASSERT_FALSE(main.isEmpty());
  run("xdotool", {"windowfocus", "--sync", main}, env);
  std::this_thread::sleep_for(300ms);
  run("xdotool", {"key", "--clearmodifiers", "--delay", "0", "alt+u", "Return"}, env);
  std::this_thread::sleep_for(1500ms);
  QProcess search;
  search.setProcessEnvironment(env);
  search.start("xdotool", {"search", "--onlyvisible", "--name", "^(User Selection & Maintenance|abase - adage)$"});
  search.waitForFinished(5000);
  EXPECT_EQ(QString::fromLocal8Bit(search.readAllStandardOutput()).trimmed(), QString())
      << "Enter did not reach the user selection window";
}

// When a window of the program that had the keyboard goes, its owner gets
// the keyboard back: Enter on the message about a damaged mistakes file
// closes it, and the main window has the focus again, for Alt+S and the rest.
TEST_P(UnderWindowManager, OwnerGetsTheKeyboardBackWhenAMessageCloses) {
  const QString main = pressContinue(start({"/UBob"}));
  ASSERT_FALSE(main.isEmpty());
  QFile mistakes(QDir(data()).filePath("LEXOMMST.INI"));
  ASSERT_TRUE(mistakes.open(QIODevice::WriteOnly));
  mistakes.write("junk\n");
  mistakes.close();
  const QString pid = QString::number(trainer.processId());
  const QStringList before = windowsOf(pid, env);
  typeInto(main, {"alt+m"}, env);
  const QString message = waitForNewWindow(pid, before, env);
  ASSERT_FALSE(message.isEmpty()) << "no message about the damaged file";
  typeInto(message, {"Return"}, env);
  QString focus;
  for (int i = 0; i < 30 && focus != main; ++i) {
    std::this_thread::sleep_for(100ms);
    focus = run("xdotool", {"getwindowfocus"}, env).trimmed();
  }
  EXPECT_FALSE(windowsOf(pid, env).contains(message)) << "Enter did not close the message";
  EXPECT_EQ(focus.toStdString(), main.toStdString()) << "the main window did not get the keyboard back";
}

INSTANTIATE_TEST_SUITE_P(, UnderWindowManager, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("Openbox") : std::string("NoWindowManager");
                         });

}  // namespace

namespace {

// A notice without an owner window bears the program's name, not the file
// name LEXOM00: a scores file that cannot be read stops the start with one.
TEST(EndToEndNotice, NoticeWithoutOwnerBearsTheProgramsName) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString data = scratch.filePath("data");
  ASSERT_TRUE(QDir().mkpath(data + "/LEXOMSCO.INI"));  // a folder where the file should be
  const QString program = installProgram(scratch, QProcessEnvironment::systemEnvironment());
  XServer server;
  ASSERT_TRUE(server.isRunning());
  const QProcessEnvironment env = displayEnvironment(server);
  QProcess trainer;
  ASSERT_FALSE(startProgram(trainer, program, data, {"/UAlice"}, env).isEmpty());
  const QString notice = waitForWindow("^Lexomire$", env);
  ASSERT_FALSE(notice.isEmpty()) << "no notice titled Lexomire";
  typeInto(notice, {"Return"}, env);
  ASSERT_TRUE(trainer.waitForFinished(20000));
  EXPECT_EQ(trainer.exitCode(), 1);
}

}  // namespace
