// The game module as shipped, with a screen driver riding along on the game object: whole-game
// runs load it as `game` from a test app folder.
#include <memory>

#include "ScreenDriver.h"
#include "game/GameRoot.h"
#include "mvgameapi/MVGameAPI.h"
#include "rt/module/ClassRegistry.h"
#include "rt/module/ModuleContext.h"
#include "rt/module/ModuleEntry.h"

namespace {

class DrivenGame : public skyrend::GameRoot {
 public:
  DrivenGame() : driver_(*this) {}

 private:
  skyrend::ScreenDriver driver_;
};

void registerClasses(rt::ModuleContext&, rt::ClassRegistry& registry) {
  morvane::mvgameapi::MVGameAPI::registerClass(registry);
}

std::shared_ptr<rt::DisplayObject> createDocument(rt::ModuleContext&) { return std::make_shared<DrivenGame>(); }

const rt::ModuleEntry kEntry{.frameRate = 30, .width = 1024, .height = 600, .registerClasses = registerClasses,
                             .createDocument = createDocument};

}  // namespace

SKYREND_MODULE(kEntry)
