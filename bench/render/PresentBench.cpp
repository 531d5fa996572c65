// What presenting a changed frame in a window costs on each present path: a 1024 x 600 window
// whose one full-window picture changes every frame (so drawing is cheap and the present is
// most of the work), run unpaced on the display in DISPLAY. Prints, per path, the CPU and wall
// milliseconds a frame and the share of a core at 30 frames a second.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "rt/app/Application.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"

namespace {

constexpr int kWidth = 1024, kHeight = 600;
constexpr int kWarmUpFrames = 20, kMeasuredFrames = 300;

double cpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void measure(const char* path) {
  ::setenv("SKYREND_PRESENT", path, 1);
  rt::RuntimeOptions options;
  options.size = rt::WindowSize{kWidth, kHeight};
  options.seed = 1;
  rt::Application app(rt::makeSdlBackend(), options);
  auto picture = std::make_shared<rt::BitmapData>(kWidth, kHeight, false, 0xFF203040);
  app.stage().addChild(std::make_shared<rt::Bitmap>(picture));
  auto runFrames = [&](int first, int count) {
    for (int frame = first; frame < first + count; ++frame) {
      picture->setPixel32(frame % kWidth, 0, 0xFFFFFFFF);
      app.runFrame();
    }
  };
  runFrames(0, kWarmUpFrames);
  double cpuStart = cpuMs();
  auto wallStart = std::chrono::steady_clock::now();
  runFrames(kWarmUpFrames, kMeasuredFrames);
  double cpu = (cpuMs() - cpuStart) / kMeasuredFrames;
  double wall =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count() / kMeasuredFrames;
  std::printf("path=%s cpu_ms_per_frame=%.2f wall_ms_per_frame=%.2f core_share_at_30fps=%.1f%%\n", path, cpu, wall,
              cpu * 30 / 10);
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY")) {
    std::printf("no DISPLAY: run on an X server (for example under xvfb-run)\n");
    return 0;
  }
  rt::setLogToStderr(false);
  for (const char* path : {"framebuffer", "texture"}) measure(path);
  return 0;
}
