#pragma once
// A container: a window that shows objects (ICnrObj) in one of three views.
//   flowed name view  each object's icon with its text beside it, in columns
//                     that fill from top to bottom, then left to right;
//   flowed text view  the same with the texts alone;
//   icon view         large icons with the text below, arranged in rows.
//
// The container cursor is the object that has the keyboard focus; it moves
// with the arrow keys and the mouse. In single selection (the default) the
// selected object is the cursored one; in multiple selection a click or the
// space bar toggles an object's selection and moving the cursor selects
// nothing.
//
// Every container takes the class's process-wide default style when it is
// built: a later setDefaultStyle() changes only containers built after it.
//
// Enter or a double click on an object, F1 and a pop-up menu request
// (right button or the menu key) reach the container's ICnrHandler and
// ICnrMenuHandler. Drag and drop: IDMHandler.

#include <memory>
#include <vector>

#include "ICnrObj.h"
#include "IWindow.h"

class ContainerObjectIterator;
class DragItemProviderBase;
class ContainerView;
class QListWidgetItem;

class ICnrCtl : public IWindow {
public:
  using Style = IWindow::Style;
  static constexpr Style singleSelection{0x100};
  static constexpr Style multipleSelection{0x200};
  static constexpr Style extendedSelection{0x400};
  static constexpr Style readOnly{0x800};

  // The view a container starts in.
  using Attribute = IStyleFlags<ICnrCtl>;
  static constexpr Attribute iconView{0x1};
  static constexpr Attribute flowedNameView{0x2};
  static constexpr Attribute flowedTextView{0x4};

  // visible | singleSelection until changed.
  static Style currentDefaultStyle();
  static void setDefaultStyle(const Style& style);
  // iconView until changed.
  static Attribute currentDefaultAttributes();
  static void setDefaultAttributes(const Attribute& attributes);

  ICnrCtl(unsigned long id, IWindow* parent, IWindow* owner,
          const IRectangle& rect = IRectangle(), const Style& style = currentDefaultStyle(),
          const Attribute& attributes = currentDefaultAttributes());
  ~ICnrCtl() override;

  const Style& style() const { return style_; }
  bool isMultipleSelection() const;

  // Objects. Adding an object that is already here does nothing; parent is
  // accepted for the platform's shape and ignored (no trees).
  ICnrCtl& addObject(const ICnrObj* newObject, ICnrObj* parent = nullptr);
  // Takes the object out of this container (or of every container that
  // holds it); the object itself lives on.
  ICnrCtl& removeObject(ICnrObj* object, IBase::Boolean fromAllContainers = false);
  bool containsObject(const ICnrObj* object) const;
  unsigned long objectCount() const { return static_cast<unsigned long>(objects_.size()); }
  // The objects in container order.
  const std::vector<ICnrObj*>& objects() const { return objects_; }

  // When set, the container deletes, when it is destroyed, the objects that
  // it holds and those it took out (removeObject), unless another container
  // holds them by then.
  ICnrCtl& setDeleteObjectsWhenDestroyed(bool deleteObjects = true);
  bool willDeleteObjectsWhenDestroyed() const { return deleteObjects_; }

  // Views.
  ICnrCtl& showFlowedNameView();
  ICnrCtl& showFlowedTextView();
  ICnrCtl& showIconView();
  bool isFlowedNameView() const { return view_ == View::flowedName; }
  bool isFlowedTextView() const { return view_ == View::flowedText; }
  bool isIconView() const { return view_ == View::icon; }
  ICnrCtl& setIconSize(const ISize& size);
  ISize iconSize() const { return iconSize_; }
  // Lines the icons of the icon view up in rows from the top left.
  ICnrCtl& arrangeIconView();

  // The container cursor.
  ICnrObj* cursoredObject() const;
  ICnrCtl& setCursor(const ICnrObj* object);
  // Selection.
  ICnrCtl& setSelected(const ICnrObj* object, bool selected = true);
  ICnrCtl& removeSelected(const ICnrObj* object) { return setSelected(object, false); }
  bool isSelected(const ICnrObj* object) const;
  // The selected objects in container order.
  std::vector<ICnrObj*> selectedObjects() const;
  // Source emphasis: the outline that marks the object a pop-up menu or a
  // drag acts on.
  ICnrCtl& setSourceEmphasis(const ICnrObj* object, bool on = true);
  bool hasSourceEmphasis(const ICnrObj* object) const;
  bool hasEmphasis(const ICnrObj* object, ICnrObj::Attribute attribute) const;

  // Sorting, stable: the comparison answers < 0 when a goes before b.
  class CompareFn {
  public:
    virtual ~CompareFn() = default;
    virtual int isEqual(ICnrObj* a, ICnrObj* b, ICnrCtl* container) const = 0;
  };
  ICnrCtl& sort(const CompareFn& compare);
  // Byte order of the texts.
  ICnrCtl& sortByIconText(bool ascending = true);

  // Calls iterator.applyTo for every object in container order until it
  // answers false; answers whether the walk reached the end.
  bool allObjectsDo(ContainerObjectIterator& iterator);

  // Redraws one object (the whole container without one).
  using IWindow::refresh;
  ICnrCtl& refresh(const ICnrObj* object);

  // Walks the objects that have an emphasis (or all of them with none), in
  // container order. The cursor follows the container as it is: an object
  // taken out ends the walk at it.
  class ObjectCursor {
  public:
    explicit ObjectCursor(const ICnrCtl& container, ICnrObj::Attribute attribute = ICnrObj::none);
    bool setToFirst();
    bool setToNext();
    bool isValid() const;
    void invalidate() { current_ = nullptr; }
    ICnrObj* current() const { return isValid() ? current_ : nullptr; }

  private:
    bool matches(const ICnrObj* object) const;
    bool seekFrom(std::size_t index);
    const ICnrCtl& container_;
    ICnrObj::Attribute attribute_;
    ICnrObj* current_ = nullptr;
  };

  // Walks the objects whose text matches, in container order.
  //   caseSensitive  letters must agree in case;
  //   exactLength    the object's text is the whole search text, no more;
  //   prefix         (without exactLength) the text starts the object's
  //                  text; without both, it may stand anywhere in it.
  class TextCursor {
  public:
    TextCursor(const ICnrCtl& container, const IString& text, bool caseSensitive = true,
               bool prefix = false, bool exactLength = true);
    bool setToFirst();
    bool setToNext();
    bool isValid() const;
    void invalidate() { current_ = nullptr; }
    ICnrObj* current() const { return isValid() ? current_ : nullptr; }
    bool matches(const IString& objectText) const;

  private:
    bool seekFrom(std::size_t index);
    const ICnrCtl& container_;
    std::string text_;
    bool caseSensitive_;
    bool prefix_;
    bool exactLength_;
    ICnrObj* current_ = nullptr;
  };
  // Takes the cursor's object out of the container; the cursor becomes
  // invalid. Answers whether there was one.
  bool removeObjectAt(TextCursor& cursor);

protected:
  void windowDestroyed() override;

private:
  friend class ICnrObj;
  friend class IDMHandler;
  friend struct ContainerAccess;
  friend class IPlatformTest;
  friend class ContainerView;
  // What the layer's view, help and drag and drop call.
  void openRequested(ICnrObj* object);
  void helpRequested();
  bool menuRequested(ICnrObj* object, const IPoint& desktopPosition);
  ICnrObj* objectAt(const IPoint& position) const;  // container coordinates
  ICnrObj* objectFor(const QListWidgetItem* item) const;
  ContainerView* view() const { return view_widget_; }
  bool isDragSource() const { return dragSource_; }
  bool isDropTarget() const { return dropTarget_; }
  enum class View { flowedName, flowedText, icon };
  QListWidgetItem* itemFor(const ICnrObj* object) const;
  void objectChanged(ICnrObj* object);
  void forget(ICnrObj* object);
  void applyView();
  void updateIcon(QListWidgetItem* item, const ICnrObj* object);
  void deleteOwnedObjects();
  int indexOf(const ICnrObj* object) const;

  Style style_;
  ContainerView* view_widget_ = nullptr;
  View view_ = View::icon;
  ISize iconSize_{32, 32};
  std::vector<ICnrObj*> objects_;
  std::vector<ICnrObj*> removed_;  // taken out, to delete with the container
  bool deleteObjects_ = false;
  bool dragSource_ = false;
  bool dropTarget_ = false;
};
