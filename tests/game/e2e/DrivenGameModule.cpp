// The game module as shipped, with a screen driver riding along on the game object: whole-game
// runs load it as `game` from a test app folder. The driver's plan is the file named by
// SKYREND_DRIVER_PLAN (lines starting with # left out), its shots go to SKYREND_DRIVER_SHOTS.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScreenDriver.h"
#include "game/GameRoot.h"
#include "mvgameapi/MVGameAPI.h"
#include "rt/module/ClassRegistry.h"
#include "rt/module/ModuleContext.h"
#include "rt/module/ModuleEntry.h"

namespace {

std::vector<std::string> planFromEnvironment() {
  std::vector<std::string> lines;
  const char* path = std::getenv("SKYREND_DRIVER_PLAN");
  if (!path) return lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

class DrivenGame : public skyrend::GameRoot {
 public:
  DrivenGame()
      : driver_(*this, planFromEnvironment(),
                std::getenv("SKYREND_DRIVER_SHOTS") ? std::getenv("SKYREND_DRIVER_SHOTS") : "") {}

 private:
  skyrend::ScreenDriver driver_;
};

void registerClasses(rt::ModuleContext&, rt::ClassRegistry& registry) {
  morvane::mvgameapi::MVGameAPI::registerClass(registry);
}

std::shared_ptr<rt::DisplayObject> createDocument(rt::ModuleContext&) { return std::make_shared<DrivenGame>(); }

const rt::ModuleEntry kEntry{.frameRate = 30,
                             .width = 1024,
                             .height = 600,
                             .registerClasses = registerClasses,
                             .createDocument = createDocument};

}  // namespace

SKYREND_MODULE(kEntry)
