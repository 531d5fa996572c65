// Bullet holes shot into a title-menu panel: one every third frame, four in all, one in the
// middle of each quarter of the stage width, each with a shot.
#include <memory>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/sound/Sound.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"

namespace skyrend {

namespace {

constexpr int kHoles = 4;
constexpr int kFramesApart = 3;
// Measured from the stage's bottom to the centre of the lowest possible hole.
constexpr double kUpperMargin = 170;  // the first two holes keep clear of the menu's lower edge

// COUNT runs 0, 1, 2 and round again; a hole is due at 0.
class BulletHoleHolder : public rt::Sprite {
 public:
  std::string className() const override { return "BULLET_HOLES"; }
  int COUNT = 0;
};

// The picture is made once and kept in the game for later panels.
const std::shared_ptr<rt::BitmapData>& holePicture(GameRoot& g) {
  if (!g.BULLET_HOLES_BMP) g.BULLET_HOLES_BMP = createBitmapDataFromClip("BULLET_HOLE_LNK");
  return g.BULLET_HOLES_BMP;
}

void addHole(GameRoot& g, BulletHoleHolder& holder) {
  const auto& picture = holePicture(g);
  if (!picture) return;
  const double w = picture->width(), h = picture->height();
  auto bitmap = std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true);
  // Centres the picture on the hole's origin, so that the rotation turns it about its middle.
  bitmap->setX(-w / 2);
  bitmap->setY(-h / 2);
  auto hole = std::make_shared<rt::Sprite>();
  hole->addChild(bitmap);
  hole->setRotation(randRange(g.random(), 0, 360));
  const int n = holder.numChildren();
  // The number of holes so far picks the quarter: on a stage 800 wide they land at 100, 300, 500
  // and 700.
  hole->setX(g.STAGEWIDTH / kHoles * (n + 1) - g.STAGEWIDTH / (2 * kHoles));
  // With a stage 600 high and a picture 40 high, the first two holes reach down to 600 - 40 - 150
  // = 410, the others to 560.
  double lowest = g.STAGEHEIGHT - h - (n < 2 ? kUpperMargin - h / 2 : 0);
  hole->setY(randRange(g.random(), h, lowest));
  hole->setMouseEnabled(false);
  holder.addChild(hole);
  GELUID(g, "gun_medium1.wav", 0, 0, 1);
}

void BULLET_HOLES_LOOP(void* context, rt::Event& e) {
  auto& g = *static_cast<GameRoot*>(context);
  auto* holder = dynamic_cast<BulletHoleHolder*>(e.currentTarget());
  if (!holder) return;
  if (holder->COUNT == 0) addHole(g, *holder);
  // Holes come on frames 1, 4, 7 and 10; the fourth ends the listener, while the holder and its
  // holes stay on the panel.
  if (holder->numChildren() >= kHoles) return OBJECTMAN_REMOVELISTENERS(*holder);
  holder->COUNT = (holder->COUNT + 1) % kFramesApart;
}

}  // namespace

void BULLET_HOLES(GameRoot& g, rt::DisplayObjectContainer& panel) {
  auto holder = std::make_shared<BulletHoleHolder>();
  // Neither the holder nor its holes take the mouse, so the panel beneath stays clickable.
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  panel.addChild(holder);
  OBJECTMAN_ADDLISTENER(*holder, rt::Event::ENTER_FRAME, rt::Handler(&BULLET_HOLES_LOOP, &g));
}

}  // namespace skyrend
