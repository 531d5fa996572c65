#pragma once
// The application was invoked: by the system at start, or by a native library of the
// platform that reports to the program this way. Raised on the NativeApplication.
#include "rt/event/Event.h"
#include "rt/value/Value.h"

namespace rt {

class InvokeEvent : public Event {
 public:
  static constexpr const char* INVOKE = "invoke";

  explicit InvokeEvent(std::string type, bool bubbles = false, bool cancelable = false, Args arguments = {});

  const Args& arguments() const { return arguments_; }

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

 private:
  Args arguments_;
};

}  // namespace rt
