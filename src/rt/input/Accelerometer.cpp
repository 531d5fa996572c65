/*
 * Sends the shared reading to listeners on a timer. The timer runs only between the notices that
 * "update" gained and lost its listeners, and each tick copies the current reading into a fresh
 * event.
 */
#include "rt/input/Accelerometer.h"

#include <cmath>

#include "rt/core/DeviceInfo.h"
#include "rt/event/AccelerometerEvent.h"
#include "rt/event/TimerEvent.h"
#include "rt/time/Clock.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

struct Reading {
  double x = 0, y = 0, z = 1;  // lying flat
};

// One reading serves every instance; it is created on first use and stays at rest values until a
// setter runs. setReadingX leaves y and z as they were.
Reading& reading() {
  static Reading r;
  return r;
}

constexpr double kDefaultIntervalMs = 100;

}  // namespace

Accelerometer::Accelerometer() : timer_(kDefaultIntervalMs) {
  timer_.addEventListener(TimerEvent::TIMER, Handler(this, &Accelerometer::onTick));
}

Accelerometer::~Accelerometer() = default;

bool Accelerometer::isSupported() { return deviceInfo().hasAccelerometer; }

void Accelerometer::setRequestedUpdateInterval(double ms) {
  if (!std::isfinite(ms) || ms < 0) throw ArgumentError("Error #2006: The supplied index is out of bounds.", 2006);
  timer_.setDelay(ms);
}

void Accelerometer::setReading(double x, double y, double z) { reading() = {x, y, z}; }
void Accelerometer::setReadingX(double x) { reading().x = x; }

void Accelerometer::onListenersChanged(const std::string& type, bool hasListeners) {
  if (type != AccelerometerEvent::UPDATE) return;
  if (hasListeners) timer_.start();
  else timer_.stop();
}

void Accelerometer::onTick(Event&) {
  // Support is checked on each tick, so the timer may run without sending anything.
  if (!isSupported()) return;
  AccelerometerEvent update(AccelerometerEvent::UPDATE);
  update.timestamp = Clock::nowMs();
  update.accelerationX = reading().x;
  update.accelerationY = reading().y;
  update.accelerationZ = reading().z;
  dispatchEvent(update);
}

}  // namespace rt
