#pragma once
// A timer's tick and its completion.
#include "rt/event/Event.h"

namespace rt {

class TimerEvent : public Event {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";

  explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

}  // namespace rt
