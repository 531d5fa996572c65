#include <cstdlib>

#include "rt/backend/Backend.h"

namespace rt {
namespace {

// Nothing is shown and no input arrives except what the program or the script feeds in.
class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() {
    // Whatever opens SDL later (sound) must not look for a display or a sound card.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  bool realTime() const override { return false; }
  void openMainWindow(const std::string&, int, int) override {}
  void resizeWindow(WindowId, int, int) override {}
  void pollInput(std::vector<WindowInput>&) override {}
  void present(WindowId, const SurfaceRef&) override {}
  WindowSize screenSize() const override { return {1920, 1080}; }
  bool hasAccelerometer() const override { return false; }
  bool supportsWindows() const override { return false; }
  WindowId openWindow(const std::string&, int, int, bool) override { return -1; }
  void closeWindow(WindowId) override {}
  void setHandCursor(bool) override {}
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace rt
