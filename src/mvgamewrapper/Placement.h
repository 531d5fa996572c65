#pragma once
// Where the game module or the picker goes on a stage of nearly its design size, and when the
// stage is switched to exact fit instead.
#include <string>

namespace morvane::mvgamewrapper {

// 1024 wide and 580 to 600 high, or 600 wide and 1004 to 1024 high.
bool isNearDesignSize(int stageWidth, int stageHeight);

struct ModulePlacement {
  bool moved = false;     // x and y apply
  bool exactFit = false;  // switch the stage to exact fit
  double x = 0, y = 0;
  int yOffset = 0;  // the context's vertical offset: y cut toward zero
};

// The game module: nothing with `stg` "noScaleBottomAlign" or "noScaleForced"; `alignTop`
// (setting `aln` "top") sets it against the bottom edge.
ModulePlacement placeGameModule(int stageWidth, int stageHeight, int initialWidth, int initialHeight,
                                const std::string& stg, bool alignTop);
// The picker, when `stg` is not "noScaleForced": centred, else exact fit.
ModulePlacement placePicker(int stageWidth, int stageHeight, int initialWidth, int initialHeight);

}  // namespace morvane::mvgamewrapper
