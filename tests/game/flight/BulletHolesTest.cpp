/*
 * Runs BULLET_HOLES on an empty panel and steps frames to check when the holes come, where they
 * land and which bitmap they show. The call puts a holder in the panel, and that holder gains its
 * holes as frames pass. Their picture is cached in g->BULLET_HOLES_BMP.
 */
#include <memory>

#include "../GameFixture.h"
#include "game/Routines.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"

namespace skyrend {
namespace {

class BulletHolesTest : public GameFixture {
 protected:
  BulletHolesTest() {
    g->STAGEWIDTH = 1024;
    g->STAGEHEIGHT = 600;
    panel = std::make_shared<rt::Sprite>();
    g->addChild(panel);
  }
  rt::DisplayObjectContainer& holder() { return *dynamic_cast<rt::DisplayObjectContainer*>(panel->getChildAt(0).get()); }
  std::shared_ptr<rt::Sprite> panel;
};

TEST_F(BulletHolesTest, FourHolesOneEveryThirdFrameOneInEachQuarter) {
  BULLET_HOLES(*g, *panel);
  ASSERT_EQ(panel->numChildren(), 1);
  const int holesAfter[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4};
  for (int frame = 0; frame < 13; ++frame) {
    step();
    EXPECT_EQ(holder().numChildren(), holesAfter[frame]) << "frame " << frame + 1;
  }
  EXPECT_FALSE(holder().hasEventListener(rt::Event::ENTER_FRAME)) << "it stops after the fourth";
  ASSERT_TRUE(g->BULLET_HOLES_BMP);
  const double h = g->BULLET_HOLES_BMP->height();
  for (int k = 0; k < 4; ++k) {
    auto hole = holder().getChildAt(k);
    // Each quarter is 256 px wide and its hole sits in the middle, so x is 128, 384, 640 and 896.
    EXPECT_EQ(hole->x(), 1024 / 4.0 * (k + 1) - 1024 / 8.0) << k;
    EXPECT_GE(hole->y(), h) << k;
    EXPECT_LE(hole->y(), 600 - h - (k < 2 ? 170 - h / 2 : 0) + 1) << k;
  }
}

TEST_F(BulletHolesTest, TheHolesShareOnePictureUntilItIsDropped) {
  BULLET_HOLES(*g, *panel);
  // Ten frames bring the fourth hole, so shown(3) below has a child to read.
  step(10);
  // Holding the old picture keeps it alive after the reset, so the new one cannot reuse its
  // address and pass for it.
  auto first = g->BULLET_HOLES_BMP;
  ASSERT_TRUE(first);
  auto shown = [&](int k) {
    auto hole = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(holder().getChildAt(k));
    return std::dynamic_pointer_cast<rt::Bitmap>(hole->getChildAt(0))->bitmapData();
  };
  for (int k = 0; k < 4; ++k) EXPECT_EQ(shown(k), first);
  g->BULLET_HOLES_BMP.reset();  // a campaign step drops the cached picture
  auto second = std::make_shared<rt::Sprite>();
  g->addChild(second);
  BULLET_HOLES(*g, *second);
  step();
  EXPECT_TRUE(g->BULLET_HOLES_BMP);
  EXPECT_NE(g->BULLET_HOLES_BMP, first) << "drawn again";
  EXPECT_EQ(shown(0), first) << "the holes shot before keep theirs";
}

}  // namespace
}  // namespace skyrend
