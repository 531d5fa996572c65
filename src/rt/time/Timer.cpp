#include "rt/time/Timer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "rt/event/TimerEvent.h"
#include "rt/core/CodeDomain.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "rt/value/Error.h"

namespace rt {

namespace detail {
// The queue's handle on a timer; outlives the timer, which clears `owner` when it goes.
struct TimerSlot {
  Timer* owner = nullptr;
  bool queued = false;
  std::pair<double, std::uint64_t> key;  // (due time, order of scheduling)
  std::shared_ptr<Object> keepAlive;     // a running shared-owned timer stays alive
};
}  // namespace detail

namespace {

using detail::TimerSlot;

// Frame times are computed in floating point; a due time this close counts as reached.
constexpr double kDueSlackMs = 1e-6;
// A shorter delay would let one repeating timer tick without end within a frame.
constexpr double kMinIntervalMs = 1;

struct TimerQueue {
  std::map<std::pair<double, std::uint64_t>, std::shared_ptr<TimerSlot>> due;
  std::uint64_t nextOrder = 0;

  TimerQueue() { addFramePump(FramePhase::Timers, &Timer::runDueTimers); }
  // Timers still queued at exit are released only after the map is gone, so their
  // destructors do not reach into it.
  ~TimerQueue() {
    std::vector<std::shared_ptr<Object>> held;
    for (auto& [key, slot] : due) {
      slot->queued = false;
      held.push_back(std::move(slot->keepAlive));
    }
    due.clear();
  }
};

TimerQueue& queue() {
  static TimerQueue q;
  return q;
}

double interval(double delay) { return std::max(delay, kMinIntervalMs); }

void checkDelay(double delayMs) {
  if (!std::isfinite(delayMs) || delayMs < 0) throw RangeError("Error #2066: The Timer delay specified is out of range.", 2066);
}

void dispatchGuarded(EventDispatcher& target, const char* type) {
  TimerEvent event(type);
  try {
    target.dispatchEvent(event);
  } catch (const std::exception& error) {
    reportUncaughtError(error);
  }
}

}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delay_(delayMs), repeatCount_(repeatCount), slot_(std::make_shared<TimerSlot>()) {
  checkDelay(delayMs);
  slot_->owner = this;
  if (auto domain = CodeDomain::current()) {
    unloadHook_ = domain->hookUnload([slot = std::weak_ptr<TimerSlot>(slot_)] {
      if (auto s = slot.lock(); s && s->owner) s->owner->stop();
    });
  }
}

Timer::~Timer() {
  slot_->owner = nullptr;
  if (slot_->queued) {
    queue().due.erase(slot_->key);
    slot_->queued = false;
  }
}

void Timer::setDelay(double delayMs) {
  checkDelay(delayMs);
  delay_ = delayMs;
  if (running_) schedule(Clock::nowMs() + interval(delay_));
}

void Timer::setRepeatCount(int count) {
  repeatCount_ = count;
  if (running_ && count > 0 && count <= currentCount_) stop();
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  ++generation_;
  schedule(Clock::nowMs() + interval(delay_));
}

void Timer::stop() {
  auto hold = slot_->keepAlive;  // this timer may be owned only by the queue
  unschedule();
  if (running_) ++generation_;
  running_ = false;
}

void Timer::reset() {
  auto hold = slot_->keepAlive;
  stop();
  currentCount_ = 0;
  ++generation_;
}

void Timer::schedule(double dueMs) {
  auto hold = slot_->keepAlive;
  unschedule();
  TimerQueue& q = queue();
  slot_->key = {dueMs, q.nextOrder++};
  slot_->queued = true;
  slot_->keepAlive = weak_from_this().lock();
  q.due.emplace(slot_->key, slot_);
}

void Timer::unschedule() {
  if (!slot_->queued) return;
  queue().due.erase(slot_->key);
  slot_->queued = false;
  slot_->keepAlive.reset();
}

void Timer::tick() {
  double due = slot_->key.first;
  ++currentCount_;
  std::uint64_t generation = generation_;
  dispatchGuarded(*this, TimerEvent::TIMER);
  if (generation != generation_ || !running_) return;  // a handler stopped, reset or restarted it
  if (repeatCount_ > 0 && currentCount_ >= repeatCount_) {
    running_ = false;
    ++generation_;
    dispatchGuarded(*this, TimerEvent::TIMER_COMPLETE);
    return;
  }
  schedule(due + interval(delay_));
}

void Timer::runDueTimers() {
  TimerQueue& q = queue();
  double now = Clock::nowMs();
  while (!q.due.empty()) {
    auto first = q.due.begin();
    if (first->first.first > now + kDueSlackMs) break;
    std::shared_ptr<TimerSlot> slot = first->second;
    q.due.erase(first);
    slot->queued = false;
    auto hold = std::move(slot->keepAlive);
    if (slot->owner) slot->owner->tick();
  }
}

void Timer::stopAll() {
  std::vector<std::shared_ptr<TimerSlot>> slots;
  for (auto& [key, slot] : queue().due) slots.push_back(slot);
  for (auto& slot : slots)
    if (slot->owner) slot->owner->stop();
}

}  // namespace rt
