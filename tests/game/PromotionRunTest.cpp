// The host executable run headless against the stand-in server with the promotion and
// re-engagement services: the notification toggle over the picker, the quick-launch hint, the
// newsletter mail and a push notification's link as the system's link opener receives them,
// and the desktop's test message over the title.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "maker-server/MakerServer.h"
#include "rt/app/ImageCompare.h"
#include "rt/store/TempDirectory.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;

std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PromotionRun : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }
  // Runs the host for `frames` frames with this input; the exit status and the run's log.
  std::pair<int, std::string> run(int frames, const std::string& descriptor, const std::string& input, const std::string& extra = "") {
    fs::remove(path("run.log"));
    std::ofstream(path("input.txt")) << input;
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " LINK_RECORD_FILE=" + path("opened") + " " SKYREND_EXE
                          " --headless --frames " + std::to_string(frames) + " --storage " + path("storage") + " --log " + path("run.log") +
                          " --descriptor " + descriptor + " --server " + server.baseUrl() + " --link-opener " LINK_RECORDER +
                          " --input " + path("input.txt") + " " + extra + " > " + path("output.txt") + " 2>&1";
    int status = std::system(command.c_str());
    return {status, readText(path("run.log"))};
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  // The packaged descriptor in the given context, its overlays replaced by `overlays`, with these settings added.
  std::string descriptorIn(const std::string& context, const std::string& overlays, const std::string& settings) {
    std::string descriptor = readText(std::string(fs::path(SKYREND_EXE).parent_path() / "app" / "skyrend-app.xml"));
    auto replace = [&](const std::string& key, const std::string& value) {
      auto at = descriptor.find("<text xml:lang=\"" + key + "\">");
      EXPECT_NE(at, std::string::npos) << key;
      auto end = descriptor.find("</text>", at);
      descriptor.replace(at, end - at, "<text xml:lang=\"" + key + "\">" + value);
    };
    replace("ctx", context);
    replace("ovr", overlays);
    descriptor.insert(descriptor.find("</description>"), settings);
    std::ofstream(path("descriptor.xml")) << descriptor;
    return path("descriptor.xml");
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // The links the link opener was handed; the recorder runs on its own, so wait a little for it.
  std::vector<std::string> opened(std::size_t atLeast) const {
    std::vector<std::string> links;
    for (int i = 0; i < 300; ++i) {
      links.clear();
      std::stringstream calls(readText(path("opened")));
      for (std::string call; std::getline(calls, call);)
        if (!call.empty()) links.push_back(call.substr(0, call.find('\0')));
      if (links.size() >= atLeast) break;
      ::usleep(10000);
    }
    return links;
  }
  // The white pixels of a screenshot inside a rectangle.
  int whiteIn(const std::string& shot, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        auto [r, g, b] = pixel(shot, x, y);
        n += r > 230 && g > 230 && b > 230;
      }
    return n;
  }
  // A screenshot's pixel as red, green and blue; -1 each when the run wrote no such picture.
  std::array<int, 3> pixel(const std::string& shot, int x, int y) {
    auto& picture = shots_[shot];
    if (!picture) picture = rt::loadPngSurface(path(shot));
    EXPECT_TRUE(picture) << shot;
    if (!picture) return {-1, -1, -1};
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(picture.data() + y * picture.stride())[x];
    return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
  }
  static std::string tap(int frame, int x, int y) {
    return std::to_string(frame) + " pointer down " + std::to_string(x) + " " + std::to_string(y) + "\n" + std::to_string(frame + 1) +
           " pointer up " + std::to_string(x) + " " + std::to_string(y) + "\n";
  }
  // More games from the picker, closed with the Back key: the game wrapper then reports "main_menu".
  static std::string mainMenuThroughMoreGames(int frame) {
    return tap(frame, 512, 272) + std::to_string(frame + 40) + " key down 16777238\n" + std::to_string(frame + 40) + " key up 16777238\n";
  }

  makerserver::MakerServer server;

 private:
  rt::test::TempDirectory dir_;
  std::map<std::string, rt::SurfaceRef> shots_;
};

constexpr const char* kMulti = "<text xml:lang=\"mod\">multi</text>";

TEST_F(PromotionRun, TheToggleOverThePickerStoresTheChoiceAndItsCrossTakesItAway) {
  std::string descriptor = descriptorIn("googleplay", "notifyDynamic", kMulti);
  // The toggle stands top right, 450 x 135, its cross at its top-right corner.
  auto [status, log] = run(560, descriptor, tap(400, 774, 60) + tap(480, 998, 24),
                           "--screenshot 390:" + path("no.png") + " --screenshot 460:" + path("yes.png") + " --screenshot 550:" +
                               path("gone.png"));
  EXPECT_EQ(status, 0) << log;
  EXPECT_NE(log.find("Check overlay with location of:main_menu"), std::string::npos) << log;
  bool stored = false;
  for (const auto& r : server.requests())
    if (r.method == "POST" && r.path == "/") stored = stored || nlohmann::json::parse(r.body, nullptr, false).value("notifySkyrend", "") == "true";
  EXPECT_TRUE(stored) << server.requestsJson().dump(1);
  // The 80 % black panel, "Tap to toggle" in white at its bottom right; none of it once closed.
  for (const char* shot : {"no.png", "yes.png"}) {
    SCOPED_TRACE(shot);
    auto [r, g, b] = pixel(shot, 580, 128);
    EXPECT_LT(r + g + b, 60);
    EXPECT_GT(whiteIn(shot, 574 + 316, 106, 1024, 133), 40);
  }
  // The happy face's mouth in place of the sad one's.
  int changed = 0;
  for (int y = 60; y < 100; ++y)
    for (int x = 574 + 340; x < 574 + 410; ++x) changed += pixel("yes.png", x, y) != pixel("no.png", x, y);
  EXPECT_GT(changed, 50) << "the choice did not change the face";
  EXPECT_EQ(whiteIn("gone.png", 574 + 316, 106, 1024, 133), 0);
  auto [r, g, b] = pixel("gone.png", 580, 128);
  EXPECT_GT(r + g + b, 60) << "the picker shows again";
}

TEST_F(PromotionRun, WithQuickLaunchTheMainMenuBringsTheHintAndTheSettingsButton) {
  std::string descriptor = descriptorIn("googleplay", "notifyDynamic;quickLaunch", std::string(kMulti) + "<text xml:lang=\"qui\">true</text>");
  auto [status, log] = run(520, descriptor, mainMenuThroughMoreGames(300) + tap(460, 700, 60),
                           "--screenshot 390:" + path("hint.png"));
  EXPECT_EQ(status, 0) << log;
  EXPECT_EQ(count(log, "[host] QuickLaunch Showing Opt-In"), 1) << log;
  EXPECT_EQ(count(log, "[device] skyrend.sdk.quicklaunch: showOptIn"), 1) << log;
  EXPECT_EQ(count(log, "[host] Check overlay with location of:showQuickLaunchSettingsOverlay"), 1) << log;
  EXPECT_EQ(count(log, "[device] skyrend.sdk.quicklaunch: showSettings"), 1) << "a tap on the hint opens the settings\n" << log;
  // The hint's panel in the corner, without the toggle's white "Tap to toggle".
  auto [r, g, b] = pixel("hint.png", 580, 128);
  EXPECT_LT(r + g + b, 60);
  EXPECT_EQ(whiteIn("hint.png", 574 + 316, 106, 1024, 133), 0);
}

TEST_F(PromotionRun, TheNewsletterButtonAndAPushResumeHandTheirLinksToTheOpener) {
  std::string descriptor =
      descriptorIn("googleplay", "notifyDynamic", std::string(kMulti) + "<text xml:lang=\"eml\">name,Skyrend;list,news@example.com</text>");
  std::string input = mainMenuThroughMoreGames(300) + tap(400, 90, 82) +
                      "420 device skyrend.sdk.push alertDismissed {\"payload\": \"p\", \"custom\": {\"link\": \"https://example.com/dismissed\"}}\n"
                      "430 device skyrend.sdk.push resumedFromNotification {\"payload\": \"p\", \"custom\": {\"link\": \"https://example.com/x\"}}\n";
  auto [status, log] = run(460, descriptor, input);
  EXPECT_EQ(status, 0) << log;
  auto links = opened(2);
  ASSERT_EQ(links.size(), 2u) << log;
  // Each link opens in a process of its own, so they may be recorded in either order.
  std::sort(links.begin(), links.end());
  EXPECT_EQ(links[0], "https://example.com/x");
  EXPECT_EQ(links[1].rfind("mailto:news@example.com?subject=Newsletter%20Sign%20Up%20From%20-%20Skyrend&body=", 0), 0u) << links[1];
  EXPECT_EQ(count(log, "news@example.com"), 0) << "the address is logged masked only";
  EXPECT_EQ(count(log, "[host] token was registered"), 1) << log;
  EXPECT_EQ(count(log, "sim-push-token-0001"), 0);
}

TEST_F(PromotionRun, OnTheDesktopTheTestMessageCoversTheTitleUntilClosed) {
  std::string descriptor = readText(std::string(fs::path(SKYREND_EXE).parent_path() / "app" / "skyrend-app.xml"));
  std::ofstream(path("desktop.xml")) << descriptor;
  // The message's 600 x 300 panel is centred; its cross at (548, 4) in it.
  auto [status, log] = run(700, path("desktop.xml"), tap(620, 212 + 548 + 24, 150 + 4 + 24),
                           "--screenshot 600:" + path("message.png") + " --screenshot 680:" + path("closed.png"));
  EXPECT_EQ(status, 0) << log;
  EXPECT_EQ(count(log, "[host] Check overlay with location of:message"), 1) << log;
  EXPECT_GT(whiteIn("message.png", 232, 170, 792, 430), 300) << "the message's text";
  auto [r, g, b] = pixel("message.png", 230, 420);
  EXPECT_TRUE(r < 0x30 && g < 0x38 && b < 0x48) << r << "," << g << "," << b << ": the message's dark panel";
  const std::array<int, 3> panel = {r, g, b};
  EXPECT_NE(pixel("closed.png", 230, 420), panel) << "the title shows again";
}

}  // namespace
}  // namespace skyrend
