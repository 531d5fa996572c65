#pragma once
// A web view's location is about to change (cancelable: preventDefault keeps the page) or has changed.
#include "rt/event/Event.h"

namespace rt {

class LocationChangeEvent : public Event {
 public:
  static constexpr const char* LOCATION_CHANGING = "locationChanging";
  static constexpr const char* LOCATION_CHANGE = Event::LOCATION_CHANGE;

  LocationChangeEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string location = "");

  const std::string& location() const { return location_; }

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

 private:
  std::string location_;
};

}  // namespace rt
