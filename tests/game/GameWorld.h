#pragma once
// One run of the game without a test framework: a module load of its own (fresh game-channel
// state), the headless harness with its own storage directory, and the game object on its stage.
// Its timeline scripts are taken out unless it boots.
#include <filesystem>
#include <memory>

#include "game/GameRoot.h"
#include "rt/app/Harness.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/display/Stage.h"
#include "rt/module/ClassRegistry.h"
#include "rt/module/ModuleContext.h"

namespace skyrend {

// One run of the game: a load, a harness and the game object. A second world on the same
// storage directory is the game started again.
class GameWorld {
 public:
  GameWorld(int width, int height, const std::filesystem::path& storage, bool boots = false, std::uint64_t seed = 7)
      : domain_(std::make_shared<rt::CodeDomain>("game")),
        context_(domain_, std::make_shared<rt::ClassRegistry>(), "game"),
        scope_(domain_),
        harness_(options(width, height, storage, seed)) {
    g = std::make_shared<GameRoot>();
    if (!boots) {
      g->addFrameScript(0, {});
      g->addFrameScript(1, {});
      g->stop();
    }
    harness_.stage().addChild(g);
  }
  // The host's unload: the game goes with everything its load made.
  ~GameWorld() {
    if (g->parent()) g->parent()->removeChild(g);
    domain_->unload();
  }

  rt::Harness& harness() { return harness_; }
  std::shared_ptr<GameRoot> g;

 private:
  static rt::HarnessOptions options(int width, int height, const std::filesystem::path& storage, std::uint64_t seed) {
    rt::runtimeOptions().storageDir = storage.string();
    return {.width = width, .height = height, .seed = seed};
  }

  std::shared_ptr<rt::CodeDomain> domain_;
  rt::ModuleContext context_;
  rt::CodeDomain::Scope scope_;
  rt::Harness harness_;
};

}  // namespace skyrend
