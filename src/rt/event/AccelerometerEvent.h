#pragma once
// A reading of the accelerometer: acceleration along each axis in g, and when it was taken
// (milliseconds of the application clock).
#include "rt/event/Event.h"

namespace rt {

struct AccelerometerFields {
  double timestamp = 0;
  double accelerationX = 0;
  double accelerationY = 0;
  double accelerationZ = 0;
};

class AccelerometerEvent : public Event, public AccelerometerFields {
 public:
  static constexpr const char* UPDATE = "update";

  explicit AccelerometerEvent(std::string type, bool bubbles = false, bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

}  // namespace rt
