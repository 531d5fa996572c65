// The code module `game`: 30 frames a second, the game object as its document, and the game
// channel's class for the host to find by name.
#include "game/GameRoot.h"
#include "mvgameapi/MVGameAPI.h"
#include "rt/module/ClassRegistry.h"
#include "rt/module/ModuleContext.h"
#include "rt/module/ModuleEntry.h"

namespace {

void registerClasses(rt::ModuleContext&, rt::ClassRegistry& registry) {
  morvane::mvgameapi::MVGameAPI::registerClass(registry);
}

std::shared_ptr<rt::DisplayObject> createDocument(rt::ModuleContext&) { return std::make_shared<skyrend::GameRoot>(); }

const rt::ModuleEntry kEntry{.frameRate = 30, .width = 1024, .height = 600, .registerClasses = registerClasses,
                             .createDocument = createDocument};

}  // namespace

SKYREND_MODULE(kEntry)
