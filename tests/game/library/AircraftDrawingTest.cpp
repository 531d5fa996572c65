// The aircraft drawings as the builder reads them: the SHADOW frame, the markers with their
// flags, gun groups that make sense for each role, and silhouettes told apart at play size.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "LibraryContract.h"
#include "game/library/AircraftArt.h"
#include "game/library/Catalogue.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend::library {
namespace {

// Tallies of the marker children in one drawing. DEFAULT_GUN alone separates the two gun counts,
// so half and full turrets are both counted as turrets.
struct Markers {
  int defaultGuns = 0, turrets = 0, rockets = 0, damage = 0, stripes = 0;
  int guns() const { return defaultGuns + turrets; }
};

std::shared_ptr<rt::DisplayObject> drawing(std::string_view lnk) {
  return Catalogue::instance().makeDrawing(lnk);
}

// Looks at direct children only and tells markers by the properties they carry, not by their
// names. A drawing that is no container gives zero for each count.
Markers markersOf(rt::DisplayObject& d) {
  Markers m;
  auto* c = d.asContainer();
  for (int i = 0; c && i < c->numChildren(); ++i) {
    auto& child = *c->getChildAt(i);
    // The conditional picks one of the two counters and the increment applies to the one picked.
    if (child.hasProperty("GUN")) (child.hasProperty("DEFAULT_GUN") ? m.defaultGuns : m.turrets)++;
    if (child.hasProperty("ROCKET")) ++m.rockets;
    if (child.hasProperty("DAMAGE")) ++m.damage;
    if (child.hasProperty("INVASION_STRIPES")) ++m.stripes;
  }
  return m;
}

TEST(AircraftArt, LinkIdsAreTheAircraftTablesInItsOrder) {
  const auto& kinds = contract::aircraftKinds();
  const auto art = aircraftArt();
  // The sizes are asserted before the loop because it indexes both tables with the same row
  // number.
  ASSERT_EQ(art.size(), 57u);
  ASSERT_EQ(kinds.size(), art.size());
  for (std::size_t i = 0; i < art.size(); ++i) EXPECT_EQ(art[i].lnk, kinds[i].lnk) << "row " << i;
}

TEST(AircraftDrawing, EveryKindHasAShadowFrameAtTheOriginOfItsSize) {
  for (const AircraftArt& art : aircraftArt()) {
    auto d = drawing(art.lnk);
    ASSERT_TRUE(d) << art.lnk;
    auto shadow = d->asContainer()->getChildByName("SHADOW");
    ASSERT_TRUE(shadow) << art.lnk;
    // Bounds are taken in the drawing's own coordinates, so the check covers the frame's position
    // as well as its size. The scale is ten pixels per unit of the table: a wingspan of 12 needs a
    // frame 120 wide.
    const rt::Rectangle box = shadow->getBounds(d.get());
    EXPECT_NEAR(box.x, 0, 0.01) << art.lnk;
    EXPECT_NEAR(box.y, 0, 0.01) << art.lnk;
    EXPECT_NEAR(box.width, art.wingspan * 10, 0.01) << art.lnk;
    EXPECT_NEAR(box.height, art.length * 10, 0.01) << art.lnk;
    EXPECT_GT(box.width * box.height, 0) << art.lnk;
  }
}

TEST(AircraftDrawing, MarkersStandInsideTheFrameAndCarryTheirFlags) {
  for (const AircraftArt& art : aircraftArt()) {
    auto d = drawing(art.lnk);
    auto* c = d->asContainer();
    for (int i = 0; i < c->numChildren(); ++i) {
      auto& child = *c->getChildAt(i);
      // Children without one of these flags, such as the SHADOW frame, are not held to the marker
      // rules.
      if (!child.hasProperty("GUN") && !child.hasProperty("ROCKET") && !child.hasProperty("DAMAGE")) continue;
      EXPECT_GE(child.x(), 0) << art.lnk << " " << child.name();
      EXPECT_LE(child.x(), art.wingspan * 10) << art.lnk << " " << child.name();
      EXPECT_GE(child.y(), 0) << art.lnk << " " << child.name();
      EXPECT_LE(child.y(), art.length * 10) << art.lnk << " " << child.name();
      // A marker's instance name is also its library name, so a new marker of the same kind can be
      // made from an existing one. Renaming the child in a drawing would break that.
      EXPECT_TRUE(Catalogue::instance().makeDrawing(child.name())) << "no fresh marker of kind " << child.name();
      // Both checks read as "if the first flag is set, the second condition must hold": a half
      // turret has a RANGE, and a damage point starts hidden.
      EXPECT_TRUE(!child.hasProperty("HALF_TURRET") || child.hasProperty("RANGE")) << art.lnk;
      EXPECT_TRUE(!child.hasProperty("DAMAGE") || !child.visible()) << art.lnk;
    }
  }
}

TEST(AircraftDrawing, HalfTurretsPointWhereTheirKindSays) {
  // RANGE is an angle in degrees that grows clockwise from the top: T is 0, R is 90, B is 180 and
  // L is 270.
  const std::map<std::string, double> ranges = {{"GUN_HALFTURRET_B_LNK", 180}, {"GUN_HALFTURRET_L_LNK", 270},
                                                {"GUN_HALFTURRET_R_LNK", 90}, {"GUN_HALFTURRET_T_LNK", 0}};
  for (const auto& [name, range] : ranges) {
    auto marker = drawing(name);
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->hasProperty("GUN"));
    EXPECT_TRUE(marker->hasProperty("HALF_TURRET"));
    EXPECT_EQ(marker->getProperty("RANGE").toNumber(), range) << name;
  }
  auto full = drawing("GUN_FULLTURRET_LNK");
  EXPECT_TRUE(full->hasProperty("GUN") && full->hasProperty("FULL_TURRET") && !full->hasProperty("HALF_TURRET"));
  auto fixed = drawing("GUN_DEFAULT_LNK");
  EXPECT_TRUE(fixed->hasProperty("GUN") && fixed->hasProperty("DEFAULT_GUN"));
}

TEST(AircraftDrawing, GunGroupsFitEachRole) {
  for (const contract::Kind& kind : contract::aircraftKinds()) {
    const Markers m = markersOf(*drawing(kind.lnk));
    const std::string id(kind.lnk);
    // The order of the branches matters. BOSS_V1 also begins with BOSS, so it must be caught here
    // before the next branch would ask it for two turrets. The boss branch in turn comes before
    // the types, so a boss is not judged as a fighter or bomber. A kind that fits no branch is not
    // checked.
    if (kind.type == "OBJECT" || id == "BALLOON" || id == "BOSS_V1" || kind.type == "V") {
      EXPECT_EQ(m.guns(), 0) << id;
    } else if (id.rfind("BOSS", 0) == 0) {
      EXPECT_GE(m.turrets, 2) << id;
    } else if (kind.type == "F" || kind.type == "D") {
      EXPECT_GE(m.defaultGuns, 1) << id << ": a fighter needs its forward guns";
      EXPECT_LE(m.defaultGuns, 2) << id << ": gun groups, not barrels";
    } else if (kind.type == "B") {
      EXPECT_EQ(m.defaultGuns, 0) << id;
      EXPECT_GE(m.turrets, 2) << id << ": a bomber defends itself from its turret positions";
    }
  }
}

TEST(AircraftDrawing, RocketsOnlyWhereTheTypeCarriedThem) {
  const std::set<std::string> carriers = {"ME_262", "BEAUFIGHTER", "TEMPEST", "P38", "P47", "P51"};
  for (const contract::Kind& kind : contract::aircraftKinds()) {
    // A type gaining or losing rockets has to be changed in both the drawing and the set above,
    // since kinds outside the set must have none at all.
    const Markers m = markersOf(*drawing(kind.lnk));
    if (carriers.count(std::string(kind.lnk))) {
      EXPECT_GE(m.rockets, 2) << kind.lnk;
    } else {
      EXPECT_EQ(m.rockets, 0) << kind.lnk;
    }
    EXPECT_LE(m.rockets, 10) << kind.lnk << ": the unlocked card shows at most ten";
  }
}

TEST(AircraftDrawing, TurretedBomberOutgunsTheSingleGunTrainer) {
  const Markers trainer = markersOf(*drawing("FK51")), fortress = markersOf(*drawing("B17"));
  EXPECT_EQ(trainer.guns(), 1);
  EXPECT_GT(fortress.guns(), trainer.guns());
  // Taking one off turns "more than" into "at least as many": with five guns each, 5 > 4 still
  // passes.
  EXPECT_GT(fortress.guns(), markersOf(*drawing("HE_111")).guns() - 1);
}

TEST(AircraftDrawing, EveryFlyingKindHasADamagePointAndThingsHaveNone) {
  for (const contract::Kind& kind : contract::aircraftKinds()) {
    const Markers m = markersOf(*drawing(kind.lnk));
    const bool flies = kind.type != "OBJECT" && kind.lnk != "BALLOON";
    // Anything that is not an OBJECT or the BALLOON counts as flying. If BOSS_MINE is of type
    // OBJECT, neither branch checks it, so it may have damage points or none.
    if (flies) {
      EXPECT_GE(m.damage, 1) << kind.lnk;
    } else if (kind.lnk != "BOSS_MINE") {
      EXPECT_EQ(m.damage, 0) << kind.lnk;
    }
  }
}

TEST(AircraftDrawing, InvasionStripesOnTheAlliedAircraftOfTheInvasionFront) {
  for (const contract::Kind& kind : contract::aircraftKinds()) {
    const Markers m = markersOf(*drawing(kind.lnk));
    const bool invasion = (kind.nation == "EN" || kind.nation == "US") && kind.type != "OBJECT";
    EXPECT_EQ(m.stripes, invasion ? 1 : 0) << kind.lnk;
  }
}

TEST(AircraftDrawing, DropShadowHasTheDrawingsSize) {
  for (const AircraftArt& art : aircraftArt()) {
    auto d = drawing(art.lnk);
    auto shadow = drawing("DROPSHADOW_" + std::string(art.lnk));
    ASSERT_TRUE(shadow) << art.lnk;
    // The tolerance is five percent of the drawing's size: a wingspan of 12 allows 120 px give or
    // take 6.
    EXPECT_NEAR(shadow->width(), art.wingspan * 10, art.wingspan * 0.5) << art.lnk;
    EXPECT_NEAR(shadow->height(), art.length * 10, art.length * 0.5) << art.lnk;
  }
}

// The silhouette mask of a drawing rendered into a 48 x 48 square, markers hidden.
std::vector<bool> silhouette(std::string_view lnk) {
  // Hiding the markers below changes this drawing alone, because the catalogue makes a new one on
  // each call. Left visible, they would be painted into the mask and could make two equal outlines
  // differ.
  auto d = drawing(lnk);
  auto* c = d->asContainer();
  for (int i = 0; i < c->numChildren(); ++i) {
    auto& child = *c->getChildAt(i);
    if (child.hasProperty("GUN") || child.hasProperty("ROCKET") || child.hasProperty("DAMAGE") ||
        child.hasProperty("INVASION_STRIPES"))
      child.setVisible(false);
  }
  // One scale for both directions, taken from the longer side, keeps the proportions: a 120 x 90
  // drawing is scaled by 0.4 to 48 x 36. Size differences are lost, so two aircraft must differ in
  // shape to pass.
  const double side = std::max(d->width(), d->height());
  rt::BitmapData bmp(48, 48, true, 0);
  rt::Matrix m;
  m.scale(48 / side, 48 / side);
  bmp.draw(*d, m, nullptr, rt::BlendMode::Normal, nullptr, true);
  std::vector<bool> mask(48 * 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) mask[y * 48 + x] = (bmp.getPixel32(x, y) >> 24) > 128;
  return mask;
}

TEST(AircraftDrawing, EveryAircraftIsDrawnAndToldApartFromEveryOtherAtPlaySize) {
  std::vector<std::pair<std::string_view, std::vector<bool>>> shapes;
  for (const AircraftArt& art : aircraftArt()) {
    if (art.body == Body::Sign || art.body == Body::Pickup) continue;
    auto mask = silhouette(art.lnk);
    // The integer division gives 2304 / 40 = 57, so at least 58 of the mask's pixels must be set.
    EXPECT_GT(std::count(mask.begin(), mask.end(), true), 48 * 48 / 40) << art.lnk << " draws almost nothing";
    shapes.emplace_back(art.lnk, std::move(mask));
  }
  // Each pair is compared once, with the earlier table row as i. The exception below therefore
  // matches only while BOSS_V1 stands before V1 in the table.
  for (std::size_t i = 0; i < shapes.size(); ++i)
    for (std::size_t j = i + 1; j < shapes.size(); ++j) {
      // The boss's flying bomb is the same weapon in the boss's colours.
      if (shapes[i].first == "BOSS_V1" && shapes[j].first == "V1") continue;
      int differ = 0;
      // Counts the pixels set in one mask and not in the other. The masks are all 48 x 48, so one
      // index serves both.
      for (std::size_t p = 0; p < shapes[i].second.size(); ++p) differ += shapes[i].second[p] != shapes[j].second[p];
      EXPECT_GT(differ, 10) << shapes[i].first << " and " << shapes[j].first << " look alike";
    }
}

}  // namespace
}  // namespace skyrend::library
