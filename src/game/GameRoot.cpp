#include "game/GameRoot.h"

#include "game/boot/Boot.h"
#include "game/setup/Setup.h"
#include "rt/media/Sound.h"

namespace skyrend {

GameRoot::GameRoot() : random_(&rt::random()) {
  addFrame();
  addFrame();
  addFrameScript(0, [this] {
    stop();
    GAME_BOOT(*this);
  });
  addFrameScript(1, [this] {
    stop();
    GAME_SETUP(*this);
  });
}

}  // namespace skyrend
