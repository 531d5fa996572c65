/*
 * Builds, copies and prints the game's event; clone() makes a new MVGameEvent, so the copy keeps
 * its class, type and flags.
 */
#include "mvgameapi/events/MVGameEvent.h"

namespace morvane::mvgameapi {

MVGameEvent::MVGameEvent(std::string type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable) {}

std::unique_ptr<rt::Event> MVGameEvent::clone() const {
  return std::make_unique<MVGameEvent>(type(), bubbles(), cancelable());
}

std::string MVGameEvent::toString() const { return formatToString("MVGameEvent"); }

}  // namespace morvane::mvgameapi
