/*
 * Keeps listeners per event type and runs them in two ways: along a parent chain, or across the
 * dispatchers registered for a broadcast type. dispatchEvent and broadcast set the event's target
 * and phase, then hand each node to invokeListeners, which works on a snapshot. Changes to a list
 * go through mutableList, which clones a list that a running dispatch still holds. When a type
 * gains its first listener or loses its last, the shared registry is updated if the type is a
 * broadcast one, and then onListenersChanged is called.
 */
#include "rt/event/EventDispatcher.h"

#include <algorithm>
#include <map>

#include "rt/log/Log.h"

namespace rt {
namespace {

// Serials start at 1 and are not reused, so the registry's ordered map doubles as the listening
// order. If A gets 1 and B gets 2, and A then leaves and rejoins, A gets 3 and runs after B.
std::uint64_t nextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

// Per broadcast type: the listening dispatchers by the serial they got when they began to listen.
using BroadcastRegistry = std::unordered_map<std::string, std::map<std::uint64_t, EventDispatcher*>>;
// Never destroyed: dispatchers owned by statics may die after static destruction.
BroadcastRegistry& broadcastRegistry() {
  static auto* registry = new BroadcastRegistry;
  return *registry;
}

UncaughtErrorHandler& uncaughtHandler() {
  static UncaughtErrorHandler handler;
  return handler;
}

}  // namespace

void setUncaughtErrorHandler(UncaughtErrorHandler handler) { uncaughtHandler() = std::move(handler); }

void reportUncaughtError(const std::exception& error) {
  // The handler is empty until one is installed, and an empty std::function tests false, so errors
  // go to the log by default.
  if (uncaughtHandler()) {
    uncaughtHandler()(error);
    return;
  }
  if (auto* e = dynamic_cast<const Error*>(&error)) log("[uncaught] " + e->toString());
  else log(std::string("[uncaught] ") + error.what());
}

bool EventDispatcher::isBroadcastType(const std::string& type) {
  return type == Event::ENTER_FRAME || type == Event::EXIT_FRAME || type == Event::FRAME_CONSTRUCTED ||
         type == Event::RENDER || type == Event::ACTIVATE || type == Event::DEACTIVATE;
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  // The registry holds raw pointers, so each entry must go before this object does.
  for (auto& [type, serial] : broadcastSerials_) broadcastRegistry()[type].erase(serial);
}

// Returns a list that no snapshot shares, creating it if the type has none. Call it again for each
// change: a dispatch started in between may share the list again.
EventDispatcher::ListenerList& EventDispatcher::mutableList(const std::string& type) {
  SharedList& list = listeners_[type];
  if (!list) list = std::make_shared<ListenerList>();
  else if (list.use_count() > 1) list = std::make_shared<ListenerList>(*list);  // a dispatch holds the old one
  return *list;
}

void EventDispatcher::addEventListener(const std::string& type, Handler handler, bool useCapture, int priority) {
  if (!handler) return;
  auto it = listeners_.find(type);
  if (it != listeners_.end() && it->second) {
    // Priority is not compared, so adding the same listener again with another priority leaves its
    // old place unchanged.
    for (const auto& l : *it->second)
      if (l.capture == useCapture && l.handler == handler) return;
  }
  // Worked out before mutableList, which may insert into the map and so invalidate the iterator.
  bool wasEmpty = it == listeners_.end() || !it->second || it->second->empty();
  ListenerList& list = mutableList(type);
  // Higher priority first; equal priorities keep insertion order.
  auto pos = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.priority < priority; });
  // With priorities 10, 5, 5, a new 7 goes before the first 5 and a new 5 goes to the end.
  list.insert(pos, Listener{std::move(handler), useCapture, priority});
  if (wasEmpty) {
    if (isBroadcastType(type)) joinBroadcast(type);
    onListenersChanged(type, true);
  }
}

void EventDispatcher::removeEventListener(const std::string& type, const Handler& handler, bool useCapture) {
  auto it = listeners_.find(type);
  if (it == listeners_.end() || !it->second) return;
  auto match = [&](const Listener& l) { return l.capture == useCapture && l.handler == handler; };
  // Without a match there is nothing to change, so a list held by a dispatch is not cloned for
  // nothing.
  if (std::none_of(it->second->begin(), it->second->end(), match)) return;
  ListenerList& list = mutableList(type);
  std::erase_if(list, match);
  if (list.empty()) {
    leaveBroadcast(type);
    listeners_.erase(type);
    onListenersChanged(type, false);
  }
}

void EventDispatcher::joinBroadcast(const std::string& type) {
  std::uint64_t serial = nextSerial();
  broadcastSerials_.emplace_back(type, serial);
  broadcastRegistry()[type].emplace(serial, this);
}

void EventDispatcher::leaveBroadcast(const std::string& type) {
  auto it = std::find_if(broadcastSerials_.begin(), broadcastSerials_.end(), [&](auto& entry) { return entry.first == type; });
  // Types that were never joined, such as ordinary non-broadcast ones, end here, so callers need
  // not check the type.
  if (it == broadcastSerials_.end()) return;
  broadcastRegistry()[type].erase(it->second);
  broadcastSerials_.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = listeners_.find(type);
  if (it == listeners_.end() || !it->second) return false;
  // Listeners whose code was unloaded may stay in the list until a dispatch sweeps them out, so a
  // non-empty list alone is not enough.
  return std::any_of(it->second->begin(), it->second->end(), [](const Listener& l) { return !l.handler.dead(); });
}

bool EventDispatcher::willTrigger(const std::string& type) const {
  for (const EventDispatcher* d = this; d; d = d->eventParent())
    if (d->hasEventListener(type)) return true;
  return false;
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  auto it = listeners_.find(event.type());
  if (it == listeners_.end() || !it->second) return;
  SharedList snapshot = it->second;  // copy-on-write keeps this list as it is now
  // Keep this object alive while its listeners run, when something owns it by shared_ptr.
  auto self = weak_from_this().lock();
  event.currentTarget_ = this;
  bool sawDead = false;
  for (const Listener& l : *snapshot) {
    if (l.capture != capturePhase) continue;
    if (l.handler.dead()) {
      sawDead = true;
      continue;
    }
    l.handler(event);
    // This leaves only the current node's loop; dispatchEvent tests stopped_ between nodes.
    if (event.stoppedImmediately_) break;
  }
  if (sawDead) {
    // Drop listeners of unloaded code so they stop counting as listeners.
    auto again = listeners_.find(event.type());
    // Looked up afresh because a listener may have removed the type or replaced its list. The
    // snapshot itself is left as it is.
    if (again != listeners_.end() && again->second) {
      ListenerList& list = mutableList(event.type());
      std::erase_if(list, [](const Listener& l) { return l.handler.dead(); });
      if (list.empty()) {
        std::string type = event.type();
        leaveBroadcast(type);
        listeners_.erase(type);
        onListenersChanged(type, false);
      }
    }
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  std::unique_ptr<Event> copy;
  Event* e = &event;
  if (event.dispatched_) {
    copy = event.clone();
    e = copy.get();
  }
  // A cancel made before the first dispatch stays (one cancel state shared by two dispatches).
  bool cancelledBefore = !event.dispatched_ && event.prevented_;
  e->resetForDispatch();
  e->prevented_ = cancelledBefore;
  e->dispatched_ = true;
  e->target_ = this;

  // Snapshot of the path, held alive for the whole dispatch.
  std::vector<std::shared_ptr<Object>> keepAlive;
  std::vector<EventDispatcher*> ancestors;
  // Ancestors are stored nearest first: a child in a panel in a root gives panel, root. Capturing
  // walks this backwards (root, panel) and bubbling forwards, even if a listener reparents an
  // object meanwhile.
  for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
    ancestors.push_back(p);
    if (auto owned = p->weak_from_this().lock()) keepAlive.push_back(std::move(owned));
  }

  e->phase_ = Event::Phase::Capturing;
  for (auto it = ancestors.rbegin(); it != ancestors.rend() && !e->stopped_; ++it) (*it)->invokeListeners(*e, true);

  if (!e->stopped_) {
    // Capture listeners never run at the target itself, as in the classic runtime.
    e->phase_ = Event::Phase::AtTarget;
    invokeListeners(*e, false);
  }

  // Only bubbling depends on this flag; ancestors' capture listeners have run for non-bubbling
  // events too.
  if (e->bubbles_) {
    e->phase_ = Event::Phase::Bubbling;
    for (EventDispatcher* p : ancestors) {
      if (e->stopped_) break;
      p->invokeListeners(*e, false);
    }
  }

  e->phase_ = Event::Phase::None;
  e->currentTarget_ = nullptr;
  bool prevented = e->prevented_;
  // The caller holds the original, so it receives the outcome of the clone's dispatch.
  if (copy) event.prevented_ = prevented;
  return !prevented;
}

void EventDispatcher::broadcast(Event& event) {
  // This reference survives nested broadcasts that add other types, since unordered_map keeps its
  // elements in place when it rehashes, and no type's entry is erased.
  auto& registry = broadcastRegistry()[event.type()];
  if (registry.empty()) return;
  static thread_local std::vector<std::pair<std::uint64_t, EventDispatcher*>> collected;
  size_t base = collected.size();  // broadcasts may nest (a listener dispatching activate)
  collected.insert(collected.end(), registry.begin(), registry.end());
  size_t end = collected.size();
  // Uses indexes and copies each pair, because a nested broadcast may grow the vector and move its
  // storage.
  for (size_t i = base; i < end; ++i) {
    auto [serial, dispatcher] = collected[i];
    // Skip dispatchers that stopped listening or were destroyed by an earlier listener.
    auto found = registry.find(serial);
    if (found == registry.end() || found->second != dispatcher) continue;
    auto self = dispatcher->weak_from_this().lock();
    event.resetForDispatch();
    event.target_ = dispatcher;
    event.phase_ = Event::Phase::AtTarget;
    try {
      dispatcher->invokeListeners(event, false);
    } catch (const std::exception& error) {
      reportUncaughtError(error);
    }
  }
  // Drops only this broadcast's slice; an outer broadcast's entries lie below base and stay
  // intact.
  collected.resize(base);
  event.phase_ = Event::Phase::None;
  event.target_ = event.currentTarget_ = nullptr;
}

}  // namespace rt
