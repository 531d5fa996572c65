#pragma once
// A display object with an ordered list of children (index 0 is drawn first, at the back).
// Index operations stay cheap for thousands of children (see ChildList: adding on top, taking
// out and putting on top are O(log n)), and names are kept in an index.
// Events: adding dispatches "added" (bubbling) on the child, then "addedToStage" on the child
// and each descendant when the container is on the stage; removing dispatches "removed" and
// "removedFromStage" the same way while the child is still in the list.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/display/ChildList.h"
#include "rt/display/InteractiveObject.h"

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
 public:
  DisplayObjectContainer() = default;
  ~DisplayObjectContainer() override;

  std::string className() const override { return "DisplayObjectContainer"; }
  DisplayObjectContainer* asContainer() override { return this; }

  // Adding a child that has a parent removes it from there first. ArgumentError #2024 when the
  // child is this container or one of its ancestors; RangeError #2006 for a bad index;
  // TypeError #2007 for a null child.
  std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
  std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // ArgumentError #2025 when it is not a child of this container.
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  // Removes the children in beginIndex..endIndex (inclusive; the default end is the last child).
  // RangeError #2006 when either index is not in the list (an empty list with the defaults is fine).
  void removeChildren(int beginIndex = 0, int endIndex = 0x7fffffff);

  int numChildren() const { return children_.size(); }
  // RangeError #2006 for a bad index.
  const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
  // The first child (lowest index) with the name, or nullptr.
  std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
  // ArgumentError #2025 when it is not a child.
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, int index);
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  void swapChildrenAt(int indexA, int indexB);
  // Whether the object is this container or one of its descendants.
  bool contains(const DisplayObject* object) const;
  // The children in order, for walking them; the list must not change during the walk.
  const ChildList& children() const { return children_; }

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  // The object that receives a pointer event at a stage point, or nullptr: children are tried
  // from the front; invisible objects, disabled subtrees and points outside a child's mask or
  // scroll rectangle are skipped; a hit on a plain
  // shape, bitmap or non-interactive content goes to its nearest mouse-enabled interactive
  // ancestor; with mouseChildren off the container itself takes the hits of its children.
  // Shapes are hit-tested exactly, transparent fills included.
  InteractiveObject* hitTarget(double stageX, double stageY);
  // Every object under the stage point, front to back, regardless of mouseEnabled.
  std::vector<std::shared_ptr<DisplayObject>> getObjectsUnderPoint(double stageX, double stageY);

  Value getProperty(const std::string& name) const override;
  void setProperty(const std::string& name, const Value& value) override;
  bool hasProperty(const std::string& name) const override;

 protected:
  // Called after a child joined this container's list (not after a move within it).
  virtual void childAdded(const std::shared_ptr<DisplayObject>& child) { (void)child; }
  Rectangle subtreeBounds(bool withStrokes) const override;
  bool hitsSubtree(const Point& local, bool shapeFlag) const override;

 private:
  friend class DisplayObject;
  void insertAt(std::shared_ptr<DisplayObject> child, int index);
  void detach(DisplayObject& child);
  void checkIndex(int index, int size) const;
  void onChildRenamed(DisplayObject* child, const std::string& oldName);
  // The interactive object a local point picks among the children and own content; `landed`
  // tells a caller that a plain shape was hit and the nearest enabled ancestor takes it.
  InteractiveObject* pick(const Point& local, bool& landed);

  ChildList children_;
  std::unordered_multimap<std::string, DisplayObject*> byName_;
  bool mouseChildren_ = true;
};

// Dispatches "addedToStage" or "removedFromStage" on the object and every descendant, parents first.
void dispatchStageEvent(DisplayObject& object, const char* type);

}  // namespace rt
