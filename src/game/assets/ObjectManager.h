#pragma once
// Handlers recorded on the display objects they belong to, so that removing an object
// removes, depth first, every recorded handler and every child of its tree.
#include <memory>
#include <string>
#include <vector>

#include "rt/event/EventDispatcher.h"
#include "rt/value/Value.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace skyrend {

// The handlers added through the object manager, in the order they were added; kept on the
// object under its key OBJECTMAN_EVENTS.
class RecordedHandlers : public rt::Object {
 public:
  struct Entry {
    std::string LISTENER;
    rt::Handler LISTENER_FUNCTION;
  };
  std::string className() const override { return "OBJECTMAN_EVENTS"; }
  std::vector<Entry> entries;
};

void OBJECTMAN_ADDLISTENER(rt::DisplayObject& object, const std::string& type, rt::Handler handler);
// Unsubscribes the recorded handlers and empties the record (the key stays).
void OBJECTMAN_REMOVELISTENERS(rt::DisplayObject& object);
// Empties the object's tree depth first; errors are dropped.
void OBJECTMAN_BROWSE_AND_REMOVE(rt::DisplayObject& object);
// Recorded handlers, the tree, the drawing, then the place in the parent; none is ignored.
void OBJECTMAN_REMOVE(const std::shared_ptr<rt::DisplayObject>& object);
// Empties the container the same way; the container keeps its own handlers and place.
void OBJECTMAN_REMOVE_ALL(rt::DisplayObjectContainer& container);
void OBJECTMAN_CLEAN_GARBAGE();
// Empties the list in place, so every holder sees it empty.
void CLEAR_ARRAY(const rt::List& list);

// Opens the address with the system's link opener ("_blank": a new window).
void standaard_GOTO_URL(const std::string& address, const std::string& window);

void SET_MOUSE_ENABLED(rt::DisplayObject& object, bool on);
void SET_ON_TOP(rt::DisplayObject& object);

}  // namespace skyrend
