// The host executable run headless against the stand-in server: the device shared object,
// the install report, the notification polls and the daily-level downloads as a run shows
// them, and runs whose device-shared-object server fails.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/assets/NamedAssets.h"
#include "maker-server/MakerServer.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/app/ImageCompare.h"
#include "rt/store/TempDirectory.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;

class ServicesRun : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }
  // Runs the host for `frames` frames against the server; the exit status and the run's log.
  std::pair<int, std::string> run(int frames, const std::string& descriptor, const std::string& extra = "") {
    fs::remove(path("run.log"));
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_EXE " --headless --frames " +
                          std::to_string(frames) + " --storage " + path("storage") + " --documents " + path("docs") +
                          " --log " + path("run.log") + " --descriptor " + descriptor +
                          (serverUrl.empty() ? "" : " --server " + serverUrl) + " " + extra + " > " + path("output.txt") + " 2>&1";
    int status = std::system(command.c_str());
    std::ifstream log(path("run.log"));
    std::stringstream text;
    text << log.rdbuf();
    return {status, text.str()};
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  // The packaged descriptor in the given context with these settings added.
  std::string descriptorIn(const std::string& context, const std::string& settings) {
    std::ifstream packaged("app/skyrend-app.xml");
    std::string descriptor((std::istreambuf_iterator<char>(packaged)), {});
    const std::string desktop = "<text xml:lang=\"ctx\">desktop</text>";
    auto at = descriptor.find(desktop);
    EXPECT_NE(at, std::string::npos);
    descriptor.replace(at, desktop.size(), "<text xml:lang=\"ctx\">" + context + "</text>" + settings);
    std::ofstream(path("descriptor.xml")) << descriptor;
    return path("descriptor.xml");
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  std::vector<makerserver::RecordedRequest> requestsTo(const std::string& method, const std::string& path) const {
    std::vector<makerserver::RecordedRequest> found;
    for (const auto& r : server.requests())
      if (r.method == method && r.path == path) found.push_back(r);
    return found;
  }

  makerserver::MakerServer server;
  std::string serverUrl = "";

 private:
  rt::test::TempDirectory dir_;

 protected:
  void useServer() { serverUrl = server.baseUrl(); }
};

TEST_F(ServicesRun, OnGooglePlayTheStoreSyncsTheInstallIsReportedOnceAndThePollsStart) {
  useServer();
  std::string descriptor = descriptorIn("googleplay", "<text xml:lang=\"dso\">k1,v1</text><text xml:lang=\"not\">chan_1;bad-chan</text>");
  auto [status, log] = run(200, descriptor);
  EXPECT_EQ(status, 0) << log;
  auto fetches = requestsTo("GET", "/");
  ASSERT_EQ(fetches.size(), 1u) << server.requestsJson().dump(1);
  EXPECT_EQ(fetches[0].header("dso-parvi"), "SIM-7F3A-19C2-0001");
  EXPECT_EQ(fetches[0].header("dso-package"), "com.morvane.skyrend");
  EXPECT_EQ(fetches[0].header("dso-ctx"), "googleplay");
  auto stores = requestsTo("POST", "/");
  ASSERT_FALSE(stores.empty());
  auto body = nlohmann::json::parse(stores[0].body);
  EXPECT_EQ(body.value("k1", ""), "v1");
  for (const auto& [key, value] : body.items()) EXPECT_FALSE(key.starts_with("s.") || key.starts_with("s:")) << key;
  EXPECT_EQ(requestsTo("POST", "/api/logInstall").size(), 1u);
  EXPECT_EQ(count(log, "[host] | DUMPING DSO REQUEST"), 2) << log;
  EXPECT_EQ(count(log, "[host] |          dso-parvi: SIM-**************"), 2) << log;
  EXPECT_EQ(count(log, "SIM-7F3A-19C2-0001"), 0) << "the device identifier is logged masked only";
  EXPECT_EQ(count(log, "[host] Error creating poll service:Channel must be alphanumeric, no spaces, periods, symbols, etc."), 1);
  EXPECT_EQ(count(log, "[host] Error creating poll service:"), 1);
  EXPECT_EQ(count(log, "[device] com.morvane.mvnotifyservice: initExtension"), 1) << log;
  EXPECT_EQ(count(log, "[device] com.morvane.mvnotifyservice: checkPollService chan_1 googleplay"), 1) << log;
  // The next start on this storage sends no report.
  server.clearRequests();
  run(200, descriptor);
  EXPECT_TRUE(requestsTo("POST", "/api/logInstall").empty());
}

TEST_F(ServicesRun, AFailingStoreServerGoesOfflineOnceAndTheGameStillLoads) {
  makerserver::MakerServer closed;
  closed.start();
  std::string closedUrl = closed.baseUrl();
  closed.stop();
  struct Case {
    const char* what;
    std::string replies;
    bool closedPort = false;
  };
  const Case cases[] = {
      {"a closed port", "[]", true},
      {"a reply held past the run", R"([{"path": "/", "method": "GET", "delayMs": 120000, "body": "{}"}])"},
      {"status 500", R"([{"path": "/", "status": 500}])"},
      {"not json", R"([{"path": "/", "body": "not json"}])"},
      {"a dropped connection", R"([{"path": "/", "drop": true}])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.setReplies(makerserver::ReplyTable::fromJsonText(c.replies));
    serverUrl = c.closedPort ? closedUrl : server.baseUrl();
    // Past the store's 20-second time-out, so every case has gone offline by the end.
    auto [status, log] = run(700, descriptorIn("googleplay", ""), "--screenshot 700:" + path("shot.png"));
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(count(log, "[host] DSO is offline.  Dumping values."), 1) << log;
    EXPECT_EQ(count(log, "command mvGameReady com.morvane.skyrend"), 1) << log;
    EXPECT_EQ(count(log, "API log:screen title"), 1) << log;
    EXPECT_TRUE(rt::loadPngSurface(path("shot.png")));
  }
}

TEST_F(ServicesRun, InMultiModeTheDailyFilesComeOnceAndThePickerLoadsTheDownloadedOne) {
  useServer();
  rt::test::TempDirectory daily;
  fs::create_directories(daily.path() / "flm");
  // A copy of the packaged picker with a state child that says where it came from.
  std::ifstream packaged("app/combopicker.dat");
  auto picker = nlohmann::json::parse(packaged);
  picker["root"]["children"].push_back({{"type", "sprite"}, {"name", "event_reportGameState_downloaded"}});
  std::ofstream(daily.path() / "flm" / "combopicker.dat") << picker.dump();
  std::ofstream(daily.path() / "flm" / "notes.txt") << "daily";
  server.services().setDailyDir(daily.path().string());
  std::string descriptor = descriptorIn("desktop", "<text xml:lang=\"mod\">multi</text><text xml:lang=\"dup\"></text>");
  // Headless frames outrun the network, and a busy machine slows the local server further:
  // plenty of them for the downloads to come.
  auto [status, log] = run(3000, descriptor);
  EXPECT_EQ(status, 0) << log;
  EXPECT_EQ(requestsTo("GET", "/daily_level/flm/").size(), 1u) << log;
  EXPECT_EQ(requestsTo("GET", "/daily_level/flm/combopicker.dat").size(), 1u);
  EXPECT_EQ(requestsTo("GET", "/daily_level/flm/notes.txt").size(), 1u);
  EXPECT_NE(log.find("[DailyUpdater] Load complete"), std::string::npos) << log;
  EXPECT_NE(log.find("Loading the picker module."), std::string::npos) << log;
  EXPECT_NE(log.find("[host] Check overlay with location of:downloaded"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(path("storage") + "/combopicker.dat.md5"));
  // Nothing outside the storage folder and the run's own files.
  for (const auto& entry : fs::directory_iterator(fs::path(path("storage")).parent_path()))
    EXPECT_TRUE(entry.path().filename() == "storage" || entry.path().filename() == "run.log" ||
                entry.path().filename() == "output.txt" || entry.path().filename() == "descriptor.xml" ||
                entry.path().filename() == "shot.png")
        << entry.path();
  // The second run finds both current.
  server.clearRequests();
  run(3000, descriptor);
  EXPECT_EQ(requestsTo("GET", "/daily_level/flm/").size(), 1u);
  EXPECT_TRUE(requestsTo("GET", "/daily_level/flm/combopicker.dat").empty());
}

TEST_F(ServicesRun, WhileOneOfTwoFilesIsHeldTheBarStandsAtHalfAndSkipStartsThePicker) {
  useServer();
  server.setReplies(makerserver::ReplyTable::fromJsonText(
      R"([{"path": "/daily_level/flm/", "body": "<files><file name=\"a.dat\" md5=\"1\" size=\"1\"/><file name=\"b.dat\" md5=\"1\" size=\"1\"/></files>"},
          {"path": "/daily_level/flm/a.dat", "body": "a"},
          {"path": "/daily_level/flm/b.dat", "delayMs": 60000, "body": "b"}])"));
  std::string descriptor = descriptorIn("desktop", "<text xml:lang=\"mod\">multi</text><text xml:lang=\"dup\"></text>");
  // Skip stands at the bottom right of the 1024 x 600 stage. Headless frames outrun the
  // network, so the last picture is taken long after the first file can have come.
  std::ofstream(path("input.txt")) << "1510 pointer down 950 560\n1511 pointer up 950 560\n";
  std::string shots;
  for (int frame = 300; frame <= 1500; frame += 300) shots += " --screenshot " + std::to_string(frame) + ":" + path("bar" + std::to_string(frame) + ".png");
  auto [status, log] = run(1560, descriptor, shots + " --input " + path("input.txt"));
  EXPECT_EQ(status, 0) << log;
  rt::SurfaceRef shot = rt::loadPngSurface(path("bar1500.png"));
  ASSERT_TRUE(shot);
  auto pixel = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(shot.data() + y * shot.stride())[x]; };
  // The bar of 288 x 33 is centred: white up to its middle, dark after.
  EXPECT_EQ(pixel(368 + 60, 300) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_LT(pixel(368 + 230, 300) & 0xFF, 0x20u);
  EXPECT_NE(log.find("Loading the picker module."), std::string::npos) << log;
  EXPECT_EQ(log.find("[DailyUpdater] Load complete"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(path("storage") + "/b.dat"));
}

TEST_F(ServicesRun, AnalyticsSeeTheLaunchTheFocusChangesAndTheSessionsEnd) {
  std::string descriptor = descriptorIn("desktop", "<text xml:lang=\"ana\">UA-1</text><text xml:lang=\"flr\">FLURRY-KEY</text>");
  // The Back key on the title asks to exit; YES stands at (23, 125) in the centred question panel.
  auto panel = generateMCByString("ARE_YOU_SURE_LNK");
  auto button = generateMCByString("BUTTON_LNK");
  int x = int((1024 - panel->width()) / 2 + 23 + button->width() / 2);
  int y = int((600 - panel->height()) / 2 + 125 + button->height() / 2);
  // The desktop's test message shows over the title until its cross is tapped.
  std::ofstream(path("input.txt")) << "100 deactivate\n110 activate\n200 pointer down 784 178\n201 pointer up 784 178\n"
                                   << "300 key down 16777238\n300 key up 16777238\n"
                                   << "340 pointer down " << x << " " << y << "\n341 pointer up " << x << " " << y << "\n";
  auto [status, log] = run(600, descriptor, "--input " + path("input.txt"));
  EXPECT_EQ(status, 0) << log;
  EXPECT_EQ(count(log, "[device] GoogleAnalytics: screen view GameLaunch"), 1) << log;
  EXPECT_EQ(count(log, "[device] Flurry: event GameDeactivate"), 1) << log;
  EXPECT_EQ(count(log, "[device] Flurry: event GameReactivate"), 1) << log;
  EXPECT_EQ(count(log, "[device] Flurry: event GameQuit"), 1) << log;
  EXPECT_EQ(count(log, "[device] Flurry: session ended"), 1) << log;
  EXPECT_EQ(count(log, "FLURRY-KEY"), 0) << "the Flurry key is never logged";
}

}  // namespace
}  // namespace skyrend
