/*
 * Runs delayed callbacks by giving each one its own Timer, held in a shared map under a rising id.
 * An entry leaves the map when a one-shot fires, when its id is cleared, or when its code domain
 * unloads.
 */
#include "rt/time/Timeout.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "rt/event/TimerEvent.h"
#include "rt/core/CodeDomain.h"
#include "rt/time/Timer.h"

namespace rt {
namespace {

struct Pending {
  std::shared_ptr<Timer> timer;
  CodeDomain::Hook unloadHook;  // drops the callback when the domain it was set in unloads
};

std::unordered_map<std::uint32_t, Pending>& pending() {
  static std::unordered_map<std::uint32_t, Pending> timers;
  return timers;
}

std::uint32_t startCallback(TimeoutCallback callback, double delayMs, bool repeat) {
  static std::uint32_t nextId = 1;
  std::uint32_t id = nextId++;
  // A NaN, infinite or negative delay becomes 0 here, because the Timer constructor would throw on
  // it.
  auto timer = std::make_shared<Timer>(std::isfinite(delayMs) && delayMs > 0 ? delayMs : 0, repeat ? 0 : 1);
  timer->addEventListener(TimerEvent::TIMER, [id, repeat, callback = std::move(callback)](Event&) {
    // The entry goes before the callback runs, so a callback that clears its own id finds nothing
    // to do.
    if (!repeat) pending().erase(id);
    callback();
  });
  CodeDomain::Hook hook;
  if (auto domain = CodeDomain::current()) hook = domain->hookUnload([id] { pending().erase(id); });
  pending().emplace(id, Pending{timer, std::move(hook)});
  timer->start();
  return id;
}

void clearCallback(std::uint32_t id) {
  auto found = pending().find(id);
  if (found == pending().end()) return;
  // The timer is moved out first so that it outlives its map entry and can still be stopped.
  auto timer = std::move(found->second.timer);
  pending().erase(found);
  timer->stop();
}

}  // namespace

std::uint32_t setTimeout(TimeoutCallback callback, double delayMs) { return startCallback(std::move(callback), delayMs, false); }
void clearTimeout(std::uint32_t id) { clearCallback(id); }
std::uint32_t setInterval(TimeoutCallback callback, double delayMs) { return startCallback(std::move(callback), delayMs, true); }
void clearInterval(std::uint32_t id) { clearCallback(id); }

}  // namespace rt
