#pragma once
// An error that module code threw and nobody caught: its class name, id, message and stack
// text. Raised on the module's Loader::uncaughtErrorEvents(); the runtime logs it and goes on.
#include "rt/event/Event.h"

namespace rt {

class UncaughtErrorEvent : public ErrorEvent {
 public:
  static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";

  UncaughtErrorEvent(std::string errorName, std::string message, int errorID, std::string stackTrace);

  const std::string& errorName() const { return errorName_; }
  const std::string& message() const { return text(); }
  const std::string& stackTrace() const { return stackTrace_; }

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

  // The event for an exception: rt::Error keeps its name and id; anything else is an "Error" with id 0.
  static UncaughtErrorEvent fromException(const std::exception& error, const std::string& where);

 private:
  std::string errorName_;
  std::string stackTrace_;
};

}  // namespace rt
