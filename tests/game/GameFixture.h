#pragma once
// A game object on the headless harness's stage, in a module load of its own (fresh game-channel
// state) with its own storage directory. Its timeline scripts are taken out, so nothing boots
// unless a test asks; levelFixture() adds what the pause menu and the controls work on.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "GameWorld.h"
#include "game/flight/FlyingObject.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace skyrend {

class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(int width = 1024, int height = 600)
      : storage_(freshStorage()), world_(std::make_unique<GameWorld>(width, height, storage_)), g(world_->g) {}
  ~GameFixture() override { std::filesystem::remove_all(storage_); }

  rt::Stage& stage() { return world_->harness().stage(); }
  rt::Harness& harness() { return world_->harness(); }
  void step(int frames = 1) { world_->harness().step(frames); }
  const std::filesystem::path& storage() const { return storage_; }

  // Ends this run of the game and starts another on the same storage.
  void restart(bool boots = false) {
    g.reset();
    world_.reset();
    world_ = std::make_unique<GameWorld>(1024, 600, storage_, boots);
    g = world_->g;
  }

  // CONTAINER with a HUD, a stand-in player plane and play running.
  void levelFixture() {
    g->STAGEWIDTH = stage().stageWidth();
    g->STAGEHEIGHT = stage().stageHeight();
    g->STAGE_WH = std::min(g->STAGEWIDTH, g->STAGEHEIGHT);
    g->CONTAINER = std::make_shared<rt::Sprite>();
    g->addChild(g->CONTAINER);
    g->HUD = std::make_shared<rt::Sprite>();
    g->CONTAINER->addChild(g->HUD);
    g->PLAYER = std::make_shared<FlyingObject>();
    g->PLAYER->MAXTURNSPEED = 4;
    g->GAMEPLAY = true;
    g->DETAIL = "MEDIUM";
    g->WRAPPER_QUALITY = "LOW";
    g->IN_GAME_QUALITY = "LOW";
    g->MUTE_SOUND = false;
  }

 private:
  static std::filesystem::path freshStorage() {
    auto info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    auto dir = std::filesystem::temp_directory_path() / ("skyrend-game-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }

  std::filesystem::path storage_;
  std::unique_ptr<GameWorld> world_;

 protected:
  std::shared_ptr<GameRoot> g;
};

}  // namespace skyrend
