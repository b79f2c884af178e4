// The application's loop, posted close requests, window destruction,
// handlers, commands, keys and desktop coordinates.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "CommandEventHandlerBase.h"
#include "ICurrentApplication.h"
#include "IEntryField.h"
#include "IException.h"
#include "IFont.h"
#include "IFrameHandler.h"
#include "IFrameWindow.h"
#include "IMessageBox.h"
#include "IPlatformTest.h"
#include "IPushButton.h"
#include "IResources.h"
#include "ISetCanvas.h"
#include "KeyboardEventHandlerBase.h"
#include "RealMessageBoxes.h"

namespace {

// Shared record of what happened, in order: the handlers and the frame destructors below append to
// it. Tests compare the whole vector, so a missing entry, an extra one or a wrong order all fail.
// It outlives each test, which is why SetUp clears it.
std::vector<std::string> trace;

// Attached to a frame, it logs close requests and commands under its name. The fixed answer
// settles both kinds of event: true ends the event here, false lets it go on to older handlers and
// to the default action.
class RecordingFrameHandler : public IFrameHandler {
public:
  RecordingFrameHandler(std::string name, bool answer) : name_(std::move(name)), answer_(answer) {}
  bool closed(IFrameEvent&) override {
    // The suffix shows which path delivered the request: none when run() was dispatching, "
    // outside the loop" when a test drained the queue itself with processPostedRequests().
    trace.push_back(name_ + " closed" +
                    (ICurrentApplication::current().isRunning() ? "" : " outside the loop"));
    return answer_;
  }
  bool onCommand(ICommandEvent& event) override {
    trace.push_back(name_ + " command " + std::to_string(event.commandId()));
    return answer_;
  }

private:
  std::string name_;
  bool answer_;
};

// Makes the moment of deletion visible in the trace. A heap frame with auto-delete logs when its
// window is destroyed; a frame on the stack logs only at the end of its scope, after the test's
// expectations, so those never list it.
class TracedFrame : public IFrameWindow {
public:
  TracedFrame(std::string name, unsigned long id, IWindow* owner = nullptr)
      : IFrameWindow(id, owner), name_(std::move(name)) {}
  ~TracedFrame() override { trace.push_back(name_ + " deleted"); }

private:
  std::string name_;
};

class ApplicationTest : public ::testing::Test {
protected:
  void SetUp() override {
    trace.clear();
    IPlatformTest::clearMessageBoxes();
    // The numbers are also the ids the frames are built with, so a frame made with id 3001 gets
    // the title "First Frame". Several tests below depend on these two texts.
    IResources::instance().addString(3001, "First Frame").addString(3002, "Second Frame");
  }
  void TearDown() override {
    // A request still queued when a test ends would otherwise run in the next one. The test's
    // local objects are already destroyed at this point.
    IPlatformTest::processPostedRequests();
    // Each answer queued for a message box must have been used up; one left over means that an
    // expected box never opened.
    EXPECT_EQ(IPlatformTest::pendingMessageBoxAnswers(), 0u);
  }
};

TEST_F(ApplicationTest, LoopEndsWhenTheLastOwnerlessFrameIsDestroyedAndClosesRunInPostingOrder) {
  auto* first = new TracedFrame("first", 3001);
  auto* second = new TracedFrame("second", 3002);
  // With auto-delete the frame object goes away together with its window, so neither pointer may
  // be used after run() returns. The checks rely on the count and the trace alone.
  first->setAutoDeleteObject();
  second->setAutoDeleteObject();
  RecordingFrameHandler firstHandler("first", false), secondHandler("second", false);
  firstHandler.handleEventsFor(first);
  secondHandler.handleEventsFor(second);
  second->show();  // a hidden frame counts as much as a shown one

  // Taken while both frames exist, so the expected value afterwards is two less, whatever the
  // count was before the test.
  const unsigned long before = ICurrentApplication::current().ownerlessFrameCount();
  // The second close is posted first: it is handled first, and the first
  // frame, closed last, ends the loop.
  second->close();
  first->close();
  ICurrentApplication::current().run();

  EXPECT_EQ(before - 2, ICurrentApplication::current().ownerlessFrameCount());
  EXPECT_EQ(trace, (std::vector<std::string>{"second closed", "second deleted", "first closed",
                                             "first deleted"}));
}

// The keeper is attached last and so is asked first. Its true stops the request: the older handler
// is not asked and the window stays.
TEST_F(ApplicationTest, HandlerAnsweringTrueKeepsTheFrame) {
  TracedFrame frame("kept", 3001);
  RecordingFrameHandler keeper("keeper", true), older("older", false);
  older.handleEventsFor(&frame);
  keeper.handleEventsFor(&frame);
  frame.close();
  IPlatformTest::processPostedRequests();
  EXPECT_TRUE(frame.isValid());
  EXPECT_EQ(trace, (std::vector<std::string>{"keeper closed outside the loop"}));
  // With the keeper gone the same request reaches the older handler, whose false lets the default
  // close go ahead. The window is then destroyed while the C++ object lives on to the end of the
  // scope, which is why isValid() can still be asked.
  keeper.stopHandlingEventsFor(&frame);
  frame.close();
  IPlatformTest::processPostedRequests();
  EXPECT_FALSE(frame.isValid());
  EXPECT_EQ(trace, (std::vector<std::string>{"keeper closed outside the loop",
                                             "older closed outside the loop"}));
}

TEST_F(ApplicationTest, WindowSystemCloseBecomesAPostedRequest) {
  auto* frame = new TracedFrame("frame", 3001);
  frame->setAutoDeleteObject();
  frame->show();
  // This goes in through the Qt widget rather than through IFrameWindow::close(). Deleting the
  // frame right here would destroy the widget while its own close event is still on the call
  // stack, so the deletion has to wait for the posted request.
  frame->widget()->close();  // the title bar's close button
  EXPECT_TRUE(trace.empty()) << "nothing may happen inside the widget's own event";
  IPlatformTest::processPostedRequests();
  EXPECT_EQ(trace, (std::vector<std::string>{"frame deleted"}));
}

// Builds a chain of three frames, each owned by the one before, plus a canvas with a button in the
// outermost. Only the outermost is closed; everything else must follow from that.
TEST_F(ApplicationTest, DestroyingAFrameDestroysOwnedFramesFirstAndAutoDeletesItsChildren) {
  auto* owner = new TracedFrame("owner", 3001);
  auto* owned = new TracedFrame("owned", 3002, owner);
  auto* ownedByOwned = new TracedFrame("owned by owned", 3002, owned);
  owner->setAutoDeleteObject();
  owned->setAutoDeleteObject();
  ownedByOwned->setAutoDeleteObject();
  auto* row = new ISetCanvas(10, owner, owner);
  row->setAutoDeleteObject();
  auto* kept = new IPushButton(11, row, row);  // not auto-deleted: the object stays
  owner->setClient(row);
  EXPECT_EQ(owned->widget()->parentWidget(), owner->widget()) << "an owned frame is a Qt child";

  owner->close();
  IPlatformTest::processPostedRequests();
  // The deepest frame goes first: each frame finishes its owned frames before it is deleted
  // itself. The canvas is deleted too but writes no trace entry.
  EXPECT_EQ(trace, (std::vector<std::string>{"owned by owned deleted", "owned deleted", "owner deleted"}));
  EXPECT_FALSE(kept->isValid());
  delete kept;  // an object whose window is gone deletes without touching it
}

// The parents run button, inner canvas, outer canvas, frame, and the frame has an owner. Handlers
// sit on the inner canvas, the frame and the owner, and all answer false, so nothing but the end
// of the climb can stop the command.
TEST_F(ApplicationTest, CommandsClimbFromTheButtonThroughCanvasesToTheFirstFrame) {
  TracedFrame owner("owner", 3001);
  TracedFrame frame("frame", 3002, &owner);
  auto* outer = new ISetCanvas(20, &frame, &frame);
  auto* inner = new ISetCanvas(21, outer, outer);
  auto* button = new IPushButton(22, inner, inner);
  outer->setAutoDeleteObject();
  inner->setAutoDeleteObject();
  button->setAutoDeleteObject();
  frame.setClient(outer);
  RecordingFrameHandler ownerHandler("owner", false), frameHandler("frame", false);
  RecordingFrameHandler canvasHandler("canvas", false);
  ownerHandler.handleEventsFor(&owner);
  frameHandler.handleEventsFor(&frame);
  canvasHandler.handleEventsFor(inner);

  // Both handlers that are reached see 22, the id of the button, and not the id of the window they
  // are attached to.
  IPlatformTest::click(button);
  // The owner of the frame is not on the way: the first frame is the end.
  EXPECT_EQ(trace, (std::vector<std::string>{"canvas command 22", "frame command 22"}));

  trace.clear();
  // The trace was emptied just before, so any entry now could only come from the click on the
  // disabled button.
  button->disable();
  IPlatformTest::click(button);
  EXPECT_TRUE(trace.empty());
}

// Logs the id of each command together with whether a push button sent it, which
// RecordingFrameHandler does not show.
class CountingCommandHandler : public CommandEventHandlerBase {
public:
  CountingCommandHandler(std::string name, bool answer) : name_(std::move(name)), answer_(answer) {}

protected:
  bool onCommand(ICommandEvent& event) override {
    trace.push_back(name_ + " " + std::to_string(event.commandId()) +
                    (event.source() == ICommandEvent::pushButton ? " button" : " other"));
    return answer_;
  }

private:
  std::string name_;
  bool answer_;
};

// Attached in the order oldest, middle, newest and called in reverse. The newest answers false and
// passes the command on; the middle answers true, so the oldest never sees it.
TEST_F(ApplicationTest, HandlersRunNewestFirstAndTrueStopsTheEvent) {
  TracedFrame frame("frame", 3001);
  auto* button = new IPushButton(30, &frame, &frame);
  button->setAutoDeleteObject();
  CountingCommandHandler oldest("oldest", false), middle("middle", true), newest("newest", false);
  oldest.handleEventsFor(&frame);
  middle.handleEventsFor(&frame);
  newest.handleEventsFor(&frame);
  IPlatformTest::click(button);
  EXPECT_EQ(trace, (std::vector<std::string>{"newest 30 button", "middle 30 button"}));

  trace.clear();
  {
    // This handler would be the newest and answers true. Had it stayed attached after its scope,
    // the next click would call a destroyed object, or at the least stop before the others.
    CountingCommandHandler temporary("temporary", true);
    temporary.handleEventsFor(&frame);
  }  // destroyed while attached: it detaches itself
  // With the one handler that answered true removed, the command now gets through to the oldest.
  middle.stopHandlingEventsFor(&frame);
  IPlatformTest::click(button);
  EXPECT_EQ(trace, (std::vector<std::string>{"newest 30 button", "oldest 30 button"}));
}

// Keeps virtual keys and characters apart, each in order of arrival. The consume switch affects
// virtual keys only; characters are always passed on, so typed text still reaches the field.
class KeyRecorder : public KeyboardEventHandlerBase {
public:
  std::vector<unsigned long> keys;
  std::vector<unsigned long> characters;
  bool consume = false;

protected:
  bool virtualKeyPress(IKeyboardEvent& event) override {
    keys.push_back(event.virtualKey());
    return consume;
  }
  bool characterKeyPress(IKeyboardEvent& event) override {
    characters.push_back(event.character());
    return false;
  }
};

TEST_F(ApplicationTest, KeyPressesCarryThePlatformsVirtualKeyCodes) {
  TracedFrame frame("frame", 3001);
  auto* field = new IEntryField(40, &frame, &frame);
  field->setAutoDeleteObject();
  frame.setClient(field);
  frame.show();
  field->setFocus();
  KeyRecorder recorder;
  recorder.handleEventsFor(field);

  // Pairs each enumerator with its code written out as a number. Comparing with the enumerators
  // alone would not notice if their values changed.
  struct Case {
    IKeyboardEvent::VirtualKey key;
    unsigned long code;
  };
  const Case cases[] = {{IKeyboardEvent::tab, 1},    {IKeyboardEvent::backTab, 2},
                        {IKeyboardEvent::enter, 5},  {IKeyboardEvent::newLine, 6},
                        {IKeyboardEvent::esc, 7},    {IKeyboardEvent::up, 15},
                        {IKeyboardEvent::down, 17},  {IKeyboardEvent::f1, 31}};
  std::vector<unsigned long> expected;
  // The expected list grows in the order of sending, so the comparison also proves that each key
  // is reported exactly once and in turn.
  for (const Case& c : cases) {
    IPlatformTest::sendKey(field, c.key);
    expected.push_back(c.code);
  }
  EXPECT_EQ(recorder.keys, expected);

  // Characters carry no virtual key and still reach the field.
  IPlatformTest::sendText(field, "ab");
  EXPECT_EQ(recorder.characters, (std::vector<unsigned long>{'a', 'b'}));
  EXPECT_EQ(field->text(), "ab");
  // Editing keys belong to the text field.
  IPlatformTest::sendKey(field, IKeyboardEvent::backSpace);
  EXPECT_EQ(field->text(), "a");
  // Still the eight keys of the table: neither the two typed characters nor the backspace was
  // reported as a virtual key.
  EXPECT_EQ(recorder.keys.size(), expected.size());
}

TEST_F(ApplicationTest, AConsumedKeyGoesNoFurther) {
  TracedFrame frame("frame", 3001);
  auto* field = new IEntryField(41, &frame, &frame);
  field->setAutoDeleteObject();
  frame.setClient(field);
  frame.show();
  field->setFocus();
  KeyRecorder recorder;
  recorder.consume = true;
  // The field has no handler of its own here, so the key has to climb to the frame to be recorded.
  recorder.handleEventsFor(&frame);  // keys of the frame's controls reach it
  IPlatformTest::sendKey(field, IKeyboardEvent::newLine);
  // A single entry with the code of newLine: the key was consumed on its first delivery and did
  // not come round again.
  EXPECT_EQ(recorder.keys, (std::vector<unsigned long>{6}));
}

TEST_F(ApplicationTest, DesktopCoordinatesHaveTheirOriginAtTheLowerLeft) {
  // An assertion that stops the test, since every number below is worked out for a desktop of 1024
  // by 768.
  ASSERT_EQ(IWindow::desktopWindow()->size(), ISize(1024, 768));
  TracedFrame frame("frame", 3001);
  // The corners are given as left, bottom, right, top: 80, 80, 944, 688, with y growing upwards.
  frame.moveSizeTo(IRectangle(80, 80, 1024 - 80, 768 - 80));
  frame.show();
  IPlatformTest::processPostedRequests();
  // Qt measures y downwards from the top, and frameGeometry() includes the window's border and
  // title bar. A top edge at 688 becomes y = 768 - 688 = 80 with a height of 608, so the distance
  // from the bottom is 768 - (80 + 608) = 80.
  const QRect outer = frame.widget()->frameGeometry();
  EXPECT_EQ(768 - (outer.y() + outer.height()), 80) << "80 pixels from the bottom";
  EXPECT_EQ(outer.x(), 80);
  EXPECT_EQ(outer.width(), 1024 - 160);
  EXPECT_EQ(frame.rect(), IRectangle(80, 80, 944, 688));

  // The top stays at 688, so the bottom moves up to 688 - 300 = 388, and the right edge becomes 80
  // + 400 = 480.
  frame.sizeTo(ISize(400, 300));  // the upper left corner stays
  EXPECT_EQ(frame.rect(), IRectangle(80, 388, 480, 688));
  // The point names the lower left corner and the size is kept: 160 + 400 = 560 and 199 + 300 =
  // 499.
  frame.moveTo(IPoint(160, 199));
  EXPECT_EQ(frame.rect(), IRectangle(160, 199, 560, 499));
}

TEST_F(ApplicationTest, FramesCascadeTitleFromTheStringAndExtensionsKeepTheirOrder) {
  TracedFrame a("a", 3001), b("b", 3002);
  EXPECT_EQ(a.title(), "First Frame");
  EXPECT_FALSE(a.isVisible());
  const IRectangle ra = a.rect(), rb = b.rect();
  // The second frame opens further right and further down. As y grows upwards, further down means
  // a smaller maxY.
  EXPECT_GT(rb.minX(), ra.minX());
  EXPECT_LT(rb.maxY(), ra.maxY());
  EXPECT_GT(ra.width(), 300);

  auto* above = new ISetCanvas(50, &a, &a);
  auto* client = new ISetCanvas(51, &a, &a);
  auto* below = new ISetCanvas(52, &a, &a);
  above->setAutoDeleteObject();
  client->setAutoDeleteObject();
  below->setAutoDeleteObject();
  a.setClient(client);
  // The lower extension is added before the upper one and only it has a line. Placement must
  // follow the given location, not the order of the calls.
  a.addExtension(below, IFrameWindow::belowClient, 30, IFrameWindow::thinLine);
  a.addExtension(above, IFrameWindow::aboveClient, 40);
  a.sizeTo(ISize(400, 300));
  a.show();
  // The geometries are read only after the layout has been carried out; the same holds after
  // setExtensionSize() below.
  IPlatformTest::layOut(&a);
  const QRect ga = above->widget()->geometry(), gc = client->widget()->geometry(),
              gb = below->widget()->geometry();
  // These are Qt child coordinates with y growing downwards: the upper extension fills rows 0 to
  // 39 and the client starts at row 40.
  EXPECT_EQ(ga.top(), 0);
  EXPECT_EQ(ga.height(), 40);
  EXPECT_EQ(gc.top(), 40);
  EXPECT_EQ(gb.height(), 30);
  // QRect::bottom() is the last row inside the rectangle, top + height - 1, hence the 1 taken off
  // the widget's height.
  EXPECT_EQ(gb.bottom(), a.widget()->height() - 1);
  // In a widget of height H the lower extension starts at H - 30, the line takes row H - 31 and
  // the client ends at H - 32. One step leads from the client's last row to the line, the second
  // to the extension.
  EXPECT_EQ(gc.bottom() + 1 + 1, gb.top()) << "one line between client and the lower extension";
  a.setExtensionSize(below, 50);
  IPlatformTest::layOut(&a);
  EXPECT_EQ(below->widget()->height(), 50);
}

// Throws from both callbacks, with different texts so that a test can tell which failure a box
// reports.
class FailingFrameHandler : public IFrameHandler {
protected:
  bool closed(IFrameEvent&) override { throw IException("The file \"A.INI\" cannot be written."); }
  bool onCommand(ICommandEvent&) override { throw IException("The command failed."); }
};

// A handler that fails is reported in a message box and the event ends
// there; a close request still closes the frame, so that a failure never
// keeps the learner from leaving.
TEST_F(ApplicationTest, AFailingHandlerIsReportedAndAFailedCloseStillClosesTheFrame) {
  auto* frame = new TracedFrame("frame", 3001);
  frame->setAutoDeleteObject();
  RecordingFrameHandler older("older", false);
  FailingFrameHandler failing;
  older.handleEventsFor(frame);
  // Attached after the older handler and therefore called before it, so an entry from "older"
  // would show that the event went on after the failure.
  failing.handleEventsFor(frame);
  auto* button = new IPushButton(61, frame, frame);
  button->setAutoDeleteObject();

  // The answer must be queued before the click, because the box opens and is answered while the
  // click is being handled.
  IPlatformTest::answerNextMessageBox(IMessageBox::ok);
  IPlatformTest::click(button);
  ASSERT_EQ(IPlatformTest::messageBoxes().size(), 1u);
  EXPECT_EQ(IPlatformTest::messageBoxes()[0].text, "The command failed.");
  EXPECT_TRUE(frame->isValid());
  EXPECT_TRUE(trace.empty()) << "the failed event goes to no older handler";

  IPlatformTest::answerNextMessageBox(IMessageBox::ok);
  frame->close();
  IPlatformTest::processPostedRequests();
  // The list of boxes grows through the test, so the box for the failed close is the second one,
  // at index 1.
  ASSERT_EQ(IPlatformTest::messageBoxes().size(), 2u);
  EXPECT_EQ(IPlatformTest::messageBoxes()[1].text, "The file \"A.INI\" cannot be written.");
  EXPECT_EQ(IPlatformTest::messageBoxes()[1].title, "First Frame");
  EXPECT_EQ(IPlatformTest::messageBoxes()[1].severity, IMessageBox::information);
  // The frame was deleted in spite of the exception, and the older handler was not asked about the
  // close either.
  EXPECT_EQ(trace, std::vector<std::string>{"frame deleted"});
}

// The real boxes, answered with the keys a learner presses: Enter takes the
// default button, Escape the box's way out, Tab moves the focus first.
TEST_F(ApplicationTest, RealMessageBoxesAnswerTheirKeys) {
  TracedFrame titled("titled", 3001);
  titled.show();
  // A warning offers Enter and Cancel, so the key decides the answer. An information box has only
  // OK, so Return and Escape both give ok. The third column is what show() must return, the last
  // the label of the button pressed.
  const struct {
    unsigned long severity;
    std::vector<int> keys;
    unsigned long answer;
    const char* pressed;
  } cases[] = {
      {IMessageBox::warning, {Qt::Key_Return}, IMessageBox::enter, "Enter"},
      {IMessageBox::warning, {Qt::Key_Enter}, IMessageBox::enter, "Enter"},
      {IMessageBox::warning, {Qt::Key_Escape}, IMessageBox::cancel, "Cancel"},
      {IMessageBox::warning, {Qt::Key_Tab, Qt::Key_Return}, IMessageBox::cancel, "Cancel"},
      {IMessageBox::information, {Qt::Key_Return}, IMessageBox::ok, "OK"},
      {IMessageBox::information, {Qt::Key_Escape}, IMessageBox::ok, "OK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("severity " + std::to_string(c.severity) + ", key " + std::to_string(c.keys.back()));
    // A new recorder for each case, so that boxes() holds just the one box of this turn.
    RealMessageBoxes real;
    // Has to be arranged before show(), which does not return until the box has been answered.
    real.pressOnNextBox(c.keys);
    EXPECT_EQ(IMessageBox(&titled).show("Delete?\nUser1", c.severity, 0), c.answer);
    ASSERT_EQ(real.boxes().size(), 1u);
    const RealMessageBoxes::Box& box = real.boxes()[0];
    EXPECT_EQ(box.title, "First Frame");
    EXPECT_EQ(box.text, "Delete?\nUser1");
    EXPECT_EQ(box.clickedButton, c.pressed);
    if (c.severity == IMessageBox::warning) {
      EXPECT_EQ(box.buttons, (std::vector<std::string>{"Enter", "Cancel"}));
      EXPECT_EQ(box.defaultButton, "Enter");
      EXPECT_EQ(box.icon, QMessageBox::Warning);
    } else {
      EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
      EXPECT_EQ(box.defaultButton, "OK");
      EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    }
  }
}

TEST_F(ApplicationTest, MessageBoxTitleIsTheOwnersTitleBarText) {
  TracedFrame titled("titled", 3001);
  // Given a border style but no title bar. Its id 3002 does have a string, so the empty title
  // expected below comes from the style and not from a missing text.
  IFrameWindow untitled(3002, IFrameWindow::dialogBorder);
  auto* canvas = new ISetCanvas(60, &titled, &titled);
  canvas->setAutoDeleteObject();
  // A program name of its own, so that a box that wrongly bears it shows.
  const std::string previousName = ICurrentApplication::current().name();
  ICurrentApplication::current().setName("Layer Test");
  RealMessageBoxes real;
  // One key press for each of the four boxes, all queued before the first opens.
  for (int box = 0; box < 4; ++box) real.pressOnNextBox(Qt::Key_Return);
  IMessageBox(&titled).show("Exit Lexomire?", IMessageBox::warning, 0);
  IMessageBox(&untitled).show("Notice", IMessageBox::information, 0);
  IMessageBox(canvas).show("From a canvas", IMessageBox::information, 0);
  IMessageBox(nullptr).show("No owner", IMessageBox::information, 0);
  ASSERT_EQ(real.boxes().size(), 4u);
  EXPECT_EQ(real.boxes()[0].title, "First Frame");
  EXPECT_EQ(real.boxes()[1].title, "") << "an owner without a title bar gives no title";
  EXPECT_EQ(real.boxes()[2].title, "") << "a canvas has no title bar";
  EXPECT_EQ(real.boxes()[3].title, "Layer Test") << "no owner: the program's name";
  ICurrentApplication::current().setName(previousName.c_str());
}

TEST_F(ApplicationTest, FontsMapToTheMachinesFaces) {
  IFont helv("Helv", 10), times("Times New Roman", 38);
  // Qt may name the face in the single family or in the list of families, so either place counts.
  EXPECT_TRUE(helv.qtFont().family().contains("DejaVu Sans") ||
              helv.qtFont().families().contains("DejaVu Sans"));
  // The sizes are 38 and 10 points, a ratio of 3.8. Asking for more than 3 leaves room for the
  // different proportions of the two faces.
  EXPECT_GT(times.maxCharHeight(), 3 * helv.maxCharHeight());
  TracedFrame frame("frame", 3001);
  auto* text = new ISetCanvas(70, &frame, &frame);
  text->setAutoDeleteObject();
  text->setFont(times);
  // A font built from a window reads back what that window uses, so this checks the way through
  // setFont() and back.
  EXPECT_EQ(IFont(text).pointSize(), 38u);
  EXPECT_EQ(IFont(text).maxCharHeight(), times.maxCharHeight());
}

// The real exit ends the process at once with its code: nothing after it
// runs, no window is torn down.
TEST_F(ApplicationTest, ExitEndsTheProcessAtOnceWithItsCode) {
  // In this style the child process starts the test program afresh and runs this test up to the
  // death statement, instead of only forking a process that may already have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child, so the handler removed there stays as it is in the parent. Should
  // exit() return, abort() ends the child by a signal, which does not count as leaving with code
  // 3.
  EXPECT_EXIT(
      {
        IPlatformTest::setExitHandler(nullptr);
        TracedFrame frame("frame", 3001);
        ICurrentApplication::current().exit(3);
        std::fprintf(stderr, "exit returned");
        std::abort();
      },
      ::testing::ExitedWithCode(3), "");
  // Under the test driver the exit goes to its handler and the process stays.
  int code = -1;
  // The lambda holds a reference to the local variable, so the handler must be taken out again
  // before the test returns. The start value -1 shows whether it was called at all.
  IPlatformTest::setExitHandler([&code](int c) { code = c; });
  TracedFrame frame("frame", 3001);
  ICurrentApplication::current().exit(4);
  EXPECT_EQ(code, 4);
  EXPECT_TRUE(frame.isValid());
  IPlatformTest::setExitHandler(nullptr);
}

// The frame is placed, shown and hidden before the removal, so the test notices both a removal
// that makes it visible again and one that loses its position.
TEST_F(ApplicationTest, RemovingAFrameFromTheWindowListKeepsItWhereItIs) {
  TracedFrame frame("frame", 3001);
  EXPECT_TRUE(frame.isInWindowList());
  frame.moveSizeTo(IRectangle(100, 100, 500, 400));
  frame.show();
  frame.hide();
  frame.removeFromWindowList();
  EXPECT_FALSE(frame.isInWindowList());
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(frame.rect(), IRectangle(100, 100, 500, 400));
}

TEST_F(ApplicationTest, ArgumentsBeyondTheCountAreEmpty) {
  ICurrentApplication& app = ICurrentApplication::current();
  EXPECT_GE(app.argc(), 1);
  // Valid indexes run from 0 to argc() - 1. This line and the next ask just past each end and must
  // get an empty string.
  EXPECT_EQ(app.argv(app.argc()), "");
  EXPECT_EQ(app.argv(-1), "");
}

// The owner gets the keyboard back when the owned frame that had it closes.
TEST_F(ApplicationTest, ClosingTheActiveOwnedFrameActivatesItsOwner) {
  // Activation changes arrive as events, and handling one may post others, so a single round might
  // stop too early.
  auto settle = [] {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
  };
  TracedFrame owner("owner", 3001);
  owner.show();
  auto* owned = new TracedFrame("owned", 3002, &owner);
  owned->setAutoDeleteObject();
  owned->show();
  settle();
  // If the owned frame were not active here, the owner being active at the end would prove
  // nothing, so the test stops.
  ASSERT_EQ(QApplication::activeWindow(), owned->widget());
  owned->close();
  IPlatformTest::processPostedRequests();
  settle();
  // Only the owned frame is gone; the owner lives on the stack and its widget can still be
  // compared with the active window.
  EXPECT_EQ(trace, (std::vector<std::string>{"owned deleted"}));
  EXPECT_EQ(QApplication::activeWindow(), owner.widget());
}

}  // namespace
