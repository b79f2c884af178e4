/*
 * Reads a help file from the program's help folder and turns its tagged text into panels made of
 * blocks, which in turn are made of plain runs and links. The read step checks the name, the
 * folder and the file before it hands the whole text to parse. There the lines are gathered into
 * one open block at a time, and links are looked for only when a block is complete. Faults found
 * on the way are thrown as IException, and no partly parsed library is returned.
 */
#include "IHelpLibrary.h"

#include "IDataDirectory.h"
#include "IException.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

namespace {

// Kept inside a function so that it exists at its first use, whatever the order in which static
// objects are set up.
std::string& testDirectory() {
  static std::string folder;
  return folder;
}

std::string where(const std::string& name, std::size_t line) {
  return "The help library " + name + ", line " + std::to_string(line) + ": ";
}

bool startsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of a text shorter than the prefix, so such a text compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

// Reads "name=value" attributes up to the tag's closing period; answers the
// position after the period, or npos when there is none.
std::size_t endOfTag(std::string_view text, std::size_t from) {
  return text.find('.', from);
}

// The value of attribute key in an attribute text such as "reftype=hd res=70".
bool attribute(std::string_view attributes, std::string_view key, std::string_view& value) {
  std::size_t pos = 0;
  while (pos < attributes.size()) {
    while (pos < attributes.size() && attributes[pos] == ' ') ++pos;
    std::size_t end = attributes.find(' ', pos);
    if (end == std::string_view::npos) end = attributes.size();
    const std::string_view item = attributes.substr(pos, end - pos);
    // The '=' must follow the key at once, so that "resx=1" is not taken for "res". In "reftype=hd
    // res=70" the first item fails here and the second gives "70".
    if (item.size() > key.size() && startsWith(item, key) && item[key.size()] == '=') {
      value = item.substr(key.size() + 1);
      return true;
    }
    pos = end;
  }
  return false;
}

// A panel number: 1 to 4294967295 in decimal digits.
bool panelNumber(std::string_view digits, unsigned long& number) {
  // Ten digits are at most 9999999999, which fits the 64-bit value, so the sum below cannot
  // overflow before the range is checked.
  if (digits.empty() || digits.size() > 10) return false;
  unsigned long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned long long>(c - '0');
  }
  // Zero is refused because a linkPanel of 0 marks plain text. The caller's number is set only on
  // success.
  if (value == 0 || value > 4294967295ULL) return false;
  number = static_cast<unsigned long>(value);
  return true;
}

// Splits a block's text into plain runs and links.
std::vector<IHelpText> inlineText(std::string_view text, const std::string& name,
                                  std::size_t line) {
  // For "See :link res=50.here:elink. now" the loop yields "See " with 0, "here" with 50 and "
  // now" with 0.
  static constexpr std::string_view linkTag = ":link";
  static constexpr std::string_view linkEnd = ":elink.";
  std::vector<IHelpText> runs;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A link tag counts only with a blank after it. Something like ":links" is passed over by the
    // inner loop and stays part of the plain text.
    std::size_t start = text.find(linkTag, pos);
    while (start != std::string_view::npos && start + linkTag.size() < text.size() &&
           text[start + linkTag.size()] != ' ') {
      start = text.find(linkTag, start + 1);
    }
    if (start == std::string_view::npos || start + linkTag.size() >= text.size()) {
      // No further link: the rest of the text is the last run.
      runs.push_back({std::string(text.substr(pos)), 0});
      break;
    }
    if (start > pos) runs.push_back({std::string(text.substr(pos, start - pos)), 0});
    const std::size_t period = endOfTag(text, start);
    std::string_view number;
    unsigned long panel = 0;
    if (period == std::string_view::npos ||
        !attribute(text.substr(start + linkTag.size(), period - start - linkTag.size()), "res",
                   number) ||
        !panelNumber(number, panel)) {
      throw IException(where(name, line) +
                       "a link needs a panel number, as in :link res=50.text:elink.");
    }
    // The nearest end tag closes the link, so a second ":link" before it stays plain characters of
    // the link's text.
    const std::size_t end = text.find(linkEnd, period + 1);
    if (end == std::string_view::npos) {
      throw IException(where(name, line) + "a link is not closed with :elink.");
    }
    runs.push_back({std::string(text.substr(period + 1, end - period - 1)), panel});
    pos = end + linkEnd.size();
  }
  return runs;
}

}  // namespace

std::string IHelpBlock::plainText() const {
  std::string text;
  for (const IHelpText& run : content) text += run.text;
  return text;
}

std::string IHelpPanel::plainText() const {
  std::string text;
  for (const IHelpBlock& block : blocks) {
    if (!text.empty()) text += '\n';
    text += block.plainText();
  }
  return text;
}

// The pointer leads into panels_ and is valid only as long as the library it was asked of.
const IHelpPanel* IHelpLibrary::panel(unsigned long number) const {
  for (const IHelpPanel& p : panels_) {
    if (p.number == number) return &p;
  }
  return nullptr;
}

// A block tag or heading closes the block before it; a line without a tag extends the open block
// or, when none is open, starts a paragraph. An empty text gives a library without panels.
IHelpLibrary IHelpLibrary::parse(std::string_view text, const std::string& name) {
  IHelpLibrary library;
  library.name_ = name;
  std::set<unsigned long> numbers;

  // The block being collected: its kind, its raw text and its first line.
  bool open = false;
  IHelpBlock::Kind kind = IHelpBlock::Kind::paragraph;
  std::string raw;
  std::size_t blockLine = 0;

  // An open block implies that a panel exists, because begin refuses to open one before the first
  // heading; back() relies on that.
  auto finish = [&] {
    if (open) {
      IHelpBlock block;
      block.kind = kind;
      // Done only now that the block's lines are joined, so that a link may span lines. An error
      // in a link therefore names the block's first line.
      block.content = inlineText(raw, name, blockLine);
      library.panels_.back().blocks.push_back(std::move(block));
    }
    open = false;
    raw.clear();
  };
  auto begin = [&](IHelpBlock::Kind k, std::string_view first, std::size_t line) {
    // The previous block is stored before kind, raw and blockLine are overwritten for the new one.
    finish();
    if (library.panels_.empty()) {
      throw IException(where(name, line) + "text before the first panel heading (:h1 res=N.)");
    }
    open = true;
    kind = k;
    blockLine = line;
    raw.assign(first);
  };

  std::size_t pos = 0;
  std::size_t lineNumber = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // For a last line without a newline this steps past the end of the text, which ends the loop.
    pos = end + 1;
    // Counted before blank lines are skipped, so that the numbers in messages match the file.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A blank line does not close the open block: text after it still continues the same paragraph
    // or item.
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;

    if (startsWith(line, ":h1 ") || startsWith(line, ":h1.")) {
      // Must come before the new panel is added, or the old panel's last block would go into the
      // new one.
      finish();
      const std::size_t period = line.find('.');
      std::string_view number;
      unsigned long panel = 0;
      // Position 3 is just after ":h1", so ":h1 res=50.Heading" passes " res=50" on. For ":h1."
      // the attribute text is empty and the heading is refused.
      if (period == std::string_view::npos || !attribute(line.substr(3, period - 3), "res", number) ||
          !panelNumber(number, panel)) {
        throw IException(where(name, lineNumber) +
                         "a panel heading needs a number, as in :h1 res=50.Heading");
      }
      if (!numbers.insert(panel).second) {
        throw IException(where(name, lineNumber) + "panel " + std::to_string(panel) +
                         " is defined twice");
      }
      IHelpPanel p;
      p.number = panel;
      p.heading = std::string(line.substr(period + 1));
      library.panels_.push_back(std::move(p));
      continue;
    }
    if (startsWith(line, ":p.")) {
      begin(IHelpBlock::Kind::paragraph, line.substr(3), lineNumber);
      continue;
    }
    if (startsWith(line, ":dt.")) {
      begin(IHelpBlock::Kind::definitionTerm, line.substr(4), lineNumber);
      continue;
    }
    if (startsWith(line, ":dd.")) {
      begin(IHelpBlock::Kind::definitionText, line.substr(4), lineNumber);
      continue;
    }
    if (startsWith(line, ":li.")) {
      begin(IHelpBlock::Kind::listItem, line.substr(4), lineNumber);
      continue;
    }
    if (startsWith(line, ":dl.") || startsWith(line, ":dl ") || startsWith(line, ":ul.") ||
        startsWith(line, ":ul ") || startsWith(line, ":edl.") || startsWith(line, ":eul.")) {
      // List tags leave no block of their own; only the kinds of the blocks around them show that
      // there was a list.
      finish();
      if (library.panels_.empty()) {
        throw IException(where(name, lineNumber) +
                         "text before the first panel heading (:h1 res=N.)");
      }
      // The rest of the line after the tag's period starts a paragraph.
      const std::size_t period = line.find('.');
      const std::string_view rest =
          period == std::string_view::npos ? std::string_view() : line.substr(period + 1);
      // ":dl compact.Terms" starts a paragraph "Terms", while a bare ":dl." leaves no block open.
      if (rest.find_first_not_of(" \t") != std::string_view::npos) {
        begin(IHelpBlock::Kind::paragraph, rest, lineNumber);
      }
      continue;
    }
    if (open) {
      raw += ' ';
      raw.append(line);
    } else {
      begin(IHelpBlock::Kind::paragraph, line, lineNumber);
    }
  }
  // No tag follows the last block, so without this call its text would be lost.
  finish();
  return library;
}

IHelpLibrary IHelpLibrary::read(const std::string& fileName) {
  const std::string shown = fileName.empty() ? std::string("(no name)") : fileName;
  // Keeps the path built below to an entry directly in the folder. A zero byte is refused because
  // the system would take the path to end there.
  if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
      fileName == ".." || fileName.find('\0') != std::string::npos) {
    throw IException("The help library " + shown +
                     " cannot be opened: a library is named by its file name alone.");
  }
  const std::string folder = directory();
  if (folder.empty()) {
    throw IException("The help library " + shown +
                     " cannot be opened: the program's folder cannot be determined.");
  }
  const std::string path = folder + "/" + fileName;
  std::error_code error;
  // The error code form does not throw a filesystem error, so the failure can be reported as an
  // IException, the type that IHelpLibraries::load catches.
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) {
    throw IException("The help library " + shown + " cannot be found (looked for " + path + ").");
  }
  // Opening a FIFO, for example, could block until something writes to it.
  if (!std::filesystem::is_regular_file(status)) {
    throw IException("The help library " + shown + " is not a file (" + path + ").");
  }
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    throw IException("The help library " + shown + " cannot be read (" + path + "): " +
                     error.message() + ".");
  }
  // Checked before the buffer is allocated; a file of exactly maximumFileSize bytes is still
  // accepted.
  if (size > maximumFileSize) {
    throw IException("The help library " + shown + " is too large to be a help library (" +
                     std::to_string(size) + " bytes).");
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // If the file has shrunk since its size was taken, the read comes up short and fails; bytes
  // added since then are not read.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw IException("The help library " + shown + " cannot be read (" + path + "): " +
                     std::strerror(errno) + ".");
  }
  return parse(text, fileName);
}

std::string IHelpLibrary::directory() {
  if (!testDirectory().empty()) return testDirectory();
  return IDataDirectory::path();
}

void IHelpLibrary::setDirectoryForTesting(const std::string& folder) { testDirectory() = folder; }
