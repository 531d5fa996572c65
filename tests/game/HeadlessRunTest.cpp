// The host executable run headless with the game module: the handshake, the one "gameLoad"
// advert, the title stand-in, and the Back key's exit question answered YES.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "game/assets/NamedAssets.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("skyrend-headless-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the host for up to `frames` frames and returns its log.
  std::string run(int frames, const std::string& extra = "") {
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_EXE " --headless --frames " +
                          std::to_string(frames) + " --storage " + path("storage") + " --log " + path("run.log") + " " +
                          extra + " > " + path("output.txt") + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream log(path("run.log"));
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

 private:
  fs::path dir_;
};

TEST_F(HeadlessRun, TheGameConnectsAsksForOneAdvertAndReachesTheTitle) {
  std::string log = run(600, "--screenshot 600:" + path("title.png"));
  EXPECT_EQ(count(log, "command mvGameReady com.morvane.skyrend"), 1) << log;
  EXPECT_EQ(count(log, "[host] show advertisement:gameLoad"), 1) << log;
  EXPECT_EQ(count(log, "API log:title screen"), 1) << log;
  EXPECT_GT(fs::file_size(path("title.png")), 1000u);
}

TEST_F(HeadlessRun, TheBackKeyAsksToExitAndYesQuitsTheHost) {
  // Where YES stands: the question panel centred on the 1024 x 600 stage, YES at (23, 125) in it.
  auto panel = generateMCByString("ARE_YOU_SURE_LNK");
  auto button = generateMCByString("BUTTON_LNK");
  int x = int((1024 - panel->width()) / 2 + 23 + button->width() / 2);
  int y = int((600 - panel->height()) / 2 + 125 + button->height() / 2);
  std::ofstream(path("input.txt")) << "300 key down 16777238\n300 key up 16777238\n"
                                   << "340 pointer down " << x << " " << y << "\n341 pointer up " << x << " " << y << "\n";
  std::string log = run(600, "--input " + path("input.txt"));
  EXPECT_EQ(count(log, "command mvRequestQuitGame com.morvane.skyrend"), 1) << log;
  EXPECT_NE(log.find("application exit 0"), std::string::npos) << log;
}

}  // namespace
}  // namespace skyrend
