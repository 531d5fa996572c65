// The host executable with the game module in real windows on an X server of the test's own,
// driven through the X server as a user would: the splash gives way to the title with no white
// frame on the way, Escape asks "EXIT GAME?" and YES quits; the test console's back button,
// which this game does not handle, quits the host; the daily files' progress screen's skip
// button starts the picker at once; the store build's start advert waits for its Close button,
// which brings back the game and its title.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/assets/NamedAssets.h"
#include "maker-server/MakerServer.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/store/TempDirectory.h"
#include "support/XServer.h"
#include "support/XwdImage.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The host started as a child process on the given display, killed if it outlives the test.
class HostProcess {
 public:
  HostProcess(const std::string& display, const fs::path& dir, std::vector<std::string> extra = {}) : log_(dir / "run.log") {
    std::string storage = (dir / "storage").string(), log = log_.string(), output = (dir / "output.txt").string();
    std::vector<std::string> words = {SKYREND_EXE, "--storage", storage, "--log", log};
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setenv("DISPLAY", display.c_str(), 1);
      ::setenv("SDL_VIDEODRIVER", "x11", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      // The X client libraries keep allocations the leak checker cannot name; the headless runs
      // leak-check the host.
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      std::freopen(output.c_str(), "w", stdout);
      std::freopen(output.c_str(), "a", stderr);
      ::execv(SKYREND_EXE, argv.data());
      ::_exit(127);
    }
  }
  ~HostProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  std::string log() const { return readFile(log_); }
  // Waits up to `seconds` for the log to hold `line`.
  bool waitForLog(const std::string& line, int seconds) const {
    for (int i = 0; i < seconds * 10; ++i) {
      if (log().find(line) != std::string::npos) return true;
      ::usleep(100 * 1000);
    }
    return false;
  }
  // Waits up to `seconds` for the process to end; its exit status, or -1 if it is still running.
  int waitForExit(int seconds) {
    for (int i = 0; i < seconds * 10 && pid_ > 0; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      ::usleep(100 * 1000);
    }
    return -1;
  }

 private:
  fs::path log_;
  pid_t pid_ = -1;
};

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool"})
      if (!testsupport::onPath(tool)) GTEST_SKIP() << tool << " is not installed";
    // No server that takes clients is a fault of the machine, not of the host.
    if (!server_.start()) GTEST_SKIP() << "no Xvfb took clients; the last one said:\n" << server_.log();
  }

  // Runs xdotool on the window titled `title`: "%1" in `actions` stands for the window.
  bool xdotool(const std::string& title, const std::string& actions) const {
    // --sync waits for the window: never longer than a few seconds.
    std::string command = "DISPLAY=" + server_.display() + " timeout 10 xdotool search --sync --name '^" + title + "$' " + actions +
                          " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

  testsupport::XServer server_{"1920x1080x24"};
  rt::test::TempDirectory dir_;
};

TEST_F(WindowRun, EscapeOnTheTitleAsksToExitAndYesQuits) {
  HostProcess host(server_.display(), dir_.path());
  ASSERT_TRUE(host.waitForLog("API log:title screen", 120)) << host.log();
  std::string log = host.log();
  EXPECT_LT(log.find("GameWrapper::onSplashComplete::"), log.find("API log:title screen")) << log;

  // Where YES stands: the question panel centred on the 1024 x 600 stage, YES at (23, 125) in it.
  auto panel = generateMCByString("ARE_YOU_SURE_LNK");
  auto button = generateMCByString("BUTTON_LNK");
  int x = int((1024 - panel->width()) / 2 + 23 + button->width() / 2);
  int y = int((600 - panel->height()) / 2 + 125 + button->height() / 2);
  // The question appears a frame or two after the key, on the real clock: on a loaded machine a
  // click may come before it, so ask again until YES ends the host.
  int status = -1;
  for (int attempt = 0; attempt < 5 && status < 0; ++attempt) {
    xdotool("Skyrend", "windowfocus --sync %1 key Escape");
    ::usleep(1000 * 1000);
    xdotool("Skyrend", "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    status = host.waitForExit(6);
  }
  EXPECT_EQ(status, 0) << host.log();
  log = host.log();
  EXPECT_NE(log.find("command mvRequestQuitGame com.morvane.skyrend"), std::string::npos) << log;
  EXPECT_NE(log.find("application exit 0"), std::string::npos) << log;
}

TEST_F(WindowRun, TheConsolesBackButtonQuitsWhenTheGameLeavesBackToTheHost) {
  HostProcess host(server_.display(), dir_.path());
  ASSERT_TRUE(host.waitForLog("API log:title screen", 120)) << host.log();
  // "Simulate Back Button" is the first button of the row under the console's log.
  ASSERT_TRUE(xdotool("Test console", "mousemove --window %1 60 620 click 1"));
  EXPECT_EQ(host.waitForExit(30), 0) << host.log();
  std::string log = host.log();
  EXPECT_NE(log.find("Simulating Device Back Button."), std::string::npos) << log;
  EXPECT_NE(log.find("Game is not handling handling back button events."), std::string::npos) << log;
  EXPECT_NE(log.find("application exit 0"), std::string::npos) << log;
}

TEST_F(WindowRun, TheDailyFilesShowTheirProgressAndSkipStartsThePicker) {
  makerserver::MakerServer maker(makerserver::ReplyTable::fromJsonText(
      R"([{"path": "/daily_level/flm/", "body": "<files><file name=\"a.dat\" md5=\"1\" size=\"1\"/><file name=\"b.dat\" md5=\"1\" size=\"1\"/></files>"},
          {"path": "/daily_level/flm/a.dat", "body": "a"},
          {"path": "/daily_level/flm/b.dat", "delayMs": 600000, "body": "b"}])"));
  maker.start();
  std::ifstream packaged("app/skyrend-app.xml");
  std::string descriptor((std::istreambuf_iterator<char>(packaged)), {});
  descriptor.insert(descriptor.find("</description>"), "<text xml:lang=\"mod\">multi</text><text xml:lang=\"dup\"></text>");
  std::ofstream(dir_.path() / "descriptor.xml") << descriptor;
  HostProcess host(server_.display(), dir_.path(),
                   {"--descriptor", (dir_.path() / "descriptor.xml").string(), "--server", maker.baseUrl()});
  ASSERT_TRUE(host.waitForLog("[DailyUpdater] Need to update 2 files", 120)) << host.log();
  // The first file is in; the second is held until long after the test.
  for (int i = 0; i < 50 && !fs::exists(dir_.path() / "storage" / "a.dat.md5"); ++i) ::usleep(100 * 1000);
  EXPECT_TRUE(fs::exists(dir_.path() / "storage" / "a.dat.md5"));
  ASSERT_TRUE(xdotool("Skyrend", "mousemove --window %1 950 560 click 1"));
  EXPECT_TRUE(host.waitForLog("Loading the picker module.", 30)) << host.log();
  EXPECT_EQ(host.log().find("[DailyUpdater] Load complete"), std::string::npos);
}

// The game window read back from the X server from the moment it opens until the title comes:
// black or the splash, never a white frame.
TEST_F(WindowRun, NoFrameFromTheWindowsOpeningToTheTitleIsWhite) {
  HostProcess host(server_.display(), dir_.path());
  int captures = 0;
  double whitest = 0;
  bool title = false;
  for (int i = 0; i < 1200 && !title; ++i) {
    title = host.log().find("API log:title screen") != std::string::npos;
    std::optional<testsupport::XwdImage> shown;
    if (auto dump = server_.output("xwd -silent -name Skyrend")) shown = testsupport::parseXwd(*dump);
    if (!shown) {
      ::usleep(50 * 1000);
      continue;
    }
    ++captures;
    std::size_t white = std::count_if(shown->rgb.begin(), shown->rgb.end(), [](std::uint32_t rgb) {
      return (rgb >> 16 & 0xFF) >= 0xF0 && (rgb >> 8 & 0xFF) >= 0xF0 && (rgb & 0xFF) >= 0xF0;
    });
    whitest = std::max(whitest, double(white) / double(shown->rgb.size()));
  }
  ASSERT_TRUE(title) << host.log();
  EXPECT_GE(captures, 10) << "too few looks at the window to tell";
  EXPECT_LT(whitest, 0.5) << "the whitest of " << captures << " frames";
}

TEST_F(WindowRun, TheStoreBuildsStartAdvertClosesByItsButtonBackToTheTitle) {
  HostProcess host(server_.display(), dir_.path(), {"--descriptor", "app/skyrend-adverts.xml"});
  ASSERT_TRUE(host.waitForLog("[sim] admob interstitial shown at", 120)) << host.log();
  ASSERT_TRUE(host.waitForLog("notice mvwGamePausing", 10)) << host.log();
  // Close sits in the middle of the panel, under its texts; the panel may be drawn a frame
  // after the log says it is up, so click until it closes.
  bool closed = false;
  for (int attempt = 0; attempt < 5 && !closed; ++attempt) {
    xdotool("Skyrend", "mousemove --window %1 512 412 click 1");
    closed = host.waitForLog("[sim] admob interstitial closed: completed", 3);
  }
  ASSERT_TRUE(closed) << host.log();
  EXPECT_TRUE(host.waitForLog("notice mvwGameResumed", 10)) << host.log();
  EXPECT_TRUE(host.waitForLog("API log:title screen", 60)) << host.log();
}

// The Nook store's picker in a window: its house-advert box shows the packaged advert, and a
// click on it opens the advertised game's page through the store.
TEST_F(WindowRun, ThePickersHouseAdvertTakesAClickToTheStorePage) {
  std::ifstream packaged("app/skyrend-app.xml");
  std::string descriptor((std::istreambuf_iterator<char>(packaged)), {});
  descriptor.insert(descriptor.find("</description>"), "<text xml:lang=\"mod\">multi</text><text xml:lang=\"dup\"></text>");
  descriptor.replace(descriptor.find("<text xml:lang=\"ctx\">desktop</text>"), 36, "<text xml:lang=\"ctx\">nook</text>");
  std::ofstream(dir_.path() / "descriptor.xml") << descriptor;
  HostProcess host(server_.display(), dir_.path(), {"--descriptor", (dir_.path() / "descriptor.xml").string()});
  ASSERT_TRUE(host.waitForLog("showingAd", 120)) << host.log();
  // The picture may be drawn a frame after the box goes up, so click until the store answers.
  bool opened = false;
  for (int attempt = 0; attempt < 5 && !opened; ++attempt) {
    xdotool("Skyrend", "mousemove --window %1 850 425 click 1");
    opened = host.waitForLog("nookshop: showProductDetails 2940043417329", 3);
  }
  EXPECT_TRUE(opened) << host.log();
}

}  // namespace
}  // namespace skyrend
