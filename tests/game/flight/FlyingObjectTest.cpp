/*
 * Checks how a plane's C++ members appear to code that reads and writes properties by name. Known
 * names go to typed members, which convert or reject what is written, and other names fall through
 * to the sprite. Links to other planes are weak, and mount lists are converted to value lists on
 * reading.
 */
#include "game/flight/FlyingObject.h"

#include <gtest/gtest.h>

#include "rt/value/Error.h"

namespace skyrend {
namespace {

TEST(FlyingObjectTest, TypedMembersReadAndWriteByName) {
  struct Case {
    const char* name;
    rt::Value written;
    rt::Value read;
  };
  const Case cases[] = {
      {"TURNAMOUNT", -23.4, -23.4},
      {"TAKE_NO_ORDERS", 2.7, 2},        // whole numbers cut toward zero
      {"SHOTS_FIRED", 4294967297.0, 1},  // and wrap at 32 bits
      {"ALIGNMENT", "AXIS", "AXIS"},
      {"ALIGNMENT", rt::Value(), rt::Value()},  // no side
      {"TURBO", 1, true},
      {"LNK", 51, "51"},
      {"SLOWER", "0.03", 0.03},
  };
  for (const Case& c : cases) {
    // A new plane for each row, so a value read back can't come from an earlier write.
    FlyingObject plane;
    plane.setProperty(c.name, c.written);
    EXPECT_EQ(plane.getProperty(c.name), c.read) << c.name;
    EXPECT_TRUE(plane.hasProperty(c.name)) << c.name;
  }
  FlyingObject plane;
  // Both directions are tried, by name then member and member then name, to show there is one
  // storage and not two copies.
  plane.setProperty("TURNAMOUNT", 4);
  EXPECT_EQ(plane.TURNAMOUNT, 4);
  plane.PLANE_I = 7;
  EXPECT_EQ(plane.getProperty("PLANE_I"), rt::Value(7));
}

TEST(FlyingObjectTest, OtherNamesAreTheSpritesOwn) {
  FlyingObject plane;
  plane.setProperty("x", 12);
  plane.setProperty("ROTA", 3);
  EXPECT_EQ(plane.x(), 12);
  EXPECT_EQ(plane.getProperty("ROTA"), rt::Value(3));
  EXPECT_FALSE(plane.hasProperty("NEVER_WRITTEN"));
}

TEST(FlyingObjectTest, LinksToOtherObjectsDoNotKeepThemAlive) {
  FlyingObject hunter;
  auto prey = std::make_shared<FlyingObject>();
  hunter.setProperty("TARGET", rt::Value(prey));
  EXPECT_EQ(hunter.target(), prey.get());
  EXPECT_EQ(hunter.getProperty("TARGET").as<FlyingObject>(), prey);
  // This drops the last owner. The link must then read as null in C++ and as none by name, so
  // callers have to test target() before use.
  prey.reset();
  EXPECT_EQ(hunter.target(), nullptr);
  EXPECT_TRUE(hunter.getProperty("TARGET").isNone());
  // A plain sprite is refused, though it is a display object, because the link's type is
  // FlyingObject.
  EXPECT_THROW(hunter.setProperty("TARGET", rt::Value(std::make_shared<rt::Sprite>())), rt::TypeError);
}

TEST(FlyingObjectTest, MountListsReadAsListsOfTheirEntries) {
  FlyingObject plane;
  auto gun = std::make_shared<GunMount>();
  gun->DEFAULT_GUN = true;
  plane.GUNS.push_back(gun);
  rt::Value guns = plane.getProperty("GUNS");
  ASSERT_TRUE(guns.isList());
  ASSERT_EQ(guns.asList()->size(), 1u);
  EXPECT_EQ(guns.at(0).as<GunMount>()->getProperty("DEFAULT_GUN"), rt::Value(true));
  plane.setProperty("GUNS", rt::makeList());
  EXPECT_TRUE(plane.GUNS.empty());
  // The element type is checked too: a gun mount can't go into the rocket list, while the empty
  // list above is accepted and clears GUNS.
  EXPECT_THROW(plane.setProperty("ROCKETS", rt::makeList({gun})), rt::TypeError);
  // A smoke source reads as a pair, its point first and its countdown second, hence index 1 for
  // the 2.
  plane.SMOKE.push_back({{3, 4}, 2});
  EXPECT_EQ(plane.getProperty("SMOKE").at(0).at(1), rt::Value(2));
}

}  // namespace
}  // namespace skyrend
