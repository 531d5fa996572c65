#pragma once
// The accelerometer: "update" events with the current reading (in g) at the requested
// interval while something listens, on a device that has one (rt::deviceInfo()). Readings
// come from the backend (desktop: the left and right arrow keys) or the input script.
#include "rt/event/EventDispatcher.h"
#include "rt/time/Timer.h"

namespace rt {

class Accelerometer : public EventDispatcher {
 public:
  Accelerometer();
  ~Accelerometer() override;
  std::string className() const override { return "Accelerometer"; }

  static bool isSupported();
  bool muted() const { return false; }
  double requestedUpdateInterval() const { return timer_.delay(); }
  // ArgumentError #2006 for a negative or non-finite interval.
  void setRequestedUpdateInterval(double ms);

  // The reading every accelerometer reports from now on.
  static void setReading(double x, double y, double z);
  static void setReadingX(double x);

 protected:
  void onListenersChanged(const std::string& type, bool hasListeners) override;

 private:
  void onTick(Event& event);
  Timer timer_;
};

}  // namespace rt
