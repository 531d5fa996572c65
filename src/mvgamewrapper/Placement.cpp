/*
 * Turns a stage size and a module's initial size into a position or a request for exact fit. One
 * size test chooses between them, so no result asks for both.
 */
#include "mvgamewrapper/Placement.h"

namespace morvane::mvgamewrapper {

bool isNearDesignSize(int w, int h) { return (w == 1024 && h >= 580 && h <= 600) || (w == 600 && h >= 1004 && h <= 1024); }

ModulePlacement placeGameModule(int stageWidth, int stageHeight, int initialWidth, int initialHeight,
                                const std::string& stg, bool alignTop) {
  // Tested before the size, so these two settings leave position and scale mode alone on every
  // stage.
  if (stg == "noScaleBottomAlign" || stg == "noScaleForced") return {};
  if (!isNearDesignSize(stageWidth, stageHeight)) return {false, true};
  ModulePlacement p;
  p.moved = true;
  // A 960 wide module on a 1024 wide stage goes to x = 32; a wider module than the stage gets a
  // negative x.
  p.x = (stageWidth - initialWidth) / 2.0;
  p.y = alignTop ? double(stageHeight - initialHeight) : (stageHeight - initialHeight) / 2.0;
  p.yOffset = int(p.y);
  return p;
}

ModulePlacement placePicker(int stageWidth, int stageHeight, int initialWidth, int initialHeight) {
  if (!isNearDesignSize(stageWidth, stageHeight)) return {false, true};
  ModulePlacement p;
  p.moved = true;
  p.x = (stageWidth - initialWidth) / 2.0;
  p.y = (stageHeight - initialHeight) / 2.0;
  p.yOffset = int(p.y);
  return p;
}

}  // namespace morvane::mvgamewrapper
