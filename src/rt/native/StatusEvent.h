#pragma once
// A status report from a native extension: a code naming what happened and a level
// (often a detail text). Delivered on the program thread in the frame's Native phase.
#include "rt/event/Event.h"

namespace rt {

class StatusEvent : public Event {
 public:
  static constexpr const char* STATUS = "status";

  StatusEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string code = "",
              std::string level = "");

  const std::string& code() const { return code_; }
  const std::string& level() const { return level_; }

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

 private:
  std::string code_;
  std::string level_;
};

}  // namespace rt
