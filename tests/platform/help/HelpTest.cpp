// Help libraries, their search order, the viewer and the help window.

#include <gtest/gtest.h>

#include <QPointer>

#include "ICnrCtl.h"
#include "ICnrHandler.h"
#include "ICnrHelpEvent.h"
#include "IEntryField.h"
#include "IException.h"
#include "IFrameWindow.h"
#include "IHelpHandler.h"
#include "IHelpLibraries.h"
#include "IHelpLibrary.h"
#include "HelpViewer.h"
#include "IHelpWindow.h"
#include "IPlatformTest.h"
#include "IResources.h"
#include "KeyboardEventHandlerBase.h"
#include "HelpFolder.h"

namespace {

// Three panels, 50, 60 and 70, with some traps for the reader: the first panel's lines end in CR
// LF and the others' in LF, one link opens on one line and closes on the next, and in ":elink.."
// the first dot ends the tag while the second is text.
constexpr const char* generalLibrary =
    ":h1 res=50.Lexomire\r\n"
    ":p.Choose a range,\r\n"
    "then drill it. See :link res=70.Word-List:elink. and\r\n"
    ":link reftype=hd res=60.Exit\r\n"
    ":elink..\r\n"
    "\r\n"
    ":h1 res=60.Exit\n"
    ":p.Ends the program.\n"
    ":h1 res=70.Word-List\n"
    ":dl compact.\n"
    ":dt.abase\n"
    ":dd.to lower: to humble.\n"
    ":edl.\n"
    ":ul.\n"
    ":li.first\n"
    ":li.second\n"
    ":eul.\n"
    "Closing words.\n";

TEST(HelpLibraryFormat, ReadsPanelsBlocksAndLinks) {
  const IHelpLibrary library = IHelpLibrary::parse(generalLibrary, "LEXTEST.HLP");
  ASSERT_EQ(library.panels().size(), 3u);
  const IHelpPanel* first = library.panel(50);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->heading, "Lexomire");
  // The four lines from ":p." on make one paragraph, and the blank line before the next heading
  // adds no empty block.
  ASSERT_EQ(first->blocks.size(), 1u);
  // Continuation lines join with one blank; a link may span lines.
  EXPECT_EQ(first->blocks[0].plainText(), "Choose a range, then drill it. See Word-List and Exit .");
  // A run of plain text has linkPanel 0, so what is left are the links in text order: 70, then 60,
  // whose tag has a reftype before its res.
  std::vector<unsigned long> links;
  for (const IHelpText& run : first->blocks[0].content) {
    if (run.linkPanel) links.push_back(run.linkPanel);
  }
  EXPECT_EQ(links, (std::vector<unsigned long>{70, 60}));

  const IHelpPanel* words = library.panel(70);
  ASSERT_NE(words, nullptr);
  using K = IHelpBlock::Kind;
  std::vector<K> kinds;
  for (const IHelpBlock& block : words->blocks) kinds.push_back(block.kind);
  // The tags that open and close the two lists yield no block of their own, and the text after
  // ":eul." becomes a paragraph although no ":p." precedes it.
  EXPECT_EQ(kinds, (std::vector<K>{K::definitionTerm, K::definitionText, K::listItem,
                                   K::listItem, K::paragraph}));
  // A colon inside text is text.
  EXPECT_EQ(words->blocks[1].plainText(), "to lower: to humble.");
  EXPECT_EQ(library.panel(51), nullptr);
}

TEST(HelpLibraryFormat, RejectsMalformedLibrariesNamingFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {":p.no heading yet\n", "LIB.HLP, line 1: text before the first panel heading"},
      {":h1 res=.Empty\n", "line 1: a panel heading needs a number"},
      {":h1 Title without number\n", "line 1: a panel heading needs a number"},
      {":h1 res=0.Zero\n", "line 1: a panel heading needs a number"},
      {":h1 res=99999999999.Huge\n", "line 1: a panel heading needs a number"},
      {":h1 res=5.A\n:p.x\n:h1 res=5.B\n", "line 3: panel 5 is defined twice"},
      {":h1 res=5.A\n:p.see :link res=6.there\n", "line 2: a link is not closed with :elink."},
      {":h1 res=5.A\n\n:p.see :link res=x.there:elink.\n", "line 3: a link needs a panel number"},
  };
  for (const auto& c : cases) {
    try {
      IHelpLibrary::parse(c.text, "LIB.HLP");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const IException& error) {
      EXPECT_NE(std::string(error.text()).find(c.message), std::string::npos)
          << error.text() << " for " << c.text;
    }
  }
}

TEST(HelpLibraryFiles, RefusesPathsAndOversizedFiles) {
  HelpFolder folder;
  for (const char* name : {"../LEXTEST.HLP", "/etc/passwd", "", ".."}) {
    EXPECT_THROW(IHelpLibrary::read(name), IException) << name;
  }
  // The heading and the ":p." tag take 17 bytes, so the file is 17 bytes over the limit; its text
  // is otherwise well formed.
  folder.write("BIG.HLP", ":h1 res=1.Big\n:p." + std::string(IHelpLibrary::maximumFileSize, 'x'));
  try {
    IHelpLibrary::read("BIG.HLP");
    ADD_FAILURE() << "an oversized library was read";
  } catch (const IException& error) {
    EXPECT_NE(std::string(error.text()).find("BIG.HLP is too large"), std::string::npos);
  }
}

TEST(HelpLibraryFiles, DirectoryIsBesideTheProgramNotTheWorkingDirectory) {
  const std::string folder = IHelpLibrary::directory();
  EXPECT_NE(folder.find("lib/lexomire"), std::string::npos) << folder;
  EXPECT_EQ(folder.front(), '/');
}

// Both libraries define panel 100 with different headings, so the heading found tells which one
// was searched first; panel 50 is in GENERAL.HLP alone.
class HelpLibrariesTest : public ::testing::Test {
protected:
  HelpFolder folder;
  void SetUp() override {
    folder.write("RANGE.HLP", ":h1 res=100.abase - adage\n:p.the words\n");
    folder.write("GENERAL.HLP",
                 ":h1 res=100.General 100\n:p.shadowed\n:h1 res=50.Lexomire\n:p.general\n");
  }
};

TEST_F(HelpLibrariesTest, FindsPanelsInTheOrderTheLibrariesWereGiven) {
  IHelpLibraries libraries;
  libraries.add("RANGE.HLP GENERAL.HLP");
  auto found = libraries.find(100);
  ASSERT_NE(found.panel, nullptr);
  EXPECT_EQ(found.library, "RANGE.HLP");
  EXPECT_EQ(found.panel->heading, "abase - adage");
  found = libraries.find(50);
  ASSERT_NE(found.panel, nullptr);
  EXPECT_EQ(found.library, "GENERAL.HLP");

  IHelpLibraries reversed;
  reversed.add("  GENERAL.HLP   RANGE.HLP ");
  EXPECT_EQ(reversed.names(), (std::vector<std::string>{"GENERAL.HLP", "RANGE.HLP"}));
  EXPECT_EQ(reversed.find(100).panel->heading, "General 100");
}

TEST_F(HelpLibrariesTest, AMissingLibraryIsReportedByName) {
  IHelpLibraries libraries;
  // SetUp writes no LEXOM04.HLP, so the first library in the search order cannot be read while the
  // second can.
  libraries.add("LEXOM04.HLP GENERAL.HLP");
  // The panel the missing library would hold: the reader's message names the
  // file in plain words; the path searched and the panel are the details'.
  auto found = libraries.find(7);
  EXPECT_EQ(found.panel, nullptr);
  EXPECT_EQ(found.message, "The help file LEXOM04.HLP is missing or cannot be read.\n");
  EXPECT_NE(found.details.find("The help library LEXOM04.HLP cannot be found (looked for /"),
            std::string::npos)
      << found.details;
  EXPECT_NE(found.details.find("Help panel 7 is in none of the help libraries LEXOM04.HLP, "
                               "GENERAL.HLP."),
            std::string::npos)
      << found.details;
  // A panel that no readable library holds: no path, no number for the reader.
  IHelpLibraries readable;
  readable.add("GENERAL.HLP");
  found = readable.find(7);
  EXPECT_EQ(found.message, "This page of the help is missing.");
  EXPECT_NE(found.details.find("Help panel 7"), std::string::npos) << found.details;
  // A later library still serves its panels.
  EXPECT_NE(libraries.find(50).panel, nullptr);
  // The table of contents goes on past a library it cannot read: one problem for LEXOM04.HLP, then
  // the headings of GENERAL.HLP in file order, 100 before 50, which puts "Lexomire" at index 1.
  std::vector<std::string> problems;
  const auto headings = libraries.contents(&problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("LEXOM04.HLP"), std::string::npos);
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_EQ(headings[1].heading, "Lexomire");
}

TEST_F(HelpLibrariesTest, ViewerShowsPanelsFollowsLinksAndGoesBack) {
  folder.write("LINKS.HLP",
               ":h1 res=1.One\n:p.go to :link res=2.two:elink.\n:h1 res=2.Two\n:p.second page\n");
  IHelpLibraries libraries;
  // MISSING.HLP is left unwritten so that the search for an unknown panel further down has a file
  // to name; panels 1 and 2 are found in LINKS.HLP regardless.
  libraries.add("LINKS.HLP MISSING.HLP");
  HelpViewer viewer(&libraries);
  EXPECT_TRUE(viewer.showPanel(1));
  EXPECT_EQ(viewer.heading(), QStringLiteral("One"));
  EXPECT_EQ(viewer.links(), (std::vector<unsigned long>{2}));
  viewer.followLink(2);
  EXPECT_EQ(viewer.currentPanel(), 2u);
  EXPECT_TRUE(viewer.pageText().contains(QStringLiteral("second page")));
  // Following the link left one step to go back, from 2 to 1. The first call uses it up, so the
  // second returns false.
  EXPECT_TRUE(viewer.back());
  EXPECT_EQ(viewer.currentPanel(), 1u);
  EXPECT_FALSE(viewer.back());

  // No library holds panel 3. The viewer then gives up panel 1, reports 0 as the current panel and
  // puts the reader's message on the page. "Help panel" belongs to the details of a failed search,
  // which must stay off the page.
  EXPECT_FALSE(viewer.showPanel(3));
  EXPECT_EQ(viewer.currentPanel(), 0u);
  EXPECT_EQ(viewer.message(), QStringLiteral("The help file MISSING.HLP is missing or cannot be read.\n"));
  EXPECT_TRUE(viewer.pageText().contains(QStringLiteral("MISSING.HLP is missing")));
  EXPECT_FALSE(viewer.pageText().contains(QStringLiteral("Help panel"))) << viewer.pageText().toStdString();

  viewer.showContents();
  EXPECT_EQ(viewer.links(), (std::vector<unsigned long>{1, 2}));
  EXPECT_TRUE(viewer.pageText().contains(QStringLiteral("Two")));
}

// Help windows on a help table of the resources.

constexpr unsigned long frameId = 9101;
// The help table has no entry for this frame, so help shown for it has to come from its owner.
constexpr unsigned long otherFrameId = 9102;
constexpr unsigned long helpTable = 9201;
constexpr unsigned long subtable = 9202;
constexpr unsigned long containerId = 9103;

// Answers a request for keys help: the panel number goes into the event's result, and true marks
// the request as answered. A test can change panel between two requests.
class KeysHandler : public IHelpHandler {
public:
  int asked = 0;
  unsigned long panel = 60;

protected:
  bool queryKeysHelpPanel(IEvent& event) override {
    ++asked;
    event.setResult(panel);
    return true;
  }
};

// Adds a frame and its help table to the libraries. gtest calls TearDown after the test body has
// ended, so an IHelpWindow local to the body is gone before its frame is deleted.
class HelpWindowTest : public HelpLibrariesTest {
protected:
  void SetUp() override {
    // This override replaces the base class's SetUp; without the call RANGE.HLP and GENERAL.HLP
    // would not be written.
    HelpLibrariesTest::SetUp();
    folder.write("KEYS.HLP", ":h1 res=60.Keys\n:p.F1 for help\n:h1 res=61.Container\n:p.c\n");
    // Frame 9101 gets subtable 9202 and general help panel 50. The subtable maps the frame to 50
    // and the container to 61. Panel 60 is in neither, so a viewer that shows 60 got it from a
    // handler.
    IResources::instance().addHelpTable(helpTable, {{frameId, subtable, 50}});
    IResources::instance().addHelpSubtable(subtable, {{frameId, 50}, {containerId, 61}});
    frame = new IFrameWindow(IResourceId(frameId));
  }
  void TearDown() override { delete frame; }
  IFrameWindow* frame = nullptr;
};

TEST_F(HelpWindowTest, GeneralHelpShowsTheExtendedHelpPanelOfTheTable) {
  IHelpWindow help(IResourceId(helpTable), frame);
  help.addLibraries("RANGE.HLP GENERAL.HLP");
  help.setTitle("Help for vocabulary program");
  help.show(IHelpWindow::general);
  ASSERT_NE(help.viewer(), nullptr);
  EXPECT_TRUE(help.isVisible());
  // The number 50 comes from the frame's entry in the table; RANGE.HLP, searched first, lacks that
  // panel and GENERAL.HLP supplies it.
  EXPECT_EQ(help.shownPanel(), 50u);
  EXPECT_EQ(help.viewer()->windowTitle(), QStringLiteral("Help for vocabulary program"));
  help.hide();
  EXPECT_FALSE(help.isVisible());
}

TEST_F(HelpWindowTest, KeysHelpAsksTheFramesHelpHandler) {
  IHelpWindow::Settings settings;
  settings.setHelpTable(helpTable).addLibraries("KEYS.HLP").addLibraries("GENERAL.HLP");
  IHelpWindow help(settings, frame);
  EXPECT_EQ(help.libraries(), "KEYS.HLP GENERAL.HLP");

  help.show(IHelpWindow::keys);  // no handler yet: nothing to show, said so
  EXPECT_EQ(help.shownPanel(), 0u);
  EXPECT_TRUE(help.viewer()->message().contains(QStringLiteral("no keys help")));

  KeysHandler handler;
  handler.handleEventsFor(frame);
  help.show(IHelpWindow::keys);
  EXPECT_EQ(handler.asked, 1);
  EXPECT_EQ(help.shownPanel(), 60u);
  // A new answer, held by the second library, shows that the handler is asked again for the second
  // request and the earlier 60 is not reused.
  handler.panel = 50;
  help.show(IHelpWindow::keys);
  EXPECT_EQ(handler.asked, 2);
  EXPECT_EQ(help.shownPanel(), 50u);
}

TEST_F(HelpWindowTest, DeletingTheHelpWindowClosesItsViewer) {
  auto* help = new IHelpWindow(IResourceId(helpTable), frame);
  help->addLibraries("GENERAL.HLP");
  help->show(IHelpWindow::contents);
  // A QPointer turns null when its object is destroyed; a plain pointer would keep the old address
  // and could not show that the viewer is gone.
  QPointer<HelpViewer> viewer = help->viewer();
  ASSERT_TRUE(viewer);
  EXPECT_EQ(viewer->links(), (std::vector<unsigned long>{100, 50}));
  delete help;
  EXPECT_TRUE(viewer.isNull());
}

// Counts the container's help requests. The answer false leaves the default help to follow, true
// suppresses it.
class HelpRecorder : public ICnrHandler {
public:
  int asked = 0;
  bool answer = false;

protected:
  bool showHelp(ICnrHelpEvent&) override {
    ++asked;
    return answer;
  }
};

TEST_F(HelpWindowTest, F1InAContainerAsksItsHandlerThenShowsItsPanel) {
  IHelpWindow help(IResourceId(helpTable), frame);
  help.addLibraries("KEYS.HLP GENERAL.HLP");
  auto* container = new ICnrCtl(containerId, frame, frame);
  container->setAutoDeleteObject();
  frame->setClient(container);
  HelpRecorder recorder;
  recorder.handleEventsFor(container);

  IPlatformTest::sendKey(container, IKeyboardEvent::f1);
  EXPECT_EQ(recorder.asked, 1);
  EXPECT_EQ(help.shownPanel(), 61u);  // the container's panel from the subtable

  // The help is still up from the first key press; unless it is hidden here, the last check could
  // not tell whether the second press showed it.
  help.hide();
  recorder.answer = true;  // the handler takes care of it: no default help
  IPlatformTest::sendKey(container, IKeyboardEvent::f1);
  EXPECT_EQ(recorder.asked, 2);
  EXPECT_FALSE(help.isVisible());
}

class F1Recorder : public KeyboardEventHandlerBase {
public:
  int seen = 0;
  bool take = false;

protected:
  bool virtualKeyPress(IKeyboardEvent& event) override {
    if (event.virtualKey() != IKeyboardEvent::f1) return false;
    ++seen;
    return take;
  }
};

// F1 on a control reaches the keyboard handlers first, once: one that takes
// it leaves no help to show; otherwise the help follows.
TEST_F(HelpWindowTest, F1OnAControlGoesToItsKeyHandlersBeforeTheHelp) {
  IHelpWindow help(IResourceId(helpTable), frame);
  help.addLibraries("GENERAL.HLP");
  // Control 71 has no entry in the subtable, so its help falls back to the frame's panel 50.
  auto* field = new IEntryField(71, frame, frame);
  field->setAutoDeleteObject();
  frame->setClient(field);
  F1Recorder recorder;
  recorder.handleEventsFor(field);

  recorder.take = true;
  IPlatformTest::sendKey(field, IKeyboardEvent::f1);
  EXPECT_EQ(recorder.seen, 1);
  EXPECT_FALSE(help.isVisible());

  recorder.take = false;
  IPlatformTest::sendKey(field, IKeyboardEvent::f1);
  EXPECT_EQ(recorder.seen, 2);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.shownPanel(), 50u);
}

TEST_F(HelpWindowTest, AnOwnedFrameWithoutHelpUsesItsOwnersHelpWindow) {
  IHelpWindow help(IResourceId(helpTable), frame);
  help.addLibraries("GENERAL.HLP");
  // No help window is made for this frame. The look-up has to go on to its owner and return the
  // owner's window, the very same object, hence the comparison of addresses.
  IFrameWindow owned(IResourceId(otherFrameId), frame);
  EXPECT_EQ(IHelpWindow::helpWindowFor(&owned), &help);
  EXPECT_TRUE(IHelpWindow::showContextHelpFor(&owned));
  EXPECT_EQ(help.shownPanel(), 50u);  // nothing of its own: the general help
}

}  // namespace
