#pragma once
// The help viewer: a window that shows one help panel at a time with its
// heading, follows the links between panels, keeps a Back history and lists
// the headings of all panels of its libraries on the left as contents.
// A panel or library that cannot be found is shown as a clear message in
// place of the panel.

#include "InternalsOnly.h"

#include <QString>
#include <QWidget>

#include <vector>

class IHelpLibraries;
class QListWidget;
class QTextBrowser;
class QToolButton;

class HelpViewer : public QWidget {
public:
  // libraries is not owned and must outlive the viewer.
  explicit HelpViewer(IHelpLibraries* libraries, QWidget* parent = nullptr);

  // Shows the panel (or the message why it cannot be shown) and adds it to
  // the history; answers whether the panel was found.
  bool showPanel(unsigned long number);
  // Shows the list of all panels' headings as a page of links.
  void showContents();
  // Shows a message in place of a panel (not kept in the history).
  void showMessage(const QString& heading, const QString& text);
  // Goes back to the page shown before; false when there is none.
  bool back();

  // What is shown: the panel number (0 for the contents page or a message),
  // the heading, the page's plain text and, when a panel could not be shown,
  // the message.
  unsigned long currentPanel() const { return current_; }
  QString heading() const { return heading_; }
  QString pageText() const;
  QString message() const { return message_; }
  // The links of the page shown, in order.
  std::vector<unsigned long> links() const { return links_; }
  // Follows a link of the page as a click on it would.
  void followLink(unsigned long panel) { showPanel(panel); }

private:
  void refreshContentsList();
  void updateButtons();

  IHelpLibraries* libraries_;
  QListWidget* contentsList_;
  QTextBrowser* page_;
  QToolButton* backButton_;
  QToolButton* contentsButton_;
  std::vector<unsigned long> history_;  // 0 stands for the contents page
  unsigned long current_ = 0;
  QString heading_;
  QString message_;
  std::vector<unsigned long> links_;
  bool contentsListed_ = false;
};
