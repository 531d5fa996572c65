#pragma once
// Stage size, render quality and the detail preset.
#include <string_view>

namespace skyrend {

class GameRoot;
class GameState;

// STAGEWIDTH, STAGEHEIGHT and STAGE_WH (the shorter side) from the stage.
void SET_stageWidthHeight(GameRoot& g);
// The divisor for a design divisor p at the current shorter stage side: p at 600 px, one
// less per 600 / p px beyond, one more per step below; never below 1.
double RESCALE(const GameState& g, double p);
// "" means the in-play quality, "HIGH" the device's menu quality, "LOW"/"MEDIUM" themselves,
// anything else the best.
void SET_QUALITY(GameRoot& g, std::string_view name = "");
// The effect switches of DETAIL; during a level the in-play quality applies at once.
void SET_DETAIL(GameRoot& g);
// A per-frame handler is registered on the stage itself: a level's main loop runs.
bool STAGE_LOOP_RUNNING(const GameRoot& g);

}  // namespace skyrend
