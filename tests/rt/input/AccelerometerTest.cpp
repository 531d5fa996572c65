/*
 * Runs the accelerometer on a virtual clock, so update events come at exact times without waiting.
 * Each step advances the clock by a frame and then runs the timers, which deliver the current
 * reading to listeners. Clock, reading and device info are shared by the whole program, so the
 * fixture sets or restores them around each test.
 */
#include <gtest/gtest.h>

#include "rt/core/DeviceInfo.h"
#include "rt/event/AccelerometerEvent.h"
#include "rt/input/Accelerometer.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "rt/time/Timer.h"

namespace rt {
namespace {

class AccelerometerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::setMode(Clock::Mode::Virtual);
    Clock::reset();
    Accelerometer::setReading(0, 0, 1);
  }
  // Without this, a running timer or a pretend sensor would carry over into the next test.
  void TearDown() override {
    Timer::stopAll();
    deviceInfo() = DeviceInfo{};
  }
  // The clock must move before the timers run, as they compare against the new time. Three frames
  // make 100 ms.
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      Clock::beginFrame();
      runFramePhase(FramePhase::Timers);
    }
  }
};

TEST_F(AccelerometerTest, UpdatesAtTheRequestedIntervalWithTheCurrentReading) {
  deviceInfo().hasAccelerometer = true;
  Accelerometer accelerometer;
  accelerometer.setRequestedUpdateInterval(33);
  std::vector<double> readings;
  accelerometer.addEventListener(AccelerometerEvent::UPDATE, [&](Event& e) {
    readings.push_back(dynamic_cast<AccelerometerEvent&>(e).accelerationX);
  });
  Accelerometer::setReadingX(0.5);
  step(3);  // 100 ms: ticks at 33, 66, 99
  Accelerometer::setReadingX(-0.1);
  // The fourth frame ends at about 133 ms and covers the tick due at 132, which picks up the new
  // reading.
  step(1);
  EXPECT_EQ(readings, (std::vector<double>{0.5, 0.5, 0.5, -0.1}));
  EXPECT_THROW(accelerometer.setRequestedUpdateInterval(-1), ArgumentError);
}

TEST_F(AccelerometerTest, NoUpdatesWithoutAnAccelerometerOrListener) {
  Accelerometer accelerometer;
  EXPECT_FALSE(Accelerometer::isSupported());
  int updates = 0;
  Handler count = [&](Event&) { ++updates; };
  accelerometer.addEventListener(AccelerometerEvent::UPDATE, count);
  step(10);
  EXPECT_EQ(updates, 0);
  // Now the other half: a sensor is present but nobody listens, so the count must still be 0.
  deviceInfo().hasAccelerometer = true;
  accelerometer.removeEventListener(AccelerometerEvent::UPDATE, count);
  step(10);
  EXPECT_EQ(updates, 0);
}

}  // namespace
}  // namespace rt
