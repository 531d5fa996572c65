/*
 * Checks host decisions that need no running game: which file a name resolves to, where a module
 * is placed on the screen, what the back key does and how a device id is masked. Most tests walk a
 * table of inputs and expected results, with neighbouring rows often differing in one value to pin
 * down a boundary or a priority. File lookup alone touches the disk, using the storage folder of
 * its fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mvgamewrapper/BackKey.h"
#include "mvgamewrapper/FileStorage.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/Placement.h"
#include "rt/store/StorageFixture.h"

namespace mw = morvane::mvgamewrapper;

namespace {

class FileStorageTest : public rt::test::StorageFixture {
 protected:
  // Writes a one-character file below the storage folder. Parent folders are created first,
  // because opening an output stream doesn't create them.
  void store(const std::string& name) {
    auto path = dir_.path() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
  }
};

TEST_F(FileStorageTest, StoredCopyWinsWithTheFirstSeparatorsFlattened) {
  store("ads_adverts-nook.xml");
  store("a_b/c.xml");
  struct Case {
    const char* name;
    const char* expected;
  };
  // The first slash and the first backslash each turn into an underscore and later ones stay, so
  // a/b/c.xml is looked up as a_b/c.xml. Names without a stored copy come back unchanged. That
  // includes a\b, although its flattened form a_b exists here as a folder.
  const Case cases[] = {
      {"ads/adverts-nook.xml", "app-storage:/ads_adverts-nook.xml"},
      {"ads/adverts-amazon.xml", "ads/adverts-amazon.xml"},
      {"a/b/c.xml", "app-storage:/a_b/c.xml"},
      {"game.so", "game.so"},
      {"a\\b", "a\\b"},
  };
  for (const auto& c : cases) EXPECT_EQ(mw::FileStorage::getFilePath(c.name), c.expected) << c.name;
  EXPECT_EQ(mw::FileStorage::storedName("x/y\\z/w"), "x_y_z/w");
}

TEST_F(FileStorageTest, NamesLeadingOutOfStorageAreRefused) {
  for (const char* name : {"x/../../etc/passwd", "a/b/../../..", "a/../../x", ""}) {
    // A refused name gives an empty string, whereas a name merely not stored is returned as it
    // was. Flattening a/../../x would hide its first step up in a_.., yet it is refused too.
    EXPECT_EQ(mw::FileStorage::getFilePath(name), "") << name;
  }
}

TEST(PlacementTest, NearDesignSizeCentresOtherwiseExactFit) {
  struct Case {
    int w, h, iw, ih;
    const char* stg;
    bool top;
    bool moved, exact;
    double x, y;
    int yOffset;
  };
  // A height 10 short of the design is centred at -5, or at -10 when aligned to the top. The limit
  // is a difference of 20: 580 against 600 still moves, 579 switches to exact fit. Both noScale
  // texts suppress either treatment. With 595, y is -2.5 but the integer offset is cut to -2.
  const Case cases[] = {
      {1024, 590, 1024, 600, "", false, true, false, 0, -5, -5},
      {1024, 590, 1024, 600, "", true, true, false, 0, -10, -10},
      {600, 1004, 600, 1024, "", false, true, false, 0, -10, -10},
      {600, 1004, 600, 1024, "", true, true, false, 0, -20, -20},
      {1024, 580, 1024, 600, "", false, true, false, 0, -10, -10},
      {1024, 579, 1024, 600, "", false, false, true, 0, 0, 0},
      {1024, 768, 1024, 600, "", false, false, true, 0, 0, 0},
      {1024, 768, 1024, 600, "noScaleForced", false, false, false, 0, 0, 0},
      {1024, 590, 1024, 600, "noScaleBottomAlign", false, false, false, 0, 0, 0},
      {1024, 595, 1024, 600, "", false, true, false, 0, -2.5, -2},
  };
  for (const auto& c : cases) {
    auto p = mw::placeGameModule(c.w, c.h, c.iw, c.ih, c.stg, c.top);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.stg);
    EXPECT_EQ(p.moved, c.moved);
    EXPECT_EQ(p.exactFit, c.exact);
    EXPECT_DOUBLE_EQ(p.x, c.x);
    EXPECT_DOUBLE_EQ(p.y, c.y);
    EXPECT_EQ(p.yOffset, c.yOffset);
  }
  auto picker = mw::placePicker(1024, 590, 1024, 600);
  EXPECT_TRUE(picker.moved);
  EXPECT_EQ(picker.yOffset, -5);
  EXPECT_TRUE(mw::placePicker(800, 600, 1024, 600).exactFit);
}

TEST(BackKeyTest, SingleAndMultiModeDecisions) {
  using A = mw::BackKeyAction;
  constexpr unsigned B = mw::kBackKeyCode;
  struct Case {
    mw::BackKeyScene scene;
    A single, multi;
  };
  // Rows differing in one flag show the priorities: an open more-games page comes before telling
  // the game, which comes before leaving or quitting. The last flag turns QuitGame into PassOn in
  // multi mode and changes nothing in single mode.
  const Case cases[] = {
      {{27, false, true, true, true, false}, A::NotBackKey, A::NotBackKey},
      {{B, true, true, true, true, false}, A::CloseMoreGames, A::CloseMoreGames},
      {{B, false, true, true, true, false}, A::TellGame, A::TellGame},
      {{B, false, true, true, false, false}, A::LeaveApp, A::QuitGame},
      {{B, false, true, true, false, true}, A::LeaveApp, A::PassOn},
      {{B, false, true, false, false, false}, A::PassOn, A::PassOn},
      {{B, false, false, false, false, false}, A::PassOn, A::QuitGame},
      {{B, false, false, false, false, true}, A::PassOn, A::PassOn},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(mw::decideBackKeySingle(cases[i].scene), cases[i].single) << "case " << i;
    EXPECT_EQ(mw::decideBackKeyMulti(cases[i].scene), cases[i].multi) << "case " << i;
  }
}

TEST(HostLogTest, DeviceIdsAreMasked) {
  // Four characters stay and the other five become stars, so the length remains visible; an id
  // shorter than four is masked whole.
  EXPECT_EQ(mw::maskDeviceId("abcdef123"), "abcd*****");
  EXPECT_EQ(mw::maskDeviceId("abc"), "***");
}

}  // namespace
