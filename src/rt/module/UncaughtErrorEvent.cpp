/*
 * Packs an escaped exception into an event with its name, message, id and a stack text that ends
 * in the place given by the caller.
 */
#include "rt/module/UncaughtErrorEvent.h"

#include "rt/value/Error.h"

namespace rt {

UncaughtErrorEvent::UncaughtErrorEvent(std::string errorName, std::string message, int errorID, std::string stackTrace)
    : ErrorEvent(UNCAUGHT_ERROR, std::move(message), errorID, true, true),
      errorName_(std::move(errorName)),
      stackTrace_(std::move(stackTrace)) {}

// Rebuilt from the same four values, so a copy keeps its type and texts.
std::unique_ptr<Event> UncaughtErrorEvent::clone() const {
  return std::make_unique<UncaughtErrorEvent>(errorName_, text(), errorID(), stackTrace_);
}

std::string UncaughtErrorEvent::toString() const {
  return formatToString("UncaughtErrorEvent", "error=\"" + errorName_ + ": " + text() + "\" errorID=" + std::to_string(errorID()));
}

UncaughtErrorEvent UncaughtErrorEvent::fromException(const std::exception& error, const std::string& where) {
  if (auto* e = dynamic_cast<const Error*>(&error))
    return UncaughtErrorEvent(e->name(), e->message(), e->errorID(), e->toString() + "\n\tat " + where);
  // std::runtime_error("disk full") with `where` "init" gives the stack text "Error: disk full",
  // followed by a line "at init".
  return UncaughtErrorEvent("Error", error.what(), 0, std::string("Error: ") + error.what() + "\n\tat " + where);
}

}  // namespace rt
