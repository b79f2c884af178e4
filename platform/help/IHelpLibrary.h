#pragma once
// A help library: a plain text file of help panels, read by the help viewer.
//
// Format (one tag language, tags in lower case, block tags at the start of a
// line; the rest of the tag's line is its first line of text):
//
//   :h1 res=N.Heading      starts panel number N (1 to 4294967295) with its
//                          heading; every panel begins with one, numbers are
//                          unique within a library
//   :p.                    starts a paragraph
//   :dl.  :dt.  :dd.  :edl.  a definition list: terms (:dt.) and their
//                          definitions (:dd.), ended by :edl.
//   :ul.  :li.  :eul.      a bulleted list of items (:li.), ended by :eul.
//   :link res=N.text:elink.  inside any text: a link to panel N (it may
//                          carry further attributes, as in
//                          :link reftype=hd res=N.; it may span lines)
//
// A line that starts with no tag continues the text of the block before it
// (joined with one blank); text straight after a heading or a list tag
// starts a paragraph. Blank lines are ignored. The tags :dl. and :ul. may
// carry attributes before their period (":dl compact."). Text is taken as
// UTF-8. Anything else that starts with a colon is plain text.
//
// A library is a file of the program's module directory, named without a
// path ("LEXTEST.HLP"). Files are read as hostile input: a file larger than
// maximumFileSize, a heading without a number, a duplicate number, text
// before the first heading or a link without its end is rejected with an
// IException whose message names the library and the line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A run of text in a block; linkPanel is the panel a link leads to, 0 for
// plain text.
struct IHelpText {
  std::string text;
  unsigned long linkPanel = 0;
};

struct IHelpBlock {
  enum class Kind { paragraph, definitionTerm, definitionText, listItem };
  Kind kind = Kind::paragraph;
  std::vector<IHelpText> content;
  std::string plainText() const;
};

struct IHelpPanel {
  unsigned long number = 0;
  std::string heading;
  std::vector<IHelpBlock> blocks;
  // The panel's text without markup: the blocks' texts, one per line.
  std::string plainText() const;
};

class IHelpLibrary {
public:
  static constexpr std::size_t maximumFileSize = 4 * 1024 * 1024;

  // Reads the library fileName from directory(). Throws IException with a
  // message naming the library when it is missing, unreadable or malformed.
  static IHelpLibrary read(const std::string& fileName);

  // Parses a library's text; name is used in messages only.
  static IHelpLibrary parse(std::string_view text, const std::string& name);

  const std::string& name() const { return name_; }
  const std::vector<IHelpPanel>& panels() const { return panels_; }
  // The panel with that number, or nullptr.
  const IHelpPanel* panel(unsigned long number) const;

  // The folder where help libraries live: the program's data directory
  // (IDataDirectory), beside the modules.
  static std::string directory();
  // Replaces directory() for tests; an empty text gives the real one back.
  static void setDirectoryForTesting(const std::string& folder);

private:
  std::string name_;
  std::vector<IHelpPanel> panels_;
};
