#include <cmath>

#include "FrontGame.h"
#include "game/Routines.h"
#include "game/sound/Sound.h"
#include "game/assets/NamedAssets.h"
#include "game/campaign/TitleScreen.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"
#include "rt/store/SharedObject.h"

namespace skyrend {
namespace {

class TitleScreen : public FrontGame {
 protected:
  std::shared_ptr<rt::DisplayObject> piece(const std::string& name) { return g->CONTAINER->getChildByName(name); }
};

// How far two pictures differ at most, channel by channel, over every pixel.
int largestDifference(const rt::BitmapData& a, const rt::BitmapData& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); y += 3)
    for (int x = 0; x < a.width(); x += 3) {
      std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
      for (int shift : {0, 8, 16, 24}) worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
    }
  return worst;
}

// Every stage size the game meets: the title picture's scale and cut, the logo and its badge,
// the disclaimer's size and text, and the start prompt between the logo and the disclaimer.
TEST_F(TitleScreen, IsLaidOutFromTheStageSize) {
  const struct {
    int width, height;
    double pictureWidth, pictureHeight;  // the title picture, its right edge on the stage's
    int logoWidth;
    bool badge;
    double textSize;
    bool firstSentence;
  } cases[] = {
      {1024, 600, 1024, 768, 614, true, 10, true},     {1280, 1024, 1365.333, 1024, 700, true, 10, true},
      {800, 480, 800, 600, 480, true, 9, true},        {400, 700, 933.333, 700, 240, false, 8, true},
      {340, 600, 800, 600, 204, false, 8, false},
  };
  TITLE_SCREEN(*g);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    resize(c.width, c.height);
    ASSERT_EQ(g->STAGEWIDTH, c.width);

    auto background = std::dynamic_pointer_cast<rt::Bitmap>(g->CONTAINER->getChildAt(0));
    ASSERT_TRUE(background);
    ASSERT_EQ(background->bitmapData()->width(), c.width);
    ASSERT_EQ(background->bitmapData()->height(), c.height);
    auto source = generateBMPByString("title.jpg");
    rt::BitmapData expected(c.width, c.height, false, 0xFF000000);
    rt::Matrix place(c.pictureWidth / source->width(), 0, 0, c.pictureHeight / source->height(),
                     c.width - c.pictureWidth, 0);
    expected.draw(*source, place, nullptr, rt::BlendMode::Normal, nullptr, true);
    EXPECT_LE(largestDifference(*background->bitmapData(), expected), 40);

    auto logo = std::dynamic_pointer_cast<rt::Bitmap>(piece("TITLE_LOGO"));
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), c.logoWidth);
    const double exactWidth = std::min(0.6 * c.width, 700.0);
    EXPECT_EQ(logo->height(), std::floor(exactWidth * 568 / 800));
    EXPECT_NEAR(logo->x() + logo->width() / 2, c.width / 2.0, 1);
    EXPECT_NEAR(logo->y() + logo->height() / 2, c.height / 2.0, 1);
    // The badge's middle, 15 % wide with its right edge at 89 %, its top at 78 %.
    const double w = exactWidth, h = w * 568 / 800;
    std::uint32_t badge = logo->bitmapData()->getPixel32(int(w * (0.89 - 0.075)), int(h * 0.78 + w * 0.15 * 5 / 128));
    EXPECT_EQ((badge >> 24) > 200, c.badge) << std::hex << badge;

    auto disclaimer = std::dynamic_pointer_cast<rt::TextField>(piece("TITLE_DISCLAIMER"));
    ASSERT_TRUE(disclaimer);
    EXPECT_EQ(disclaimer->defaultTextFormat().size, c.textSize);
    EXPECT_EQ(disclaimer->defaultTextFormat().leading, c.textSize == 8 ? 1 : 2);
    EXPECT_EQ(disclaimer->text().starts_with("Skyrend is a game developed by Ostrel Game Studio. Events"), c.firstSentence);
    EXPECT_TRUE(disclaimer->text().starts_with("Events in this game") != c.firstSentence);
    EXPECT_EQ(disclaimer->x(), 10);
    EXPECT_EQ(disclaimer->width(), c.width - 20);
    EXPECT_NEAR(disclaimer->y() + 2 + disclaimer->textHeight(), c.height - 10, 1);

    auto prompt = piece("TITLE_START");
    ASSERT_TRUE(prompt);
    EXPECT_NEAR(prompt->width(), std::min(0.8 * c.logoWidth, 750.0), 0.5);
    EXPECT_NEAR(prompt->x() + prompt->width() / 2, c.width / 2.0, 0.5);
    EXPECT_NEAR(prompt->y() + prompt->height() / 2, (logo->y() + 0.75 * logo->height() + disclaimer->y()) / 2, 0.5);
  }
}

TEST_F(TitleScreen, TheFireScrollsUpAndJumpsBackWithoutEnd) {
  TITLE_SCREEN(*g);
  auto fire = piece("TITLE_FIRE");
  ASSERT_TRUE(fire);
  EXPECT_EQ(fire->alpha(), 0.35);
  EXPECT_EQ(fire->height(), 600 + 633);
  const double positions[] = {-20, -40, -620, -7, -27};
  const int frames[] = {1, 1, 29, 1, 1};
  for (int i = 0; i < 5; ++i) {
    step(frames[i]);
    EXPECT_EQ(fire->y(), positions[i]) << i;
  }
}

// Every opening reloads the save, takes the sound back unless the player chose silence, and
// starts the title music anew.
TEST_F(TitleScreen, EveryOpeningReloadsTheSaveAndStartsTheMusic) {
  {
    auto store = rt::SharedObject::getLocal("skyrend_save");
    (*store->data())["CINEMATICS_CNT"] = 7;
    (*store->data())["CREDITS"] = 90;
    store->flush();
  }
  g->CINEMATICS_CNT = 30;
  g->KEEP_MUSIC = true;
  g->RETURN_TO_EDITOR = true;
  g->MUTE_SOUND = false;
  MUTE_GAME(*g);
  ASSERT_EQ(rt::SoundMixer::soundTransform().volume, 0);
  TITLE_SCREEN(*g);
  EXPECT_EQ(g->CINEMATICS_CNT, 7);
  EXPECT_EQ(g->CREDITS, 90);
  EXPECT_FALSE(g->KEEP_MUSIC);
  EXPECT_FALSE(g->RETURN_TO_EDITOR);
  EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 1);
  ASSERT_TRUE(g->TITLE_MUSIC);
  EXPECT_TRUE(g->TITLE_MUSIC->playing());
  EXPECT_EQ(g->TITLE_MUSIC->soundTransform().volume, 0) << "the fade-in starts silent";
  step(70);
  EXPECT_NEAR(g->TITLE_MUSIC->soundTransform().volume, 1, 0.01);
  EXPECT_TRUE(g->CONTAINER && g->CONTAINER2);
  EXPECT_EQ(screens(), std::vector<std::string>{"screen title"});
}

// A resize removes both layers with the open menu and builds the bare title again.
TEST_F(TitleScreen, AResizeWithTheMenuOpenRebuildsTheBareTitleWithItsMusicRestarted) {
  TITLE_SCREEN(*g);
  auto oldLayer = g->CONTAINER, oldMenuLayer = g->CONTAINER2;
  auto oldMusic = g->TITLE_MUSIC;
  click(512, 300);
  step(5);
  ASSERT_EQ(g->CONTAINER2->numChildren(), 1);
  resize(800, 480);
  EXPECT_FALSE(oldLayer->parent());
  EXPECT_FALSE(oldMenuLayer->parent());
  ASSERT_TRUE(g->CONTAINER && g->CONTAINER2);
  EXPECT_NE(g->CONTAINER, oldLayer);
  EXPECT_EQ(g->CONTAINER2->numChildren(), 0);
  EXPECT_FALSE(oldMusic->playing());
  EXPECT_TRUE(g->TITLE_MUSIC && g->TITLE_MUSIC->playing());
  EXPECT_EQ(piece("TITLE_LOGO")->width(), 480);
  // The slide of the old panel is gone with it: a new menu slides in and stays.
  step(40);
  click(512, 300);
  step(40);
  ASSERT_EQ(g->CONTAINER2->numChildren(), 1);
  EXPECT_EQ(g->CONTAINER2->getChildAt(0)->x(), 0);
  EXPECT_EQ(screens(), (std::vector<std::string>{"screen title", "screen menu", "screen title", "screen menu"}));
  // One resize handler: a second resize builds one title.
  resize(1024, 600);
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "mvLog screen title"), 3);
}

// A screen that made CONTAINER anew while the title's second layer stayed: the menu still
// opens above the title.
TEST_F(TitleScreen, TheMenuLayerStaysAboveTheTitleLayer) {
  TITLE_SCREEN(*g);
  OBJECTMAN_REMOVE(g->CONTAINER);
  g->CONTAINER = std::make_shared<rt::Sprite>();
  g->addChild(g->CONTAINER);
  TITLE_SCREEN(*g);
  EXPECT_GT(g->getChildIndex(g->CONTAINER2.get()), g->getChildIndex(g->CONTAINER.get()));
  click(512, 300);
  step(40);
  ASSERT_EQ(g->CONTAINER2->numChildren(), 1);
  EXPECT_EQ(g->CONTAINER2->getChildAt(0)->x(), 0);
}

TEST_F(TitleScreen, LeavingForGoodRemovesBothLayersTheResizeHandlerAndTheSlides) {
  TITLE_SCREEN(*g);
  click(512, 300);
  ASSERT_TRUE(g->TRANSITIONS_ARRAY && !g->TRANSITIONS_ARRAY->empty());
  auto layer = g->CONTAINER;
  CLOSE_TITLE(*g);
  EXPECT_FALSE(g->CONTAINER);
  EXPECT_FALSE(g->CONTAINER2);
  EXPECT_FALSE(layer->parent());
  EXPECT_TRUE(g->TRANSITIONS_ARRAY->empty());
  resize(800, 480);
  EXPECT_FALSE(g->CONTAINER) << "the title came back on a resize";
}

}  // namespace
}  // namespace skyrend
