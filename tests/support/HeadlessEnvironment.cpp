// Every test binary runs headless unless the environment or a test chooses a driver itself.
#include <cstdlib>

namespace {
const bool headless = [] {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
