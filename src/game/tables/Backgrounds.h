#pragma once
// The background list BACKS (four cloud pictures, sixteen sceneries) and the pre-render work
// list: three drawing packages, each run at the best quality, one a frame.
namespace skyrend {

class GameRoot;

void BUILD_BACKS(GameRoot& g);
void BUILD_PRE_RENDER_PACKAGES(GameRoot& g);

}  // namespace skyrend
