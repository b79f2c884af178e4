/*
 * Builds the help window and turns help panels into HTML for its page. A link click, a choice in
 * the list and Back all end in showPanel() or showContents(). These two push the page's number on
 * history_, set current_, heading_, message_ and links_, fill the page and then refresh the Back
 * button. The functions before the class build the HTML and collect link targets as they go, so
 * links_ has to be emptied before each page is built.
 */
#include "HelpViewer.h"

#include <cstdio>

#include "IHelpLibraries.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The item data role under which each entry of the contents list keeps its panel number.
constexpr int panelRole = Qt::UserRole + 1;

// Help text is escaped, so a "<" in it shows as a character and is not read as a tag.
QString html(const std::string& text) { return QString::fromUtf8(text).toHtmlEscaped(); }

// Appends to links without clearing it, so that the blocks of one panel add up in reading order. A
// run whose linkPanel is 0 is plain text.
QString inlineHtml(const IHelpBlock& block, std::vector<unsigned long>& links) {
  QString out;
  for (const IHelpText& run : block.content) {
    if (run.linkPanel) {
      links.push_back(run.linkPanel);
      // The number goes in first and the text last: a "%1" inside the text would otherwise be
      // taken as a place to fill by a later arg().
      out += QStringLiteral("<a href=\"panel:%1\">%2</a>").arg(run.linkPanel).arg(html(run.text));
    } else {
      out += html(run.text);
    }
  }
  return out;
}

// Blocks arrive as a flat sequence, while HTML needs a list element around neighbouring items. The
// open state remembers which list is running: a term, its text and a list item give one dl with dt
// and dd, then its end tag, then a ul with one li.
QString panelHtml(const IHelpPanel& panel, std::vector<unsigned long>& links) {
  QString out = QStringLiteral("<h2>%1</h2>").arg(html(panel.heading));
  enum class Open { none, definitions, bullets } open = Open::none;
  // Ends the running list, if there is one; with none open it adds nothing, so it can be called
  // before any block.
  auto close = [&] {
    if (open == Open::definitions) out += QStringLiteral("</dl>");
    if (open == Open::bullets) out += QStringLiteral("</ul>");
    open = Open::none;
  };
  for (const IHelpBlock& block : panel.blocks) {
    const QString text = inlineHtml(block, links);
    switch (block.kind) {
      case IHelpBlock::Kind::paragraph:
        close();
        out += QStringLiteral("<p>%1</p>").arg(text);
        break;
      case IHelpBlock::Kind::definitionTerm:
      case IHelpBlock::Kind::definitionText:
        // Terms and texts share one dl, so only a change from another kind of block starts a new
        // one.
        if (open != Open::definitions) {
          close();
          out += QStringLiteral("<dl>");
          open = Open::definitions;
        }
        out += block.kind == IHelpBlock::Kind::definitionTerm
                   ? QStringLiteral("<dt><b>%1</b></dt>").arg(text)
                   : QStringLiteral("<dd>%1</dd>").arg(text);
        break;
      case IHelpBlock::Kind::listItem:
        if (open != Open::bullets) {
          close();
          out += QStringLiteral("<ul>");
          open = Open::bullets;
        }
        out += QStringLiteral("<li>%1</li>").arg(text);
        break;
    }
  }
  // A panel that ends inside a list still needs the end tag.
  close();
  return out;
}

}  // namespace

HelpViewer::HelpViewer(IHelpLibraries* libraries, QWidget* parent)
    : QWidget(parent), libraries_(libraries) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);

  auto* bar = new QHBoxLayout;
  bar->setSpacing(4);
  backButton_ = new QToolButton(this);
  backButton_->setText(QStringLiteral("&Back"));
  backButton_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  backButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  backButton_->setToolTip(QStringLiteral("Back to the page shown before (Alt+Left)"));
  contentsButton_ = new QToolButton(this);
  contentsButton_->setText(QStringLiteral("&Contents"));
  contentsButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  contentsButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->addWidget(backButton_);
  bar->addWidget(contentsButton_);
  bar->addStretch(1);
  layout->addLayout(bar);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  contentsList_ = new QListWidget(splitter);
  contentsList_->setUniformItemSizes(true);
  page_ = new QTextBrowser(splitter);
  // The browser must not try to load "panel:" addresses as documents; with this off it only
  // reports the click, and the handler below picks the page.
  page_->setOpenLinks(false);
  page_->setOpenExternalLinks(false);
  page_->document()->setDocumentMargin(10);
  splitter->addWidget(contentsList_);
  splitter->addWidget(page_);
  // Extra width goes to the page; the contents list keeps its own.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({170, 400});
  splitter->setChildrenCollapsible(false);
  layout->addWidget(splitter, 1);

  connect(backButton_, &QToolButton::clicked, this, [this] { back(); });
  connect(contentsButton_, &QToolButton::clicked, this, [this] { showContents(); });
  // Escape closes the help, as in the platform's own help.
  auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escapeKey, &QShortcut::activated, this, [this] { close(); });
  auto* backKey = new QShortcut(QKeySequence(QKeySequence::Back), this);
  connect(backKey, &QShortcut::activated, this, [this] { back(); });
  connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // A link reads "panel:12", so the path is "12". Links with another scheme are ignored.
    if (url.scheme() == QLatin1String("panel")) showPanel(url.path().toULong());
  });
  connect(contentsList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const unsigned long panel = item->data(panelRole).toULongLong();
    // One mouse click can both click and activate an item. Comparing with current_ keeps the
    // second signal from adding a found panel to the history again.
    if (panel != current_) showPanel(panel);
  });
  connect(contentsList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const unsigned long panel = item->data(panelRole).toULongLong();
    if (panel != current_) showPanel(panel);
  });
  resize(620, 480);
  // The history is still empty, so Back starts disabled.
  updateButtons();
}

// Fills the list on the first call and then leaves it alone until showContents() clears
// contentsListed_.
void HelpViewer::refreshContentsList() {
  if (contentsListed_) return;
  contentsListed_ = true;
  contentsList_->clear();
  for (const IHelpLibraries::Heading& h : libraries_->contents()) {
    auto* item = new QListWidgetItem(QString::fromUtf8(h.heading), contentsList_);
    item->setData(panelRole, static_cast<qulonglong>(h.panel));
  }
}

// The list is filled first, because the entry of the panel is selected in it further down. The
// number enters the history before the result is looked at, so a panel that was not found also
// counts as a page for Back.
bool HelpViewer::showPanel(unsigned long number) {
  refreshContentsList();
  const IHelpLibraries::Found found = libraries_->find(number);
  history_.push_back(number);
  links_.clear();
  if (found.panel) {
    current_ = number;
    heading_ = QString::fromUtf8(found.panel->heading);
    message_.clear();
    page_->setHtml(panelHtml(*found.panel, links_));
  } else {
    current_ = 0;
    heading_ = QStringLiteral("Help is not available");
    message_ = QString::fromUtf8(found.message);
    // The reader gets the message on the page; the details go to standard error only.
    std::fprintf(stderr, "%s\n", found.details.c_str());
    QString body = QStringLiteral("<h2>%1</h2>").arg(heading_.toHtmlEscaped());
    for (const QString& line : message_.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      body += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    }
    page_->setHtml(body);
  }
  for (int i = 0; i < contentsList_->count(); ++i) {
    QListWidgetItem* item = contentsList_->item(i);
    // The test for a nonzero current_ keeps a failed lookup from selecting an entry.
    if (item->data(panelRole).toULongLong() == current_ && current_) {
      contentsList_->setCurrentItem(item);
      break;
    }
  }
  if (!current_) contentsList_->clearSelection();
  updateButtons();
  return found.panel != nullptr;
}

// Reads the headings anew for both the list and the page, and enters the history as 0. Problems
// reported by the libraries appear below the headings and are joined in message_, each ended by a
// newline.
void HelpViewer::showContents() {
  contentsListed_ = false;
  refreshContentsList();
  std::vector<std::string> problems;
  const auto headings = libraries_->contents(&problems);
  history_.push_back(0);
  links_.clear();
  current_ = 0;
  heading_ = QStringLiteral("Contents");
  message_.clear();
  QString body = QStringLiteral("<h2>Contents</h2>");
  if (headings.empty() && problems.empty()) body += QStringLiteral("<p>There are no help pages.</p>");
  if (!headings.empty()) body += QStringLiteral("<ul>");
  for (const auto& h : headings) {
    links_.push_back(h.panel);
    body += QStringLiteral("<li><a href=\"panel:%1\">%2</a></li>").arg(h.panel).arg(html(h.heading));
  }
  if (!headings.empty()) body += QStringLiteral("</ul>");
  for (const std::string& problem : problems) {
    message_ += QString::fromUtf8(problem) + QLatin1Char('\n');
    body += QStringLiteral("<p><i>%1</i></p>").arg(html(problem));
  }
  page_->setHtml(body);
  contentsList_->clearSelection();
  contentsList_->setFocus();
  updateButtons();
}

// Leaves history_ untouched; each nonempty line of the text becomes a paragraph of its own.
void HelpViewer::showMessage(const QString& heading, const QString& text) {
  refreshContentsList();
  links_.clear();
  current_ = 0;
  heading_ = heading;
  message_ = text;
  QString body = QStringLiteral("<h2>%1</h2>").arg(heading.toHtmlEscaped());
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    body += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
  }
  page_->setHtml(body);
  contentsList_->clearSelection();
  updateButtons();
}

// The last history entry is dropped, and the one before it is taken out too, because showing it
// pushes it again. With {3, 7}, both are removed and showPanel(3) leaves {3}; Back is then
// disabled.
bool HelpViewer::back() {
  if (history_.size() < 2) return false;
  history_.pop_back();
  const unsigned long previous = history_.back();
  history_.pop_back();
  if (previous)
    showPanel(previous);
  else
    showContents();
  return true;
}

QString HelpViewer::pageText() const { return page_->toPlainText(); }

// Back needs two entries, the last page and one before it.
void HelpViewer::updateButtons() { backButton_->setEnabled(history_.size() > 1); }
