#include "IComboBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "ApplicationPrivate.h"
#include "Conversions.h"

namespace {

IComboBox::Style& defaultStyle() {
  static IComboBox::Style style = IWindow::visible | IComboBox::simpleType;
  return style;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters without regard to case, then bytes.
int compareEntries(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(lower(a[i]));
    const auto y = static_cast<unsigned char>(lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

// Up and Down in the text field move through the list.
class ArrowKeys : public QObject {
public:
  ArrowKeys(QLineEdit* edit, QListWidget* list) : QObject(edit), edit_(edit), list_(list) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || list_->count() == 0) return false;
    int row = list_->currentRow();
    row = key == Qt::Key_Down ? std::min(row + 1, list_->count() - 1) : std::max(row - 1, 0);
    list_->setCurrentRow(row);
    edit_->setText(list_->item(row)->text());
    edit_->selectAll();
    return true;
  }

private:
  QLineEdit* edit_;
  QListWidget* list_;
};

}  // namespace

// Fills the list control as it is about to be shown or laid out.
class IComboBox::ListFiller : public QObject {
public:
  ListFiller(const IComboBox* box, QObject* list) : QObject(list), box_(box) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Polish) box_->fillList();
    return false;
  }

private:
  const IComboBox* box_;
};

IComboBox::Style IComboBox::currentDefaultStyle() { return defaultStyle(); }
void IComboBox::setDefaultStyle(const Style& style) { defaultStyle() = style; }

IComboBox::IComboBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect,
                     const Style& style) {
  layer::ensureApplication();
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  edit_ = new QLineEdit(box);
  list_ = new QListWidget(box);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setFocusPolicy(Qt::ClickFocus);
  list_->setUniformItemSizes(true);  // one line of text each: no need to measure every entry
  layout->addWidget(edit_);
  layout->addWidget(list_, 1);
  box->setFocusProxy(edit_);
  edit_->installEventFilter(new ArrowKeys(edit_, list_));
  QObject::connect(list_, &QListWidget::itemClicked, edit_, [this](QListWidgetItem* item) {
    edit_->setText(item->text());
    edit_->setFocus();
    edit_->selectAll();
  });
  list_->installEventFilter(new ListFiller(this, list_));
  initialize(box, id, parent, owner);
  if (!rect.isEmpty()) moveSizeTo(rect);
  if (!style.contains(IWindow::visible)) box->hide();
}

unsigned long IComboBox::add(unsigned long index, const char* text) {
  if (!list_) return 0;
  std::string entry = text ? text : "";
  const int count = static_cast<int>(entries_.size());
  int row = count;
  if (index == ascending || index == descending) {
    // After the last entry that does not sort after the new one (equal
    // entries keep the order they were added in); the list is in that order,
    // so a binary search finds the place.
    int low = 0;
    int high = count;
    while (low < high) {
      const int middle = low + (high - low) / 2;
      const int order = compareEntries(entry, entries_[static_cast<std::size_t>(middle)]);
      if (index == ascending ? order < 0 : order > 0) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    row = low;
  } else if (index != end && index < static_cast<unsigned long>(count)) {
    row = static_cast<int>(index);
  }
  // While the list is hidden its control is filled once, when it is shown:
  // a control filled one row at a time takes long for thousands of entries.
  if (!listBehind_ && list_->isVisible()) {
    list_->insertItem(row, layer::toQt(entry));
  } else {
    listBehind_ = true;
  }
  entries_.insert(entries_.begin() + row, std::move(entry));
  return static_cast<unsigned long>(row);
}

IComboBox& IComboBox::addSorted(unsigned long order, const std::vector<IString>& texts) {
  if (!list_) return *this;
  const bool up = order != descending;
  // "a goes before b": the order of add(order, ...), where an entry goes
  // after the entries it does not sort before.
  auto before = [up](const std::string& a, const std::string& b) {
    const int c = compareEntries(a, b);
    return up ? c < 0 : c > 0;
  };
  std::vector<std::string> added;
  added.reserve(texts.size());
  for (const IString& text : texts) added.push_back(text.str());
  std::stable_sort(added.begin(), added.end(), before);
  std::vector<std::string> merged;
  merged.reserve(entries_.size() + added.size());
  // Equal entries: those already listed first, then the new ones in the
  // order given, as one insertion after another would leave them.
  std::merge(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()),
             std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
             std::back_inserter(merged), before);
  entries_ = std::move(merged);
  listBehind_ = true;
  if (list_->isVisible()) fillList();
  return *this;
}

void IComboBox::fillList() const {
  if (!listBehind_ || !list_) return;
  listBehind_ = false;
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries_.size()));
  for (const std::string& entry : entries_) texts.push_back(layer::toQt(entry));
  list_->clear();
  list_->addItems(texts);
}

QListWidget* IComboBox::list() const {
  fillList();
  return list_;
}

unsigned long IComboBox::count() const { return list_ ? static_cast<unsigned long>(entries_.size()) : 0; }

IString IComboBox::itemText(unsigned long index) const {
  if (!list_ || index >= count()) return IString();
  return IString(entries_[index]);
}

IComboBox& IComboBox::remove(unsigned long index) {
  if (!list_ || index >= count()) return *this;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  if (!listBehind_) delete list_->takeItem(static_cast<int>(index));
  return *this;
}

IComboBox& IComboBox::removeAll() {
  entries_.clear();
  listBehind_ = false;
  if (list_) list_->clear();
  return *this;
}

IComboBox& IComboBox::setText(const char* text) {
  if (edit_) edit_->setText(layer::toQt(text));
  return *this;
}

IComboBox& IComboBox::selectText() {
  if (edit_) edit_->selectAll();
  return *this;
}

IString IComboBox::text() const { return edit_ ? IString(layer::fromQt(edit_->text())) : IString(); }

bool IComboBox::Cursor::setToFirst() {
  index_ = 0;
  valid_ = box_.count() > 0;
  return valid_;
}

bool IComboBox::Cursor::setToNext() {
  if (!isValid()) return false;
  ++index_;
  valid_ = index_ < box_.count();
  return valid_;
}

IString IComboBox::elementAt(const Cursor& cursor) const {
  return cursor.isValid() ? itemText(cursor.index_) : IString();
}

IComboBox& IComboBox::removeAt(Cursor& cursor) {
  if (cursor.isValid()) remove(cursor.index_);
  cursor.invalidate();
  return *this;
}
