/*
 * Keeps the current key-value store in a process-wide slot and announces it as offline through an
 * event. The slot is null until the first prefetch, so that call must come before instance() is
 * used.
 */
#include "placeholders/playerservices/DeviceSharedObject.h"

#include "mvgamewrapper/HostLog.h"
#include "rt/time/Timeout.h"

namespace morvane::playerservices {
namespace {
std::shared_ptr<DeviceSharedObject>& slot() {
  static std::shared_ptr<DeviceSharedObject> s;
  return s;
}
}  // namespace

void DeviceSharedObject::prefetch(const std::string&, const std::string&, const std::string& context) {
  // A second prefetch starts with a new, empty store; holders of the earlier pointer keep the old
  // one.
  slot() = std::make_shared<DeviceSharedObject>();
  if (context == "desktop") {
    slot()->goOffline();
    return;
  }
  // The timer holds the store weakly, so a pending turn does not keep a replaced store alive; if
  // it is gone by then, nothing is dispatched.
  std::weak_ptr<DeviceSharedObject> weak = slot();
  // Even with a delay of 0 the callback waits for a timer turn, which lets the caller fetch the
  // store and add its listeners first.
  rt::setTimeout([weak] {
    if (auto dso = weak.lock()) dso->goOffline();
  }, 0);
}

const std::shared_ptr<DeviceSharedObject>& DeviceSharedObject::instance() { return slot(); }

void DeviceSharedObject::goOffline() {
  // Each store dispatches OFFLINE at most once; the flag is set before the dispatch.
  if (offline_) return;
  offline_ = true;
  rt::Event offline(OFFLINE);
  dispatchEvent(offline);
}

void DeviceSharedObject::dump() const {
  for (const auto& [key, value] : *data_) mvgamewrapper::textDebug(key + ": " + value.toString());
}

// Nothing is written; the answer is fixed.
std::string DeviceSharedObject::flush() { return "flushed"; }

}  // namespace morvane::playerservices
