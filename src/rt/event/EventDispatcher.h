#pragma once
// Listeners per event type with capture flag, priority and insertion order; dispatch through
// capture, target and bubble phases along a snapshot of the parent chain. Listener lists are
// copy-on-write, so a dispatch runs exactly the listeners present when it reached a node.
// Broadcast events (enterFrame and its kin, activate, deactivate) reach every dispatcher
// that listens for them, on the display list or not.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/event/Event.h"
#include "rt/value/Callable.h"
#include "rt/value/Object.h"

namespace rt {

using Handler = Callable<void(Event&)>;

class EventDispatcher : public Object {
 public:
  EventDispatcher();
  ~EventDispatcher() override;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  std::string className() const override { return "EventDispatcher"; }

  // Adding the same (type, handler, capture) twice keeps the first registration.
  void addEventListener(const std::string& type, Handler handler, bool useCapture = false, int priority = 0);
  void removeEventListener(const std::string& type, const Handler& handler, bool useCapture = false);
  bool hasEventListener(const std::string& type) const;
  // Whether this object or an ancestor on the event path listens for the type.
  bool willTrigger(const std::string& type) const;

  // Dispatches the event with this object as its target. An event that was dispatched before is
  // cloned first, as the classic runtime does. Returns false when the default was prevented.
  bool dispatchEvent(Event& event);

  // The next object up the event path (a display object's parent); none for plain dispatchers.
  virtual EventDispatcher* eventParent() const { return nullptr; }

  // Runs the event at the target phase on every dispatcher listening for its type, in the
  // order they started listening; the list is collected before any listener runs. An error
  // thrown by one listener is reported as uncaught and the broadcast goes on.
  static void broadcast(Event& event);
  static bool isBroadcastType(const std::string& type);

 protected:
  // Called when the number of listeners for a type goes from zero to one and back.
  virtual void onListenersChanged(const std::string& type, bool hasListeners) {}

 private:
  struct Listener {
    Handler handler;
    bool capture;
    int priority;
  };
  using ListenerList = std::vector<Listener>;
  using SharedList = std::shared_ptr<ListenerList>;

  // Runs this node's capture or non-capture listeners from a snapshot of the list.
  void invokeListeners(Event& event, bool capturePhase);
  ListenerList& mutableList(const std::string& type);

  std::unordered_map<std::string, SharedList> listeners_;
  // Enters or leaves the broadcast list of a type, in the order the object began to listen.
  void joinBroadcast(const std::string& type);
  void leaveBroadcast(const std::string& type);

  // The serial this object holds in each broadcast list it is on.
  std::vector<std::pair<std::string, std::uint64_t>> broadcastSerials_;
};

// Reports an error thrown by program code the runtime called (a listener, a timer, a frame
// handler): hands it to the installed handler (the module loader's uncaught-error events),
// or logs it. The runtime carries on either way.
using UncaughtErrorHandler = std::function<void(const std::exception& error)>;
void setUncaughtErrorHandler(UncaughtErrorHandler handler);
void reportUncaughtError(const std::exception& error);

}  // namespace rt
