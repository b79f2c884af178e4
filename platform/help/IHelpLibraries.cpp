/*
 * Looks up help panels by number and lists panel headings across several help files. Both the
 * search and the listing walk the entries in the order they were added and pass each one through
 * load, which reads a file at its first use and then keeps either the parsed library or the error
 * text. A file that cannot be read does not stop either walk.
 */
#include "IHelpLibraries.h"

#include "IException.h"

void IHelpLibraries::add(const char* names) {
  if (!names) return;
  const std::string text(names);
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    std::size_t end = pos;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    if (end > pos) {
      // "A.HLP  B.HLP" gives two entries and a text of blanks gives none; nothing is opened yet.
      entries_.push_back(Entry{text.substr(pos, end - pos), false, std::nullopt, {}});
    }
    pos = end;
  }
}

std::vector<std::string> IHelpLibraries::names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

IHelpLibraries::Entry& IHelpLibraries::load(Entry& entry) {
  if (!entry.loaded) {
    // Set before the read, so that a file that failed is not tried again: later calls find no
    // library and the first error text.
    entry.loaded = true;
    try {
      entry.library = IHelpLibrary::read(entry.name);
    } catch (const IException& error) {
      entry.error = error.text();
    }
  }
  return entry;
}

IHelpLibraries::Found IHelpLibraries::find(unsigned long number) {
  Found found;
  std::string missing;
  for (Entry& entry : entries_) {
    load(entry);
    if (!entry.library) {
      found.details += entry.error + "\n";
      missing += "The help file " + entry.name + " is missing or cannot be read.\n";
      continue;
    }
    if (const IHelpPanel* panel = entry.library->panel(number)) {
      // Points into the library kept in entries_, so it must not outlive this object.
      found.panel = panel;
      found.library = entry.name;
      found.details.clear();
      return found;
    }
  }
  std::string list;
  for (const Entry& entry : entries_) list += (list.empty() ? "" : ", ") + entry.name;
  found.details += "Help panel " + std::to_string(number) +
                   (entries_.empty() ? std::string(" cannot be shown: no help library is named.")
                                   : " is in none of the help libraries " + list + ".");
  // For the reader: which help is missing, in plain words; the paths and the
  // panel number are in the details.
  found.message = !missing.empty() ? missing : std::string("This page of the help is missing.");
  return found;
}

std::vector<IHelpLibraries::Heading> IHelpLibraries::contents(std::vector<std::string>* problems) {
  std::vector<Heading> headings;
  for (Entry& entry : entries_) {
    load(entry);
    if (!entry.library) {
      if (problems) problems->push_back(entry.error);
      continue;
    }
    for (const IHelpPanel& panel : entry.library->panels()) {
      headings.push_back({panel.number, panel.heading, entry.name});
    }
  }
  return headings;
}
