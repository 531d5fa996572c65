// Stand-in for the title's menu background, which the title work builds: the camouflage alone,
// rendered once at the asked size.
#include "game/Routines.h"

#include <algorithm>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/geom/Matrix.h"

namespace skyrend {

std::shared_ptr<rt::Bitmap> TITLE_BACKGROUND(GameRoot& g, double width, double height, bool) {
  const int w = std::max(1, int(width > 0 ? width : g.STAGEWIDTH));
  const int h = std::max(1, int(height > 0 ? height : g.STAGEHEIGHT));
  auto picture = std::make_shared<rt::BitmapData>(w, h, false, 0xFF3E4A33);
  if (auto camouflage = generateMCByString("BG_CAMO"); camouflage && camouflage->width() > 0)
    picture->draw(*camouflage, rt::Matrix(w / camouflage->width(), 0, 0, h / camouflage->height(), 0, 0), nullptr,
                  rt::BlendMode::Normal, nullptr, true);
  return std::make_shared<rt::Bitmap>(picture);
}

}  // namespace skyrend
