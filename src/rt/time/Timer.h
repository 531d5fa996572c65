#pragma once
// A timer that ticks every `delay` ms, `repeatCount` times (0: until stopped), dispatching
// "timer" on each tick and "timerComplete" after the last. Ticks run in the Timers phase of
// the frame: a tick fires in the first frame whose clock time is at or past its due time, and
// every tick that fell due fires, in order, so a timer shorter than a frame keeps its rate.
// A running timer owned by a shared_ptr is kept alive by the runtime until it stops. Timers
// made while a code domain is current stop when the domain unloads.
#include <cstdint>
#include <memory>

#include "rt/event/EventDispatcher.h"
#include "rt/core/CodeDomain.h"

namespace rt {

namespace detail {
struct TimerSlot;
}

class Timer : public EventDispatcher {
 public:
  // RangeError #2066 for a negative or non-finite delay.
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;

  std::string className() const override { return "Timer"; }

  double delay() const { return delay_; }
  // While running, the timer starts its current interval again from now.
  void setDelay(double delayMs);
  int repeatCount() const { return repeatCount_; }
  // A count at or below the ticks already made stops a running timer.
  void setRepeatCount(int count);
  int currentCount() const { return currentCount_; }
  bool running() const { return running_; }

  void start();
  void stop();
  // Stops and sets the tick count back to 0.
  void reset();

  // Runs every tick that is due now, in due order (the Timers phase pump runs this).
  static void runDueTimers();
  // Stops every running timer (shutting the shell down, test isolation).
  static void stopAll();

 private:
  friend struct detail::TimerSlot;
  void schedule(double dueMs);
  void unschedule();
  void tick();

  double delay_;
  int repeatCount_;
  int currentCount_ = 0;
  bool running_ = false;
  std::uint64_t generation_ = 0;  // changes on start, stop and reset, so a tick notices them
  std::shared_ptr<detail::TimerSlot> slot_;
  CodeDomain::Hook unloadHook_;  // stops the timer when the domain it was made in unloads
};

}  // namespace rt
