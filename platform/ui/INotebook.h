#pragma once
// A notebook: pages with tabs, one page on top. Tabs stand on the right
// (majorTabsRight) or at the top; each page that asks for it has a status
// line at its foot. Pages are added at the end and are known by their
// IPageHandle; a Cursor walks them from the first to the last.

#include <string>
#include <vector>

#include "IString.h"
#include "IWindow.h"

class NotebookWidget;
class QLabel;

class IPageHandle {
public:
  IPageHandle() = default;
  explicit IPageHandle(unsigned long value) : value_(value) {}
  unsigned long asUnsignedLong() const { return value_; }
  bool isValid() const { return value_ != 0; }
  bool operator==(const IPageHandle&) const = default;

private:
  unsigned long value_ = 0;
};

class INotebook : public IWindow {
public:
  using Style = IWindow::Style;
  static constexpr Style spiralBinding{0x100};
  static constexpr Style solidBinding{0x200};
  static constexpr Style backPagesBottomRight{0x400};
  static constexpr Style backPagesBottomLeft{0x800};
  static constexpr Style majorTabsRight{0x1000};
  static constexpr Style majorTabsTop{0x2000};
  static constexpr Style roundedTabs{0x4000};
  static constexpr Style squareTabs{0x8000};
  static constexpr Style statusTextLeft{0x10000};
  static constexpr Style statusTextRight{0x20000};
  static constexpr Style statusTextCenter{0x40000};
  static constexpr Style tabTextLeft{0x80000};
  static constexpr Style tabTextRight{0x100000};
  static constexpr Style tabTextCenter{0x200000};
  // visible, spiral binding, back pages bottom right, major tabs right,
  // square tabs, status and tab texts left-aligned.
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);

  class PageSettings {
  public:
    enum Attribute : unsigned long {
      noAttribute = 0,
      majorTab = 0x1,
      minorTab = 0x2,
      autoPageSize = 0x4,
      statusTextOn = 0x8,
    };
    PageSettings() = default;
    explicit PageSettings(unsigned long attributes) : attributes_(attributes) {}
    PageSettings(const char* tabText, const char* statusText, unsigned long attributes)
        : attributes_(attributes), tabText_(tabText ? tabText : ""),
          statusText_(statusText ? statusText : "") {}
    PageSettings& setAttribute(unsigned long attributes) { attributes_ = attributes; return *this; }
    PageSettings& setTabText(const char* text) { tabText_ = text ? text : ""; return *this; }
    PageSettings& setStatusText(const char* text) { statusText_ = text ? text : ""; return *this; }
    unsigned long attributes() const { return attributes_; }
    bool hasStatusLine() const { return attributes_ & statusTextOn; }
    const std::string& tabText() const { return tabText_; }
    const std::string& statusText() const { return statusText_; }

  private:
    unsigned long attributes_ = majorTab | autoPageSize;
    std::string tabText_;
    std::string statusText_;
  };

  INotebook(unsigned long id, IWindow* parent, IWindow* owner,
            const IRectangle& rect = IRectangle(), const Style& style = currentDefaultStyle());

  // Adds a page after the last one. The window (any window; it is moved
  // into the notebook) fills the page; none gives an empty page.
  IPageHandle addLastPage(const PageSettings& settings, IWindow* window = nullptr);

  INotebook& setStatusText(const IPageHandle& page, const char* text);
  IString statusText(const IPageHandle& page) const;
  IString tabText(const IPageHandle& page) const;
  INotebook& setTabText(const IPageHandle& page, const char* text);
  IWindow* window(const IPageHandle& page) const;

  IPageHandle topPage() const;
  INotebook& turnToPage(const IPageHandle& page);
  IPageHandle firstPage() const;
  IPageHandle lastPage() const;
  IPageHandle nextPage(const IPageHandle& page) const;
  IPageHandle previousPage(const IPageHandle& page) const;
  unsigned long totalPages() const { return static_cast<unsigned long>(pages_.size()); }
  // The number of pages from page to the last one, page included (0 for a
  // page that is not in the notebook).
  unsigned long pagesFrom(const IPageHandle& page) const;

  class Cursor {
  public:
    explicit Cursor(const INotebook& notebook) : notebook_(notebook) {}
    bool setToFirst() { current_ = notebook_.firstPage(); return current_.isValid(); }
    bool setToNext() { current_ = notebook_.nextPage(current_); return current_.isValid(); }
    bool setToLast() { current_ = notebook_.lastPage(); return current_.isValid(); }
    bool isValid() const { return notebook_.indexOf(current_) >= 0; }
    void invalidate() { current_ = IPageHandle(); }
    IPageHandle current() const { return isValid() ? current_ : IPageHandle(); }

  private:
    const INotebook& notebook_;
    IPageHandle current_;
  };

private:
  struct Page {
    IPageHandle handle;
    IWindow* window;
    QWidget* container;
    QLabel* status;
  };
  int indexOf(const IPageHandle& page) const;
  NotebookWidget* notebookWidget() const;

  Style style_;
  std::vector<Page> pages_;
  unsigned long nextHandle_ = 1;
};
