/*
 * Keeps a node's children in three places that must agree: the ordered list, the name index and
 * each child's raw parent pointer. Adding and removing go through insertAt and detach, which
 * change all three together, while reordering touches the list alone. Events run listeners in the
 * middle of these calls, and listeners may change the tree, so the child's parent or the index is
 * checked again afterwards. Bounds and hit tests recurse through the children, converting between
 * each child's space and this one.
 */
#include "rt/display/DisplayObjectContainer.h"

#include <algorithm>

#include "rt/display/Stage.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

[[noreturn]] void notAChild() {
  throw ArgumentError("The supplied DisplayObject must be a child of the caller.", 2025);
}

}  // namespace

void dispatchStageEvent(DisplayObject& object, const char* type) {
  Event event(type);
  object.dispatchEvent(event);
  if (auto* c = object.asContainer()) {
    // The copied pointers keep the children alive and the walk valid while listeners change the
    // list. The copy is taken after the object's own dispatch, so children added there are
    // included.
    std::vector<std::shared_ptr<DisplayObject>> snapshot(c->children().begin(), c->children().end());
    for (auto& child : snapshot) dispatchStageEvent(*child, type);
  }
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children can outlive the container through other owners, and would otherwise keep a dangling
  // parent pointer.
  for (auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::checkIndex(int index, int size) const {
  if (index < 0 || index >= size) throw RangeError("The supplied index is out of bounds.", 2006);
}

void DisplayObjectContainer::insertAt(std::shared_ptr<DisplayObject> child, int index) {
  DisplayObject* raw = child.get();
  raw->parent_ = this;
  byName_.emplace(raw->name_, raw);
  children_.insert(index, std::move(child));
}

void DisplayObjectContainer::detach(DisplayObject& child) {
  auto range = byName_.equal_range(child.name_);
  // Siblings may share a name, so the entry is matched by pointer; erasing by name would drop the
  // others too.
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second == &child) {
      byName_.erase(it);
      break;
    }
  }
  child.parent_ = nullptr;
  children_.take(child);
}

// Expects the child to carry its new name already; the old one is passed in to find the stale
// entry.
void DisplayObjectContainer::onChildRenamed(DisplayObject* child, const std::string& oldName) {
  auto range = byName_.equal_range(oldName);
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second == child) {
      byName_.erase(it);
      break;
    }
  }
  byName_.emplace(child->name_, child);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
  int n = numChildren();
  // A child already here moves to the top, whose index is one lower: with 3 children that is 2,
  // not 3.
  if (child && child->parent_ == this) --n;
  return addChildAt(std::move(child), n);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child) throw TypeError("Parameter child must be non-null.", 2007);
  if (child.get() == this) throw ArgumentError("An object cannot be added as a child of itself.", 2024);
  // Would close a loop in the parent chain, and upward walks such as contains could run forever.
  if (auto* c = child->asContainer(); c && c->contains(this))
    throw ArgumentError("An object cannot be added as a child to one of it's children (or children's children, etc.).",
                        2150);
  if (child->parent_ == this) {
    checkIndex(index, numChildren());
    setChildIndex(child.get(), index);
    return child;
  }
  // Checked before the child leaves its old parent, so a bad index changes nothing. An index equal
  // to the size is allowed here and appends.
  if (index < 0 || index > numChildren()) throw RangeError("The supplied index is out of bounds.", 2006);
  if (child->parent_) {
    child->parent_->removeChild(child);
    // Listeners of the removal may have shortened this list: index 5 with 3 children left becomes
    // 3.
    index = std::min(index, numChildren());
  }
  insertAt(child, index);
  childAdded(child);
  Event added(Event::ADDED, true);
  child->dispatchEvent(added);
  // An "added" listener may have taken the child away again, and then this call must not announce
  // the stage to it.
  if (stage() && child->parent_ == this) dispatchStageEvent(*child, Event::ADDED_TO_STAGE);
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
  return removeChild(child.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
  if (!child) throw TypeError("Parameter child must be non-null.", 2007);
  return removeChildAt(getChildIndex(child));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  checkIndex(index, numChildren());
  std::shared_ptr<DisplayObject> child = children_.at(index);
  Event removed(Event::REMOVED, true);
  child->dispatchEvent(removed);
  // Kept from before the second dispatch, whose listeners may take this container itself off the
  // stage.
  Stage* onStage = stage();
  if (onStage) dispatchStageEvent(*child, Event::REMOVED_FROM_STAGE);
  // A listener may have moved or removed the child already.
  if (child->parent_ == this) {
    detach(*child);
    child->releaseRenderCaches();
  }
  // Keyboard focus does not stay with an object taken off the stage (typing would edit it unseen).
  if (onStage && !child->stage()) {
    InteractiveObject* focused = onStage->focus();
    auto* removedTree = child->asContainer();
    if (focused && (focused == child.get() || (removedTree && removedTree->contains(focused)))) onStage->setFocus(nullptr);
  }
  return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
  int n = numChildren();
  if (endIndex == 0x7fffffff) endIndex = n - 1;
  // With the default end, an empty list gives endIndex -1, which is accepted here rather than
  // rejected below.
  if (n == 0 && beginIndex == 0 && endIndex < 0) return;
  if (beginIndex < 0 || endIndex < 0 || beginIndex > endIndex || endIndex >= n)
    throw RangeError("The supplied index is out of bounds.", 2006);
  // Later children slide down after each removal, so 1..3 means removing index 1 three times. The
  // size is read again because listeners may remove children too.
  for (int count = endIndex - beginIndex + 1; count > 0 && beginIndex < numChildren(); --count)
    removeChildAt(beginIndex);
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const {
  checkIndex(index, numChildren());
  return children_.at(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
  auto range = byName_.equal_range(std::string(name));
  DisplayObject* best = nullptr;
  int bestIndex = 0;
  for (auto it = range.first; it != range.second; ++it) {
    int i = children_.indexOf(*it->second);
    // The multimap does not order equal names by child index, so the lowest is searched for:
    // matches at 4 and 2 give 2.
    if (!best || i < bestIndex) best = it->second, bestIndex = i;
  }
  return best ? children_.at(bestIndex) : nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  if (!child || child->parent_ != this) notAChild();
  return children_.indexOf(*child);
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  checkIndex(index, numChildren());
  if (from != index) children_.move(*child, index);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int indexA, int indexB) {
  checkIndex(indexA, numChildren());
  checkIndex(indexB, numChildren());
  if (indexA != indexB) children_.swapAt(indexA, indexB);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

Rectangle DisplayObjectContainer::subtreeBounds(bool withStrokes) const {
  Rectangle r = contentBounds(withStrokes);
  for (const auto& child : children_) {
    Rectangle cb = child->localBounds(withStrokes);
    if (cb.isEmpty()) continue;
    // A 10 by 10 child at x 5 with scaleX 2 covers x 5 to 25 here.
    r = r.unite(child->placementMatrix().transformRect(cb));
  }
  return r;
}

bool DisplayObjectContainer::hitsSubtree(const Point& local, bool shapeFlag) const {
  for (const auto& child : children_) {
    // A child squashed to nothing (scale 0) has no area to hit.
    if (!child->visible() || child->isMask() || child->matrix_.determinant() == 0) continue;
    // The inverse exists because zero determinants were skipped above. The result includes the
    // scroll offset, so it compares directly with scrollRect_.
    Point p = child->placementMatrix().inverted().transformPoint(local);
    if (child->hasScrollRect_ && !child->scrollRect_.containsPoint(p)) continue;
    if (child->hitsSubtree(p, shapeFlag)) return true;
  }
  return hitTestContent(local, shapeFlag);
}

// Has three outcomes: a target; null with landed set, when something was hit but an ancestor must
// take it; null with landed clear, when the caller goes on to what lies behind.
InteractiveObject* DisplayObjectContainer::pick(const Point& local, bool& landed) {
  landed = false;
  for (auto at = children_.end(); at != children_.begin();) {
    DisplayObject* child = (--at)->get();
    if (!child->visible() || child->isMask() || child->matrix_.determinant() == 0) continue;
    Point p = child->placementMatrix().inverted().transformPoint(local);
    if (child->hasScrollRect_ && !child->scrollRect_.containsPoint(p)) continue;
    if (child->mask()) {
      // The mask may sit elsewhere in the tree, so the point is passed in stage coordinates.
      Point global = localToGlobal(local);
      if (!child->mask()->hitTestPoint(global.x, global.y, true)) continue;
    }
    InteractiveObject* io = child->asInteractive();
    DisplayObjectContainer* c = child->asContainer();
    if (!io) {
      if (child->hitsSubtree(p, true)) {
        landed = true;
        return nullptr;
      }
      continue;
    }
    if (c && c->mouseChildren()) {
      bool childLanded = false;
      if (InteractiveObject* t = c->pick(p, childLanded)) return t;
      if (childLanded) {
        if (io->mouseEnabled()) return io;
        landed = true;
        return nullptr;
      }
      continue;
    }
    // Reached by interactive leaves and by containers with mouseChildren off. With mouseEnabled
    // off the pointer passes through to the siblings behind.
    if (io->mouseEnabled() && child->hitsSubtree(p, true)) return io;
  }
  if (hitTestContent(local, true)) landed = true;
  return nullptr;
}

InteractiveObject* DisplayObjectContainer::hitTarget(double stageX, double stageY) {
  bool isStage = dynamic_cast<Stage*>(this) != nullptr;
  if (!visible() && !isStage) return nullptr;
  Point local = globalToLocal({stageX, stageY});
  bool landed = false;
  InteractiveObject* t = mouseChildren() ? pick(local, landed) : nullptr;
  if (t) return t;
  // pick did not run, so the whole subtree is tested as one shape.
  if (!mouseChildren()) landed = hitsSubtree(local, true);
  if ((landed && mouseEnabled()) || isStage) return this;
  return nullptr;
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObjectContainer::getObjectsUnderPoint(double stageX,
                                                                                         double stageY) {
  std::vector<std::shared_ptr<DisplayObject>> out;
  for (auto at = children_.end(); at != children_.begin();) {
    const auto& child = *--at;
    if (!child->visible()) continue;
    if (auto* c = child->asContainer()) {
      auto inner = c->getObjectsUnderPoint(stageX, stageY);
      out.insert(out.end(), inner.begin(), inner.end());
    }
    // Tests the child's own drawing only, so a container is not listed merely because a descendant
    // was hit. It comes after the descendants, which lie in front of it.
    if (child->hitTestContent(child->globalToLocal({stageX, stageY}), true)) out.push_back(child);
  }
  return out;
}

Value DisplayObjectContainer::getProperty(const std::string& n) const {
  if (n == "numChildren") return numChildren();
  if (n == "mouseChildren") return mouseChildren();
  return InteractiveObject::getProperty(n);
}

void DisplayObjectContainer::setProperty(const std::string& n, const Value& v) {
  if (n == "mouseChildren") return setMouseChildren(v.truthy());
  if (n == "numChildren") throw ReferenceError("Cannot assign to a read-only property numChildren.", 1074);
  InteractiveObject::setProperty(n, v);
}

bool DisplayObjectContainer::hasProperty(const std::string& n) const {
  return n == "numChildren" || n == "mouseChildren" || InteractiveObject::hasProperty(n);
}

}  // namespace rt
