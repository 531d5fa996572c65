/*
 * Implements construction, cloning, printing and the reset of dispatch state for the base event
 * and the error event. Both toString methods go through formatToString, which adds the common
 * fields, and clones are built through the constructors, so they start with no phase or target.
 */
#include "rt/event/Event.h"

namespace rt {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

std::unique_ptr<Event> Event::clone() const { return std::make_unique<Event>(type_, bubbles_, cancelable_); }

std::string Event::formatToString(const std::string& className, const std::string& extraFields) const {
  std::string s = "[" + className + " type=\"" + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") +
                  " cancelable=" + (cancelable_ ? "true" : "false") +
                  " eventPhase=" + std::to_string(int(phase_));
  if (!extraFields.empty()) s += " " + extraFields;
  return s + "]";
}

std::string Event::toString() const { return formatToString("Event"); }

// Clears what an earlier dispatch left, including the stop and prevent flags; the type and
// dispatched_ keep their values.
void Event::resetForDispatch() {
  phase_ = Phase::None;
  target_ = currentTarget_ = nullptr;
  stopped_ = stoppedImmediately_ = prevented_ = false;
}

ErrorEvent::ErrorEvent(std::string type, std::string text, int errorID, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), text_(std::move(text)), errorID_(errorID) {}

std::unique_ptr<Event> ErrorEvent::clone() const {
  return std::make_unique<ErrorEvent>(type(), text_, errorID_, bubbles(), cancelable());
}

std::string ErrorEvent::toString() const {
  // The class name is chosen by the type's text: "ioError" prints as IOErrorEvent.
  const char* cls = type() == IO_ERROR ? "IOErrorEvent" : type() == SECURITY_ERROR ? "SecurityErrorEvent" : "ErrorEvent";
  return formatToString(cls, "text=\"" + text_ + "\" errorID=" + std::to_string(errorID_));
}

}  // namespace rt
