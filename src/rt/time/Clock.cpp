/*
 * Keeps one shared clock state behind the static methods. Virtual time is worked out from the
 * frame counter, real time from the steady clock. beginFrame() counts frames in both modes.
 */
#include "rt/time/Clock.h"

#include <chrono>
#include <cmath>

namespace rt {
namespace {

struct ClockState {
  Clock::Mode mode = Clock::Mode::Virtual;
  double frameRate = 30;
  std::int64_t frame = 0;
  // Virtual time is baseMs + (frame - baseFrame) * 1000 / frameRate.
  double baseMs = 0;
  std::int64_t baseFrame = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

ClockState& state() {
  static ClockState s;
  return s;
}

double virtualNow(const ClockState& s) { return s.baseMs + double(s.frame - s.baseFrame) * 1000.0 / s.frameRate; }

}  // namespace

void Clock::setMode(Mode mode) { state().mode = mode; }
Clock::Mode Clock::mode() { return state().mode; }

void Clock::setFrameRate(double fps) {
  ClockState& s = state();
  // Written so that NaN is refused along with zero and negative rates.
  if (!(fps > 0) || fps == s.frameRate) return;
  // Elapsed time must be taken before the rate changes: 30 frames at 30 fps store 1000, so frame
  // 31 at 60 fps is about 1016.67 ms.
  s.baseMs = virtualNow(s);
  s.baseFrame = s.frame;
  s.frameRate = fps;
}

double Clock::frameRate() { return state().frameRate; }

double Clock::nowMs() {
  const ClockState& s = state();
  if (s.mode == Mode::Virtual) return virtualNow(s);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s.start).count();
}

std::int64_t Clock::frame() { return state().frame; }

void Clock::beginFrame() { ++state().frame; }

void Clock::reset() {
  ClockState& s = state();
  Mode mode = s.mode;
  // A new state also restarts real time and returns the rate to 30.
  s = ClockState{};
  s.mode = mode;
}

int getTimer() { return int(std::floor(Clock::nowMs() + 1e-9)); }

}  // namespace rt
