/*
 * Runs the daily level updater against a local test server and checks what ends up in storage, in
 * the log and on the stage. Real files come from a temporary folder through serve(), while
 * scripted listings, errors and delays come from reply(). start() launches one run whose callback
 * raises completions, and finished() steps frames until that count is above zero, so a test that
 * starts again must set it back to zero first. The last test drives a single file loader directly,
 * without the updater.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "assets/DailyLevelFileLoader.h"
#include "assets/DailyLevelUpdater.h"
#include "assets/DailyLevelUpdaterUI.h"
#include "extensions/ServiceFixture.h"
#include "rt/app/ImageCompare.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Stage.h"
#include "rt/image/ImageCodec.h"
#include "rt/store/StorageFiles.h"
#include "rt/store/TempDirectory.h"

namespace assets = morvane::assets;
namespace fs = std::filesystem;

namespace {

class DailyLevelUpdaterTest : public morvane::test::ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    server.services().setDailyDir(daily_.path().string());
  }
  // Serving a name again replaces its content, because the stream truncates the file. The unnamed
  // stream closes at the end of its statement, so the bytes are on disk before a run asks for
  // them.
  void serve(const std::string& name, const std::string& bytes) {
    fs::create_directories(daily_.path() / "flm");
    std::ofstream(daily_.path() / "flm" / name, std::ios::binary) << bytes;
  }
  // Starts the updater; the completions are counted.
  void start(std::function<void()> extra = {}) {
    // Nothing from this call is kept, so the run has to carry on over later frames without an
    // owner in the test.
    assets::DailyLevelUpdater(harness->stage(), "flm", [this, extra] {
      // Counted before extra runs, so a callback that throws still counts as one completion.
      ++completions;
      if (extra) extra();
    });
  }
  bool finished() { return stepUntil([this] { return completions > 0; }); }
  std::size_t fileRequests() const {
    std::size_t n = 0;
    // Adds 1 for each path below the listing's folder and 0 for the listing itself:
    // "/daily_level/flm/ok.dat" counts, "/daily_level/flm/" does not.
    for (const auto& r : server.requests()) n += r.path.starts_with("/daily_level/flm/") && r.path != "/daily_level/flm/";
    return n;
  }
  // The marker keeps a missing file apart from an empty one, which reads as "".
  std::string stored(const std::string& name) { return rt::storageFileExists(name) ? rt::readStorageFile(name) : "<none>"; }
  // The listing's version text of a file, as the server makes it.
  std::string versionOf(const std::string& name) {
    auto listing = server.services().answer("GET", "/daily_level/flm/", "", "")->body;
    auto at = listing.find("name=\"" + name + "\" md5=\"");
    // The 13 is the text around the name: 6 characters for name=" and 7 for " md5=". For
    // level_1.xml, 11 characters long, the version starts 24 after the match. The file must have
    // been served before this is called.
    return listing.substr(at + name.size() + 13, 16);
  }

  int completions = 0;
  rt::test::TempDirectory daily_;
};

TEST_F(DailyLevelUpdaterTest, AnEmptyListingCompletesAtOnceWithoutAFrameHandler) {
  ASSERT_TRUE(fs::create_directories(daily_.path() / "flm"));
  start();
  ASSERT_NE(harness->findByName("dailyLevelUpdater"), nullptr);
  ASSERT_TRUE(finished());
  EXPECT_EQ(countLogged("[DailyUpdater] No updates"), 1u);
  EXPECT_FALSE(harness->stage().hasEventListener(rt::Event::ENTER_FRAME));
  EXPECT_EQ(harness->findByName("dailyLevelUpdater"), nullptr);
  // Extra frames give a second, unwanted callback the chance to show up in the count.
  settle(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(DailyLevelUpdaterTest, NewVersionsAreDownloadedWithTheirSidecarAndMatchingOnesAreNot) {
  serve("combopicker.dat", "new picker");
  serve("level_1.xml", "<level/>");
  rt::writeStorageFile("level_1.xml.md5", versionOf("level_1.xml"));  // current, though the file is gone
  start();
  ASSERT_TRUE(finished());
  EXPECT_EQ(countLogged("[DailyUpdater] Need to update 1 files"), 1u);
  EXPECT_EQ(countLogged("[DailyUpdater] Load complete"), 1u);
  EXPECT_EQ(stored("combopicker.dat"), "new picker");
  EXPECT_EQ(stored("combopicker.dat.md5"), versionOf("combopicker.dat"));
  // Only the sidecar was stored, so the absent file shows that the sidecar's version alone decides
  // whether to download.
  EXPECT_EQ(stored("level_1.xml"), "<none>");
  EXPECT_EQ(fileRequests(), 1u);
  // A second run finds everything current; a changed file comes again under a new query.
  std::string firstQuery = server.requests().back().query;
  // Cleared after the first query is saved, so that the zero expected below covers the second run
  // alone.
  server.clearRequests();
  completions = 0;
  start();
  ASSERT_TRUE(finished());
  EXPECT_EQ(fileRequests(), 0u);
  serve("combopicker.dat", "newer picker");
  completions = 0;
  start();
  ASSERT_TRUE(finished());
  EXPECT_EQ(stored("combopicker.dat"), "newer picker");
  EXPECT_NE(server.requests().back().query, firstQuery);
  EXPECT_FALSE(server.requests().back().query.empty());
}

TEST_F(DailyLevelUpdaterTest, NamesThatLeaveTheStorageFolderAreRefusedAndTheRestFetched) {
  // The JSON sits in a raw string, so its four backslashes leave two in the name. Five names are
  // refused: a parent step, a slash, a drive prefix, backslashes and an empty name. The sixth has
  // a two-byte body that agrees with its listed size.
  reply(R"([{"path": "/daily_level/flm/", "body": "<files><file name=\"../x\" md5=\"1\" size=\"1\"/><file name=\"a/b\" md5=\"1\" size=\"1\"/><file name=\"C:x\" md5=\"1\" size=\"1\"/><file name=\"a\\\\b\" md5=\"1\" size=\"1\"/><file name=\"\" md5=\"1\"/><file name=\"ok.dat\" md5=\"v1\" size=\"2\"/></files>"},
            {"path": "/daily_level/flm/ok.dat", "body": "ok"}])");
  start();
  ASSERT_TRUE(finished());
  EXPECT_EQ(countLogged("[DailyUpdater] Refused the file name"), 5u);
  EXPECT_EQ(fileRequests(), 1u);
  EXPECT_EQ(stored("ok.dat"), "ok");
  EXPECT_EQ(stored("ok.dat.md5"), "v1");
  // The walk is recursive so that a refused name such as a/b would also be found in a subfolder.
  // The prefix admits both ok.dat and its .md5 sidecar.
  for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
    EXPECT_TRUE(entry.path().filename().string().starts_with("ok.dat") || entry.is_directory()) << entry.path();
}

TEST_F(DailyLevelUpdaterTest, FailedAndShortDownloadsKeepTheEarlierPair) {
  struct Case {
    const char* what;
    std::string fileReply;
  };
  // The listing promises 5 bytes. The status 500 reply carries exactly 5, so its length cannot be
  // what rejects it; the short body has 3 and no error status.
  const Case cases[] = {
      {"status 500", R"({"path": "/daily_level/flm/a.dat", "status": 500, "body": "12345"})"},
      {"a short body", R"({"path": "/daily_level/flm/a.dat", "body": "123"})"},
      {"a dropped connection", R"({"path": "/daily_level/flm/a.dat", "drop": true})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the same v1 pair, and the listing's v2 makes the updater want the
    // file.
    rt::writeStorageFile("a.dat", "old");
    rt::writeStorageFile("a.dat.md5", "v1");
    reply(R"([{"path": "/daily_level/flm/", "body": "<files><file name=\"a.dat\" md5=\"v2\" size=\"5\"/></files>"}, )" +
          c.fileReply + "]");
    completions = 0;
    start();
    ASSERT_TRUE(finished());
    EXPECT_EQ(stored("a.dat"), "old");
    // The old version must stay beside the old bytes: a v2 here would make the next run take the
    // file for current and skip it.
    EXPECT_EQ(stored("a.dat.md5"), "v1");
  }
}

TEST_F(DailyLevelUpdaterTest, AllFailingCompletesOnTheNextFrameAndAFailedListingCompletesToo) {
  // With no server address the listing itself cannot be loaded; the address is put back below
  // before the scripted replies are used.
  rt::runtimeOptions().serverUrl.clear();
  start();
  ASSERT_TRUE(finished());
  EXPECT_EQ(countLogged("[DailyUpdater] XML Load error"), 1u);
  rt::runtimeOptions().serverUrl = server.baseUrl();
  struct Case {
    const char* what;
    std::string replies;
  };
  const Case cases[] = {
      {"not XML", R"([{"path": "/daily_level/flm/", "body": "<files><file"}])"},
      {"a listing error", R"([{"path": "/daily_level/flm/", "status": 404}])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reply(c.replies);
    // Each case expects exactly one error line, so lines from the case before must go.
    logged.clear();
    completions = 0;
    start();
    ASSERT_TRUE(finished());
    EXPECT_EQ(countLogged("[DailyUpdater] XML Load error"), 1u);
  }
  // Two files that both fail: the progress step that finds no download left completes.
  reply(R"([{"path": "/daily_level/flm/", "body": "<files><file name=\"a\" md5=\"1\"/><file name=\"b\" md5=\"1\"/></files>"},
            {"path": "/daily_level/flm/*", "status": 500}])");
  completions = 0;
  start();
  ASSERT_TRUE(finished());
  // Completion is logged even though neither file arrived. The log was last cleared before the 404
  // case, so this count also shows that a failed listing does not log it.
  EXPECT_EQ(countLogged("[DailyUpdater] Load complete"), 1u);
  EXPECT_EQ(stored("a"), "<none>");
  EXPECT_EQ(stored("b.md5"), "<none>");
}

TEST_F(DailyLevelUpdaterTest, SkipStopsTheDownloadsWritesNothingAndCallsBackOnce) {
  reply(R"([{"path": "/daily_level/flm/", "body": "<files><file name=\"slow.dat\" md5=\"1\" size=\"4\"/></files>"},
            {"path": "/daily_level/flm/slow.dat", "delayMs": 1500, "body": "slow"}])");
  start([] { throw std::runtime_error("the picker failed"); });
  // Waits until the file has been asked for, so that the skip lands in the middle of a download.
  ASSERT_TRUE(stepUntil([&] { return fileRequests() == 1; }));
  auto skip = harness->findByName("btn_skip");
  ASSERT_NE(skip, nullptr);
  harness->press(*skip);
  EXPECT_EQ(completions, 1);  // the throwing callback was swallowed
  EXPECT_EQ(harness->findByName("dailyLevelUpdater"), nullptr);
  EXPECT_FALSE(harness->stage().hasEventListener(rt::Event::ENTER_FRAME));
  // Sleeps past the 1500 ms delay, then steps frames, so that a late answer would have been
  // handled and stored by now if the skip had not stopped it.
  std::this_thread::sleep_for(std::chrono::milliseconds(1700));
  settle(10);
  EXPECT_EQ(stored("slow.dat"), "<none>");
  EXPECT_EQ(completions, 1);
}

TEST_F(DailyLevelUpdaterTest, TheBarShowsTheShareOfFilesDone) {
  // The sizes "x" and "0" give no usable total, yet both files still count. With one done and the
  // other held for 3 s, the share is 1 of 2.
  reply(R"([{"path": "/daily_level/flm/", "body": "<files><file name=\"fast\" md5=\"1\" size=\"x\"/><file name=\"held\" md5=\"1\" size=\"0\"/></files>"},
            {"path": "/daily_level/flm/fast", "body": "f"},
            {"path": "/daily_level/flm/held", "delayMs": 3000, "body": "h"}])");
  start();
  ASSERT_NE(harness->findByName("progressBar"), nullptr);
  auto& bar = *harness->findByName("progressBar");
  EXPECT_DOUBLE_EQ(bar.width(), assets::DailyLevelUpdaterUI::BAR_WIDTH);
  EXPECT_DOUBLE_EQ(bar.height(), assets::DailyLevelUpdaterUI::BAR_HEIGHT);
  ASSERT_TRUE(stepUntil([&] { return rt::storageFileExists("fast"); }));
  // One more frame lets the bar take in the finished file before the picture is taken.
  step();
  rt::test::TempDirectory shots;
  std::string path = (shots.path() / "half.png").string();
  ASSERT_TRUE(rt::writePngSurface(harness->screenshot(), path));
  auto picture = rt::loadImageFile(path);
  int left = int(bar.x()), top = int(bar.y()) + 16;
  // White over the first half, the dark bar over the second.
  EXPECT_EQ(picture->getPixel(left + 72, top) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_LT(picture->getPixel(left + 216, top) & 0xFF, 0x20u);
  // The unfilled part must also be darker than the background 10 pixels left of the bar, so a bar
  // that was not drawn there fails.
  EXPECT_LT(picture->getPixel(left + 216, top) & 0xFFFFFF, picture->getPixel(left - 10, top) & 0xFFFFFF);
  ASSERT_TRUE(finished());
}

TEST_F(DailyLevelUpdaterTest, WithoutATotalTheListingsSizeGivesTheProgressAndWithoutEitherItJumpsAtTheEnd) {
  // Half the bytes come at once, the rest 3 s later, with no length announced.
  reply(R"([{"path": "/daily_level/flm/held", "chunked": true, "holdMs": 3000, "body": "abcdefgh"}])");
  struct Case {
    std::uint64_t size;
    double whileHeld;
  };
  // With a listed size of 8, the 4 bytes received give 4 / 8 = 0.5; with 0 there is nothing to
  // divide by, and progress stays 0 until the end.
  const Case cases[] = {{8, 0.5}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // A name per case, held8 and held0, keeps the first case's stored file from satisfying the
    // second.
    std::string name = "held" + std::to_string(c.size);
    assets::DailyLevelFileLoader loader(name, "1", c.size);
    // Read before the download starts, so that its request is sure to raise the count.
    std::size_t asked = server.requests().size();
    loader.startDownload(server.baseUrl() + "/daily_level/flm/held", name);
    if (c.size > 0) {
      ASSERT_TRUE(stepUntil([&] { return loader.progress() > 0; }));
    } else {
      // Without a size nothing tells that the first half is in: give it time, well inside the hold.
      ASSERT_TRUE(stepUntil([&] { return server.requests().size() > asked; }));
      // Ten rounds of 30 ms make about 0.3 s, against a hold of 3 s.
      for (int i = 0; i < 10; ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
      }
    }
    EXPECT_TRUE(loader.downloading());
    EXPECT_DOUBLE_EQ(loader.progress(), c.whileHeld);
    ASSERT_TRUE(stepUntil([&] { return !loader.downloading(); }));
    EXPECT_TRUE(loader.complete());
    EXPECT_DOUBLE_EQ(loader.progress(), 1);
    EXPECT_EQ(stored(name), "abcdefgh");
  }
}

}  // namespace
