// The gun markers drawn into the aircraft give the game's firepower ratings a sensible order.
#include <gtest/gtest.h>

#include "game/tables/Airplanes.h"

namespace skyrend {
namespace {

class Firepower : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for every test, so each one starts with its own g. The tables
  // have to be built here first, because the rating calls and the walk over g.AIRPLANES read from
  // them.
  void SetUp() override { BUILD_AIRPLANES(g); }
  GameState g;
};

TEST_F(Firepower, TheBestIsAboveZeroAndEveryArmedFighterRatesAboveZero) {
  EXPECT_GT(GET_BEST_VAR(g, aircraft::FIREPOWER, true), 0);
  for (const auto& row : *g.AIRPLANES) {
    const std::string lnk = row.at(aircraft::LNK).toString();
    const std::string type = row.at(aircraft::TYPE).toString();
    // Rows of other types, such as transports, are passed over. BALLOON and BOSS_V1 are excluded
    // by name because both carry type "F", so the type check alone would demand a rating above
    // zero of them.
    const bool armed = (type == "F" || type == "B" || type == "D") && lnk != "BALLOON" && lnk != "BOSS_V1";
    if (armed) {
      // EXPECT lets the loop go on after a failure, so one run names each kind without a rating.
      EXPECT_GT(GET_FIREPOWER(g, lnk), 0) << lnk;
    }
  }
}

TEST_F(Firepower, BombersWithTurretsRateAboveTheSingleGunTrainer) {
  const int trainer = GET_FIREPOWER(g, "FK51");
  for (const char* bomber : {"B17", "HE_111", "LANCASTER"}) EXPECT_GT(GET_FIREPOWER(g, bomber), trainer) << bomber;
  EXPECT_GT(GET_FIREPOWER(g, "B17"), GET_FIREPOWER(g, "HE_111"));
}

TEST_F(Firepower, FightersOfThe1944FrontOutgunThoseOf1940) {
  EXPECT_GT(GET_FIREPOWER(g, "FW_190"), GET_FIREPOWER(g, "DXXI"));
  EXPECT_GT(GET_FIREPOWER(g, "TEMPEST"), GET_FIREPOWER(g, "HURRICANE"));
  EXPECT_GT(GET_FIREPOWER(g, "DXXI"), GET_FIREPOWER(g, "FK51"));
}

TEST_F(Firepower, TransportsAreTheLeastArmed) {
  const int fighter = GET_FIREPOWER(g, "BF109");
  for (const char* transport : {"JU_52", "DC_3", "ME_321"}) EXPECT_LT(GET_FIREPOWER(g, transport), fighter) << transport;
}

}  // namespace
}  // namespace skyrend
