#pragma once
// The application clock. In a window it is real time; headless it is virtual and advances
// exactly one frame per frame: time = frame x 1000 / frameRate, computed from the frame
// count (not summed), re-based when the frame rate changes so earlier time is kept. The rate
// is the stage's: the application hands it over at the start of every frame, before the
// frame begins, and no other code of the runtime or host sets it.
#include <cstdint>

namespace rt {

class Clock {
 public:
  enum class Mode { Real, Virtual };

  static void setMode(Mode mode);
  static Mode mode();
  static void setFrameRate(double framesPerSecond);
  static double frameRate();

  // Milliseconds since the application started.
  static double nowMs();
  // The number of the current frame (frames count from 1; 0 before the first).
  static std::int64_t frame();
  // Starts the next frame: virtual time moves on by one frame.
  static void beginFrame();
  // Back to frame 0 at time 0 (tests).
  static void reset();
};

// Whole milliseconds since start, as the classic getTimer().
int getTimer();

}  // namespace rt
