/*
 * Keeps a list of pages beside a Qt tab widget and addresses both through page handles.
 * addLastPage appends to both, so the index that indexOf finds in pages_ is also the tab's index.
 * Code that inserts, removes or moves a page must change both alike, or handles would reach the
 * wrong tab. With a handle that isn't found, setters do nothing and getters return an empty value.
 */
#include "INotebook.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "NotebookWidget.h"
#include "ApplicationPrivate.h"
#include "Conversions.h"

namespace {
INotebook::Style& defaultStyle() {
  static INotebook::Style style = IWindow::visible | INotebook::spiralBinding |
                                  INotebook::backPagesBottomRight | INotebook::majorTabsRight |
                                  INotebook::squareTabs | INotebook::statusTextLeft |
                                  INotebook::tabTextLeft;
  return style;
}

Qt::Alignment horizontalAlignment(const INotebook::Style& style, const INotebook::Style& left,
                                  const INotebook::Style& centre, const INotebook::Style& right) {
  // Centre is tested before right and so wins if a style has both; left is also the result when
  // none of the three is set.
  if (style.contains(centre)) return Qt::AlignHCenter;
  if (style.contains(right)) return Qt::AlignRight;
  (void)left;
  return Qt::AlignLeft;
}
}  // namespace

INotebook::Style INotebook::currentDefaultStyle() { return defaultStyle(); }
void INotebook::setDefaultStyle(const Style& style) { defaultStyle() = style; }

INotebook::INotebook(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect,
                     const Style& style)
    : style_(style) {
  layer::ensureApplication();
  auto* notebook = new NotebookWidget;
  // Only majorTabsRight is tested, so it prevails when majorTabsTop is set as well.
  if (style.contains(majorTabsRight)) notebook->setTabPosition(QTabWidget::East);
  notebook->notebookTabBar()->setTextAlignment(
      horizontalAlignment(style, tabTextLeft, tabTextCenter, tabTextRight) | Qt::AlignVCenter);
  notebook->setTabShape(QTabWidget::Rounded);
  initialize(notebook, id, parent, owner);
  if (!rect.isEmpty()) moveSizeTo(rect);
  if (!style.contains(IWindow::visible)) notebook->hide();
}

NotebookWidget* INotebook::notebookWidget() const {
  return static_cast<NotebookWidget*>(widget());
}

int INotebook::indexOf(const IPageHandle& page) const {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i].handle == page) return static_cast<int>(i);
  }
  return -1;
}

IPageHandle INotebook::addLastPage(const PageSettings& settings, IWindow* window) {
  NotebookWidget* notebook = notebookWidget();
  if (!notebook) return IPageHandle();
  auto* container = new QWidget;
  auto* layout = new QVBoxLayout(container);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (window && window->isValid()) {
    // The container becomes the Qt parent and owner of the widget, while pages_ keeps only a bare
    // pointer to the IWindow object.
    window->widget()->setParent(container);
    layout->addWidget(window->widget(), 1);
    // QWidget::setParent hides the widget, so without this call the page would look empty.
    window->widget()->show();
  } else {
    // The stretch takes the place of the window and keeps a status line at the foot of an empty
    // page.
    layout->addStretch(1);
  }
  QLabel* status = nullptr;
  if (settings.hasStatusLine()) {
    auto* line = new QFrame(container);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    status = new QLabel(container);
    status->setTextFormat(Qt::PlainText);
    status->setContentsMargins(6, 3, 6, 3);
    status->setAlignment(horizontalAlignment(style_, statusTextLeft, statusTextCenter,
                                             statusTextRight) |
                         Qt::AlignVCenter);
    // The 6 covers the top and bottom margins of 3 each: a font height of 16 gives at least 22, so
    // the line keeps its height when its text is empty.
    status->setMinimumHeight(status->fontMetrics().height() + 6);
    status->setText(layer::toQt(settings.statusText()));
    layout->addWidget(status);
  }
  // Numbers count up from 1 and aren't reused, which leaves 0 for the invalid handle.
  const IPageHandle handle(nextHandle_++);
  // The page is recorded before addTab because the first tab becomes current at once and
  // currentChanged is emitted; a slot that calls topPage() then already finds the page.
  pages_.push_back(Page{handle, window, container, status});
  notebook->addTab(container, layer::toQt(settings.tabText()));
  return handle;
}

INotebook& INotebook::setStatusText(const IPageHandle& page, const char* text) {
  const int index = indexOf(page);
  if (index >= 0 && pages_[index].status) pages_[index].status->setText(layer::toQt(text));
  return *this;
}

IString INotebook::statusText(const IPageHandle& page) const {
  const int index = indexOf(page);
  if (index < 0 || !pages_[index].status) return IString();
  return IString(layer::fromQt(pages_[index].status->text()));
}

IString INotebook::tabText(const IPageHandle& page) const {
  const int index = indexOf(page);
  if (index < 0 || !notebookWidget()) return IString();
  return IString(layer::fromQt(notebookWidget()->tabText(index)));
}

INotebook& INotebook::setTabText(const IPageHandle& page, const char* text) {
  const int index = indexOf(page);
  if (index >= 0 && notebookWidget()) notebookWidget()->setTabText(index, layer::toQt(text));
  return *this;
}

IWindow* INotebook::window(const IPageHandle& page) const {
  const int index = indexOf(page);
  return index < 0 ? nullptr : pages_[index].window;
}

IPageHandle INotebook::topPage() const {
  if (!notebookWidget()) return IPageHandle();
  const int index = notebookWidget()->currentIndex();
  // currentIndex() is -1 when there are no tabs, which gives the invalid handle.
  return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index].handle
                                                                : IPageHandle();
}

INotebook& INotebook::turnToPage(const IPageHandle& page) {
  const int index = indexOf(page);
  if (index >= 0 && notebookWidget()) notebookWidget()->setCurrentIndex(index);
  return *this;
}

IPageHandle INotebook::firstPage() const {
  return pages_.empty() ? IPageHandle() : pages_.front().handle;
}

IPageHandle INotebook::lastPage() const {
  return pages_.empty() ? IPageHandle() : pages_.back().handle;
}

IPageHandle INotebook::nextPage(const IPageHandle& page) const {
  const int index = indexOf(page);
  // The last page and an unknown handle both give the invalid handle, which is how a Cursor's
  // forward walk ends.
  if (index < 0 || index + 1 >= static_cast<int>(pages_.size())) return IPageHandle();
  return pages_[index + 1].handle;
}

IPageHandle INotebook::previousPage(const IPageHandle& page) const {
  const int index = indexOf(page);
  // One test covers both an unknown page (-1) and the first page (0), which has no predecessor.
  if (index <= 0) return IPageHandle();
  return pages_[index - 1].handle;
}

unsigned long INotebook::pagesFrom(const IPageHandle& page) const {
  const int index = indexOf(page);
  // With 5 pages, the third has index 2 and the result is 3.
  return index < 0 ? 0 : static_cast<unsigned long>(pages_.size() - index);
}
