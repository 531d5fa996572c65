/*
 * Builds, copies and prints the event that carries a status code and its level.
 */
#include "airconnector/BrennikEvent.h"

namespace airconnector {

BrennikEvent::BrennikEvent(std::string type, std::string param, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable), param(std::move(param)) {}

std::unique_ptr<rt::Event> BrennikEvent::clone() const {
  return std::make_unique<BrennikEvent>(type(), param, bubbles(), cancelable());
}

// With param holding 5, the detail passed to formatToString is param="5".
std::string BrennikEvent::toString() const { return formatToString("BrennikEvent", "param=\"" + param + "\""); }

}  // namespace airconnector
