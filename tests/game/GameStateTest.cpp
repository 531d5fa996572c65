/*
 * Checks that GameState's typed members and its access by name stay two views of one state. A
 * write through set() is converted to the member's kind, get() reads the converted value back, and
 * has() tells whether that value counts as true, not whether it was ever written. Each test builds
 * its own GameState, so none depends on another.
 */
#include "game/state/GameState.h"

#include <cmath>

#include <gtest/gtest.h>

namespace skyrend {
namespace {

// STAGEWIDTH starts at NaN, so an unset size differs from a real zero, while the integer members
// start at 0.
TEST(GameState, DeclaredFieldsStartEmptyForTheirKind) {
  GameState g;
  EXPECT_TRUE(std::isnan(g.STAGEWIDTH));
  EXPECT_EQ(g.adCount, 0);
  EXPECT_EQ(g.STORYTELLER_COLOR, 0u);
  EXPECT_FALSE(g.PAUSE);
  EXPECT_FALSE(g.NEXT_LEVEL_NUMBER.has_value());
  EXPECT_EQ(g.CINEMATS, nullptr);
  EXPECT_TRUE(g.get("MUTE_SOUND").isNone());
  EXPECT_TRUE(g.get("NEXT_LEVEL_NUMBER").isNone());
  EXPECT_TRUE(g.get("CINEMATS").isNone());
  EXPECT_FALSE(g.ePoint.has_value());
  EXPECT_TRUE(g.get("ePoint").isNone());
  EXPECT_FALSE(g.has("playerLastPoint"));
}

struct NameCase {
  const char* name;
  rt::Value written;
  rt::Value expectedRead;
  bool expectedHas;
};

class NameAccess : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameAccess, WriteThenReadAndTest) {
  const auto& c = GetParam();
  GameState g;
  g.set(c.name, c.written);
  rt::Value read = g.get(c.name);
  // NaN never equals itself, so a plain equality check would fail on a correct read. Lists are
  // compared by kind alone.
  if (c.expectedRead.isNumber() && std::isnan(c.expectedRead.toNumber())) {
    EXPECT_TRUE(read.isNumber() && std::isnan(read.toNumber())) << c.name;
  } else if (c.expectedRead.isList()) {
    EXPECT_TRUE(read.isList()) << c.name;
  } else {
    EXPECT_EQ(read, c.expectedRead) << c.name << " read " << read.toString();
    // The kind must match too: 10 written to NEXT_LEVEL_NUMBER has to come back as the text "10".
    EXPECT_EQ(read.type(), c.expectedRead.type()) << c.name;
  }
  EXPECT_EQ(g.has(c.name), c.expectedHas) << c.name;
}

const double kNaN = std::nan("");

// Integer members drop the fraction toward zero and wrap at 32 bits: 4294967297 is 2^32 + 1 and
// reads 1, 2147483648 becomes the lowest int, and -1 in the unsigned STORYTELLER_COLOR reads
// 0xFFFFFFFF. For has(), zero, NaN, none and empty text are false, while the text "0" and an empty
// list are true.
INSTANTIATE_TEST_SUITE_P(
    Table, NameAccess,
    ::testing::Values(
        NameCase{"PAUSE", true, true, true}, NameCase{"PAUSE", 0, false, false},
        NameCase{"PAUSE", "yes", true, true},
        NameCase{"CREDITS", 12.5, 12.5, true}, NameCase{"CREDITS", 0, 0.0, false},
        NameCase{"CREDITS", kNaN, kNaN, false}, NameCase{"CREDITS", "7", 7.0, true},
        NameCase{"CREDITS", rt::Value(), 0.0, false},
        NameCase{"adCount", 3.9, 3, true}, NameCase{"adCount", -3.9, -3, true},
        NameCase{"adCount", 4294967297.0, 1, true}, NameCase{"adCount", 2147483648.0, -2147483647 - 1, true},
        NameCase{"PRE_RENDER_SEQ", kNaN, 0, false},
        NameCase{"STORYTELLER_COLOR", -1, 0xFFFFFFFFu, true},
        NameCase{"NEXT_LEVEL_NUMBER", "0", "0", true}, NameCase{"NEXT_LEVEL_NUMBER", "", "", false},
        NameCase{"NEXT_LEVEL_NUMBER", rt::Value(), rt::Value(), false},
        NameCase{"NEXT_LEVEL_NUMBER", 10, "10", true},
        NameCase{"MUTE_SOUND", 1, 1, true}, NameCase{"MUTE_SOUND", "", "", false},
        NameCase{"UNLOCKED_ITEMS", rt::makeList(), rt::makeList(), true},
        NameCase{"LEVEL_EDITOR7", rt::Value(), rt::Value(), false},
        NameCase{"LEVEL_EDITOR7", rt::makeList(), rt::makeList(), true},
        NameCase{"SOME_DYNAMIC", 0, 0, false}, NameCase{"SOME_DYNAMIC", kNaN, kNaN, false},
        NameCase{"SOME_DYNAMIC", "", "", false}, NameCase{"SOME_DYNAMIC", "x", "x", true},
        NameCase{"SOME_DYNAMIC", 2.5, 2.5, true}));

TEST(GameState, NamedWritesReachTheTypedMembers) {
  GameState g;
  g.set("STAGEWIDTH", 1024);
  EXPECT_EQ(g.STAGEWIDTH, 1024);
  g.CINEMATICS_CNT = 30;
  EXPECT_EQ(g.get("CINEMATICS_CNT"), rt::Value(30));
  g.set("ePoint", rt::makeRecord({{"x", 3}, {"y", -4}}));
  EXPECT_EQ(g.ePoint, rt::Point(3, -4));
  EXPECT_TRUE(g.has("ePoint"));
  g.set("ePoint", rt::Value());
  EXPECT_FALSE(g.has("ePoint"));
}

TEST(GameState, AWrongKindForAListFieldThrows) {
  GameState g;
  EXPECT_THROW(g.set("CINEMATS", 5), rt::TypeError);
}

TEST(GameState, ClearGivesTheEmptyValueOfTheKind) {
  GameState g;
  g.CREDITS = 5;
  // Clearing differs from writing none by name, which leaves CREDITS at 0 in the table above.
  g.clear("CREDITS");
  EXPECT_TRUE(std::isnan(g.CREDITS));
  g.set("GAME_MUSIC_X", "a");
  g.clear("GAME_MUSIC_X");
  EXPECT_TRUE(g.get("GAME_MUSIC_X").isNone());
}

// isDeclared() is false for LEVEL12 although get() finds its table, so it can't be used to ask
// whether a family member exists.
TEST(GameState, FamiliesAreReachableByTheirComposedNames) {
  GameState g;
  auto table = rt::makeList({rt::makeList({"THE_NETHERLANDS", "clouds1.png", "MIDDAY"})});
  g.setMissionTable("12", table);
  EXPECT_EQ(g.get("LEVEL12").asList(), table);
  g.set("LEVEL_EDITOR3", table);
  EXPECT_EQ(g.editorSlot(3), table);
  EXPECT_EQ(g.editorSlot(4), nullptr);
  g.set("NOPICKUPS1", true);
  EXPECT_TRUE(g.noPickups("1"));
  EXPECT_FALSE(g.noPickups("4"));
  g.set("STORY1", "<BASE_1>Go.");
  EXPECT_EQ(g.story("1"), rt::Value("<BASE_1>Go."));
  EXPECT_TRUE(GameState::isDeclared("AIRPLANES"));
  EXPECT_FALSE(GameState::isDeclared("LEVEL12"));
}

}  // namespace
}  // namespace skyrend
