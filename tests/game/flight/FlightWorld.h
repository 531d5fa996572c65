#pragma once
// One game per test binary, set up for real (constants, tables, the catalogue), past the studio
// splash and, when asked, through the whole pre-render pass to the title: the expensive part is
// shared by every test of the binary. Tests that change the shared aircraft table build it again first. The log lines
// of the run are kept.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/setup/Setup.h"
#include "rt/log/Log.h"

namespace skyrend {

class FlightWorld : public ::testing::Test {
 protected:
  // Frames of the studio splash, which the set-up step opens and whose end starts the pre-render
  // pass, and of that pass, up to and including the title screen.
  static constexpr int kSplashFrames = 200;
  static constexpr int kPreRenderFrames = 85;

  static void setUpWorld(bool preRender, int width = 1024, int height = 600) {
    storage_ = std::filesystem::temp_directory_path() /
               ("skyrend-flight-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_suite()->name());
    std::filesystem::remove_all(storage_);
    std::filesystem::create_directories(storage_);
    sink_ = rt::addLogSink([](std::string_view line) { log_ += std::string(line) + "\n"; });
    world_ = new GameWorld(width, height, storage_);
    GAME_SETUP(*world_->g);
    world_->harness().step(kSplashFrames);
    if (preRender) world_->harness().step(kPreRenderFrames);
  }
  static void TearDownTestSuite() {
    delete world_;
    world_ = nullptr;
    rt::removeLogSink(sink_);
    std::filesystem::remove_all(storage_);
  }

  GameRoot& game() { return *world_->g; }
  rt::Harness& harness() { return world_->harness(); }
  void step(int frames = 1) { world_->harness().step(frames); }
  static std::string& log() { return log_; }

 private:
  static inline GameWorld* world_ = nullptr;
  static inline std::filesystem::path storage_;
  static inline std::string log_;
  static inline int sink_ = 0;
};

}  // namespace skyrend
