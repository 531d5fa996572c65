/*
 * Writes small bundle files into a test directory and loads them through the process-wide asset
 * library. Loading is asynchronous: loadAssetBundle() only queues, settle() runs the queued turns,
 * and the callbacks append to events, whose order the tests compare. Assertions on loaded assets
 * therefore come after settle().
 */
#include "assets/AssetLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/image/ImageCodec.h"
#include "rt/module/AssetBundle.h"
#include "rt/store/StorageFixture.h"
#include "rt/text/TextContext.h"
#include "rt/time/NextTurn.h"

namespace morvane::assets {
namespace {

// The library lives for the process: every test uses names of its own.
class AssetLibraryTest : public rt::test::StorageFixture {
 protected:
  void writeBundle(const std::string& file, const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& assets) {
    writeFile(file, rt::writeBundle(assets));
  }
  void writeFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before a load can read it.
    std::ofstream(dir_.path() / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  static std::vector<std::uint8_t> picture(std::uint32_t argb) { return rt::encodePng(rt::BitmapData(2, 2, true, argb)); }
  static std::vector<std::uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }
  // Loads queue one after another, each in a later turn.
  static void settle() {
    // A fixed number of turns, well above the longest queue here, which is seven bundles.
    for (int i = 0; i < 32; ++i) rt::runQueuedTurnWork();
  }
  void load(const std::string& file) {
    AssetLibrary::loadAssetBundle(
        file, [this, file] { events.push_back("ok " + file); }, [this, file] { events.push_back("fail " + file); });
  }
  static std::uint32_t pixelOf(const std::string& asset) {
    auto bitmap = AssetLibrary::getInstance(asset).as<rt::Bitmap>();
    // A missing asset or one that is no bitmap gives 0, which none of the opaque test colours
    // equals.
    return bitmap ? bitmap->bitmapData()->getPixel32(0, 0) : 0;
  }
  static long countListed(const std::string& name) {
    auto list = AssetLibrary::getAssetList();
    return std::count(list.begin(), list.end(), name);
  }
  std::vector<std::string> events;
};

TEST_F(AssetLibraryTest, QueuedBundlesLoadInOrderEachAfterThePreviousSucceeded) {
  writeBundle("q1.dat", {{"q1.xml", text("one")}});
  writeBundle("q2.dat", {{"q2.xml", text("two")}});
  writeBundle("q3.dat", {{"q3.xml", text("three")}});
  AssetLibrary::loadAssetBundle("q1.dat", [this] {
    // Looks up q2's asset from inside q1's callback, which shows that the second bundle is not
    // loaded until the first has reported.
    events.push_back(std::string("ok q1, q2 ") + (AssetLibrary::getInstance("q2.xml").isNone() ? "not yet" : "already"));
  });
  load("q2.dat");
  load("q3.dat");
  // Nothing is reported from within the load calls themselves.
  EXPECT_TRUE(events.empty());
  settle();
  EXPECT_EQ(events, (std::vector<std::string>{"ok q1, q2 not yet", "ok q2.dat", "ok q3.dat"}));
  EXPECT_EQ(AssetLibrary::getInstance("q3.xml").toString(), "three");
  EXPECT_TRUE(AssetLibrary::getInstance("never.carried").isNone());
}

TEST_F(AssetLibraryTest, TheBundleLoadedLastWinsAName) {
  writeBundle("w1.dat", {{"wHappy.png", picture(0xFF0000FF)}});
  writeBundle("w2.dat", {{"wHappy.png", picture(0xFF00FF00)}});
  load("w1.dat");
  load("w2.dat");
  settle();
  EXPECT_EQ(pixelOf("wHappy.png"), 0xFF00FF00u);
  // The list keeps an entry for each bundle that carries the name, though a lookup finds only the
  // later one.
  EXPECT_EQ(countListed("wHappy.png"), 2);
  // Each lookup makes a new Bitmap, so a caller can place or change its own without affecting
  // another's.
  EXPECT_NE(AssetLibrary::getInstance("wHappy.png").as<rt::Bitmap>(), AssetLibrary::getInstance("wHappy.png").as<rt::Bitmap>());
}

TEST_F(AssetLibraryTest, FailuresCallTheirCallbackAndTheQueueGoesOn) {
  writeBundle("f1.dat", {{"f1.xml", text("one")}});
  writeFile("f2.dat", {'S', 'K', 'Y', 'B', 'N', 'D', 'L', '1', 9});  // malformed
  writeBundle("f4.dat", {{"f4.xml", text("four")}});
  // This scene loads, so its success callback runs, although the log notes that it is no asset
  // bundle.
  writeFile("f5.dat", text(R"({"scene": 1, "root": {"type": "sprite"}})"));
  load("f1.dat");
  load("f2.dat");
  load("f3-missing.dat");
  load("f4.dat");
  load("f5.dat");
  // Neither outcome is recorded for this one; the entry after it shows that the queue moved on.
  AssetLibrary::loadAssetBundle("f6-missing.dat", [this] { events.push_back("ok f6"); });  // no failure callback
  load("test_counter_module");
  settle();
  EXPECT_EQ(events, (std::vector<std::string>{"ok f1.dat", "fail f2.dat", "fail f3-missing.dat", "ok f4.dat", "ok f5.dat",
                                              "fail test_counter_module"}));
  EXPECT_TRUE(loggedContaining("AssetLibrary: f5.dat is no valid asset bundle"));
  EXPECT_EQ(AssetLibrary::getInstance("f4.xml").toString(), "four");
}

TEST_F(AssetLibraryTest, AFontMarkerRegistersItsFont) {
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", std::ios::binary);
  std::vector<std::uint8_t> font{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A missing system font file would leave the vector empty; stopping here names that cause
  // instead of a failed registration.
  ASSERT_FALSE(font.empty());
  // A marker "Monofontdef" points to the asset "Mono.dat". "Brokenfontdef" has no "Broken.dat"
  // beside it, which is logged, and the bundle still counts as loaded.
  writeBundle("font.dat", {{"Monofontdef", text("")}, {"Mono.dat", font}, {"Brokenfontdef", text("")}});
  load("font.dat");
  settle();
  EXPECT_EQ(events, (std::vector<std::string>{"ok font.dat"}));
  EXPECT_TRUE(loggedContaining("AssetLibrary: registered the font DejaVu Sans Mono"));
  EXPECT_TRUE(loggedContaining("AssetLibrary: no font Broken.dat for the marker Brokenfontdef"));
}

}  // namespace
}  // namespace morvane::assets
