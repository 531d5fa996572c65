/*
 * Measures the stage and turns the device's quality and detail settings into values the game uses.
 * SET_stageWidthHeight stores the size that RESCALE later reads, so it has to run first.
 * SET_DETAIL derives the effect switches and the in-play quality from DETAIL and WRAPPER_QUALITY,
 * and SET_QUALITY turns a quality name into the stage's render level. The settings live in the
 * GameRoot, so they can be worked out before a stage exists.
 */
#include "game/stage/StageFit.h"

#include <algorithm>
#include <cmath>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "rt/display/Stage.h"

namespace skyrend {

void SET_stageWidthHeight(GameRoot& g) {
  rt::Stage* stage = g.stage();
  // Without a stage the earlier sizes stay as they are.
  if (!stage) return;
  g.STAGEWIDTH = stage->stageWidth();
  g.STAGEHEIGHT = stage->stageHeight();
  g.STAGE_WH = std::min(g.STAGEWIDTH, g.STAGEHEIGHT);
}

// Counts how many steps of 600 / p pixels fit in the shorter side and moves p the opposite way.
// For p = 5 a step is 120 px: 600 gives 5, 768 gives 5 + (5 - 6) = 4, and 480 gives 5 + (5 - 4) =
// 6. A larger stage thus gets a smaller divisor and larger drawings.
double RESCALE(const GameState& g, double p) {
  double s = g.STAGEHEIGHT < g.STAGEWIDTH ? g.STAGEHEIGHT : g.STAGEWIDTH;
  double q = std::floor(s / (600 / p));
  // Stages of 1200 px and more would give 0 or less, and the result divides drawing sizes.
  return std::max(p + (p - q), 1.0);
}

// The name is swapped at most once: an in-play quality of "HIGH" is taken as it stands and is not
// sent on to WRAPPER_QUALITY. An unset field reads as "", which matches no name and gives Best.
// Only the stage changes; no quality field is written.
void SET_QUALITY(GameRoot& g, std::string_view name) {
  std::string quality(name);
  if (quality.empty()) quality = g.IN_GAME_QUALITY.value_or("");
  else if (quality == "HIGH") quality = g.WRAPPER_QUALITY.value_or("");
  rt::StageQuality level = quality == "LOW"      ? rt::StageQuality::Low
                           : quality == "MEDIUM" ? rt::StageQuality::Medium
                           : quality == "HIGH"   ? rt::StageQuality::High
                                                 : rt::StageQuality::Best;
  if (rt::Stage* stage = g.stage()) stage->setQualityLevel(level);
}

void SET_DETAIL(GameRoot& g) {
  std::string detail = g.DETAIL.value_or("");
  bool high = detail == "HIGH", medium = detail == "MEDIUM";
  // An unset or unknown detail leaves every switch at its present value.
  if (!high && !medium && detail != "LOW") return;
  g.DETAIL_WHITE_SMOKE = high;
  g.SMOKE_DELAY = high ? 1 : medium ? 2 : 3;
  g.DETAIL_SMOKE = high || medium;
  g.DETAIL_RUBBLE = high || medium;
  g.EXPLOSION_DENSITY2 = high ? 25 : medium ? 15 : 0;
  // A device of LOW quality holds play at LOW even with HIGH detail; otherwise MEDIUM is the most
  // this rule gives.
  g.IN_GAME_QUALITY = detail == "LOW" || g.WRAPPER_QUALITY == "LOW" ? "LOW" : "MEDIUM";
  // Outside a level only the field changes, so the stage keeps its present render level, such as
  // the one set for the menus.
  if (STAGE_LOOP_RUNNING(g)) SET_STAGE_QUALITY(g);
}

bool STAGE_LOOP_RUNNING(const GameRoot& g) {
  rt::Stage* stage = g.stage();
  return stage && stage->hasEventListener(rt::Event::ENTER_FRAME);
}

}  // namespace skyrend
