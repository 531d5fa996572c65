/*
 * Takes display trees apart and keeps the record that makes this possible. Handlers added here are
 * noted on their object, and removal later reads that note to unsubscribe them. Removing an object
 * and emptying a tree call each other, so the walk reaches the deepest children first. Handlers
 * subscribed directly on an object are not in the record and stay.
 */
#include "game/assets/ObjectManager.h"

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/net/LinkOpener.h"

namespace skyrend {

namespace {

std::shared_ptr<RecordedHandlers> recordOf(const rt::DisplayObject& object) {
  return rt::Value(object.props()).get("OBJECTMAN_EVENTS").as<RecordedHandlers>();
}

void clearDrawing(rt::DisplayObject& object) {
  // Other kinds of display object have no drawing to clear here and are left as they are.
  if (auto* sprite = dynamic_cast<rt::Sprite*>(&object)) sprite->graphics().clear();
  else if (auto* shape = dynamic_cast<rt::Shape*>(&object)) shape->graphics().clear();
}

// Both loops of the tree walk: empty each child's tree, then remove the noted children.
void removeChildrenOf(rt::DisplayObjectContainer& container) {
  // Removing a child shifts the indexes of those after it, so the first loop only notes the
  // children. The shared pointers also keep each child alive until its own removal is done.
  std::vector<std::shared_ptr<rt::DisplayObject>> noted;
  for (int i = 0; i < container.numChildren(); ++i) {
    const auto& child = container.getChildAt(i);
    OBJECTMAN_BROWSE_AND_REMOVE(*child);
    noted.push_back(child);
  }
  for (const auto& child : noted) OBJECTMAN_REMOVE(child);
}

}  // namespace

void OBJECTMAN_ADDLISTENER(rt::DisplayObject& object, const std::string& type, rt::Handler handler) {
  auto record = recordOf(object);
  if (!record) {
    record = std::make_shared<RecordedHandlers>();
    (*object.props())["OBJECTMAN_EVENTS"] = rt::Value(record);
  }
  // The handler is subscribed before it is moved into the record; the other way round, the object
  // would be given a moved-from handler.
  object.addEventListener(type, handler);
  record->entries.push_back({type, std::move(handler)});
}

void OBJECTMAN_REMOVELISTENERS(rt::DisplayObject& object) {
  auto record = recordOf(object);
  if (!record) return;
  for (const auto& entry : record->entries) {
    // Entries whose type no longer has a listener are skipped, for example when the handler was
    // taken off directly.
    if (object.hasEventListener(entry.LISTENER)) object.removeEventListener(entry.LISTENER, entry.LISTENER_FUNCTION);
  }
  // The emptied record stays on the object, and the next OBJECTMAN_ADDLISTENER fills it again.
  record->entries.clear();
}

void OBJECTMAN_BROWSE_AND_REMOVE(rt::DisplayObject& object) {
  try {
    // Errors are caught per object, so a failure inside one child's tree does not stop the walk
    // over its siblings.
    if (auto* container = object.asContainer()) removeChildrenOf(*container);
  } catch (const std::exception&) {
  }
}

void OBJECTMAN_REMOVE(const std::shared_ptr<rt::DisplayObject>& object) {
  if (!object) return;
  try {
    OBJECTMAN_REMOVELISTENERS(*object);
    OBJECTMAN_BROWSE_AND_REMOVE(*object);
    clearDrawing(*object);
    // The parent comes last; an object without one is still emptied and loses its handlers.
    if (auto* parent = object->parent()) parent->removeChild(object);
  } catch (const std::exception&) {
  }
}

void OBJECTMAN_REMOVE_ALL(rt::DisplayObjectContainer& container) { removeChildrenOf(container); }

void OBJECTMAN_CLEAN_GARBAGE() {}

void CLEAR_ARRAY(const rt::List& list) {
  if (list) list->clear();
}

void standaard_GOTO_URL(const std::string& address, const std::string& window) { rt::navigateToURL(address); }

void SET_MOUSE_ENABLED(rt::DisplayObject& object, bool on) {
  // The three tests are independent, so an object that is of several kinds gets several switches.
  if (auto* interactive = object.asInteractive()) interactive->setMouseEnabled(on);
  if (auto* clip = dynamic_cast<rt::MovieClip*>(&object)) clip->setEnabled(on);
  if (auto* container = object.asContainer()) container->setMouseChildren(on);
}

void SET_ON_TOP(rt::DisplayObject& object) {
  // The last index is drawn in front: among 5 children the object moves to index 4. Without a
  // parent nothing happens.
  if (auto* parent = object.parent()) parent->setChildIndex(&object, parent->numChildren() - 1);
}

}  // namespace skyrend
