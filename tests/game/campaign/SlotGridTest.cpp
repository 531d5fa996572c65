#include <array>
#include <cstdlib>

#include "FrontGame.h"
#include "game/boot/SaveData.h"
#include "game/campaign/SlotGrid.h"
#include "game/flight/BackgroundLayers.h"
#include "rt/app/ImageCompare.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/media/Sound.h"
#include "rt/store/SharedObject.h"

namespace skyrend {
namespace {

rt::List header(const char* location, const char* weather, const char* timeOfDay) {
  return rt::makeList({location, weather, timeOfDay});
}

// A mission with its header and one aircraft.
rt::List mission(const char* location, const char* weather, const char* timeOfDay) {
  return rt::makeList({header(location, weather, timeOfDay), rt::makeList({"FK51", "PLAYER", 400, 300})});
}

class SlotGrid : public FrontGame {
 protected:
  // The title, then the grid over it, slid in.
  void openGrid() {
    TITLE_SCREEN(*g);
    TITLE_EDITOR(*g);
    step(60);
  }
  std::shared_ptr<rt::DisplayObjectContainer> grid() {
    auto found = g->CONTAINER2 ? g->CONTAINER2->getChildByName(kSlotGridName) : nullptr;
    return found ? std::static_pointer_cast<rt::DisplayObjectContainer>(found) : nullptr;
  }
  std::vector<std::shared_ptr<EditorSlotButton>> slots() {
    std::vector<std::shared_ptr<EditorSlotButton>> found;
    for (const auto& child : grid()->children())
      if (auto button = std::dynamic_pointer_cast<EditorSlotButton>(child)) found.push_back(button);
    return found;
  }
  std::shared_ptr<EditorSlotButton> slot(int n) { return slots().at(std::size_t(n - 1)); }
  static const rt::BitmapData& picture(const EditorSlotButton& button) {
    return *std::static_pointer_cast<rt::Bitmap>(button.getChildAt(1))->bitmapData();
  }
  // Pixels above and below the label, where only the face shows.
  static std::vector<std::uint32_t> faceBands(const rt::BitmapData& p) {
    std::vector<std::uint32_t> pixels;
    for (int y : {8, 14, 20, 92, 98})
      for (int x = 8; x < 222; x += 3) pixels.push_back(p.getPixel32(x, y));
    return pixels;
  }
  void storeSlots(const std::vector<std::pair<int, rt::List>>& tables) {
    auto store = rt::SharedObject::getLocal("skyrend_save");
    (*store->data())["bEditorSaved"] = true;
    (*store->data())["UNLOCKED_ITEMS"] = rt::makeList({"FK51"});
    for (const auto& [n, table] : tables) (*store->data())["LEVEL_EDITOR" + std::to_string(n)] = table;
    store->flush();
  }
  // With SKYREND_SLOT_SHOTS set, the stage as rendered goes there for a look.
  void shot(const std::string& name) {
    if (const char* dir = std::getenv("SKYREND_SLOT_SHOTS"))
      rt::writePngSurface(harness().screenshot(), std::string(dir) + "/" + name + ".png");
  }

  static constexpr int kFade = 21;
};

// floor(W / 250) columns by floor(H / 130) rows in reading order, never more than the save
// keeps; each slot 230 x 110 with the gaps shared out evenly.
TEST_F(SlotGrid, TheStageSizeGivesTheNumberAndPlaceOfTheSlots) {
  struct Case {
    int width, height, columns, shown;
  };
  const Case cases[] = {{1024, 768, 4, 20}, {800, 480, 3, 9}, {1024, 600, 4, 16}, {249, 600, 0, 0},
                        {600, 129, 2, 0},   {250, 130, 1, 1}, {2560, 1440, 10, 98}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    host->calls.clear();
    resize(c.width, c.height);
    step();
    openGrid();
    ASSERT_TRUE(grid());
    EXPECT_EQ(grid()->x(), 0);
    auto all = slots();
    ASSERT_EQ(int(all.size()), c.shown);
    EXPECT_EQ(screens().back(), "screen slots " + std::to_string(c.shown));
    if (c.shown > 0) {
      const int rows = c.height / 130;
      const double gx = (c.width - 230.0 * c.columns) / (c.columns + 1), gy = (c.height - 110.0 * rows) / (rows + 1);
      for (int n = 1; n <= c.shown; ++n) {
        const auto& button = all[std::size_t(n - 1)];
        const int col = (n - 1) % c.columns + 1, row = (n - 1) / c.columns;
        EXPECT_EQ(button->LEVEL, n);
        EXPECT_DOUBLE_EQ(button->x(), 230.0 * (col - 1) + gx * col) << n;
        EXPECT_DOUBLE_EQ(button->y(), 110.0 * row + gy * (row + 1)) << n;
      }
    }
    CLOSE_TITLE(*g);
  }
}

// Menu background, bullet-hole layer, the slots (frame behind, one 231 x 111 picture in front),
// the back button in the bottom left corner; holes once it has arrived.
TEST_F(SlotGrid, ThePanelHoldsBackgroundHolesSlotsAndTheBackButton) {
  openGrid();
  auto panel = grid();
  ASSERT_GE(panel->numChildren(), 18);
  auto background = std::dynamic_pointer_cast<rt::Bitmap>(panel->getChildAt(0));
  ASSERT_TRUE(background);
  EXPECT_EQ(background->bitmapData()->width(), 1024);
  EXPECT_EQ(background->bitmapData()->height(), 600);
  EXPECT_EQ(panel->getChildAt(1)->asContainer()->numChildren(), 1) << "the bullet holes' holder";
  for (const auto& button : slots()) {
    ASSERT_EQ(button->numChildren(), 2);
    auto frame = std::dynamic_pointer_cast<rt::Bitmap>(button->getChildAt(0));
    auto face = std::dynamic_pointer_cast<rt::Bitmap>(button->getChildAt(1));
    ASSERT_TRUE(frame && face);
    EXPECT_EQ(face->bitmapData()->width(), 231);
    EXPECT_EQ(face->bitmapData()->height(), 111);
    EXPECT_EQ(frame->x(), (231 - frame->width()) / 2);
    EXPECT_EQ(frame->y(), (111 - frame->height()) / 2);
    EXPECT_TRUE(button->buttonMode());
  }
  auto back = panel->getChildByName("TITLE_BACK_BUTTON");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x(), 10);
  EXPECT_EQ(back->y() + back->height(), 590);
}

TEST_F(SlotGrid, LabelsNameTheSceneryAndTheTimeWithTheWeather) {
  struct Case {
    rt::List header;
    const char* text;
  };
  const Case cases[] = {
      {header("THE_NETHERLANDS", "clouds3.png", "NIGHT"), "THE NETHERLANDS\nNIGHT - STORM"},
      {header("THE_ARDENNES_WINTER", "clouds1.png", "DAWN"), "THE ARDENNES WINTER\nDAWN - PARTLY CLOUDY"},
      {header("FRANCE", "clouds2.png", "MIDDAY"), "FRANCE\nMIDDAY - CLOUDY"},
      {header("GERMANY", "clouds4.png", "DUSK"), "GERMANY\nDUSK - FOG"},
      // As the save wrote it, whatever the game knows of it.
      {header("MOON_BASE", "sky9.png", "TEATIME"), "MOON BASE\nTEATIME - SKY9.PNG"},
      {rt::makeList({"NORMANDY"}), "NORMANDY\n - "},
      {nullptr, "EMPTY SLOT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto label = editorSlotLabel(c.header);
    EXPECT_EQ(label->text(), c.text);
    EXPECT_EQ(label->width(), c.header ? 190 : 100);
    EXPECT_EQ(label->numLines(), c.header ? 2 : 1);
    EXPECT_EQ(label->x(), (220 - label->textWidth()) / 2);
    EXPECT_EQ(label->y(), (110 - label->textHeight()) / 2);
    EXPECT_EQ(label->textColor(), 0xFFFFFFu);
    EXPECT_FALSE(label->selectable());
    EXPECT_TRUE(label->wordWrap());
  }
}

// The scenery comes from the background builder's time-of-day picture when it made one, else
// from the plain library picture; a header naming pictures the game lacks, or naming none, is
// drawn as the default header is.
TEST_F(SlotGrid, SlotsPaintTheirSceneryAndCloudsOrTheDefaultsWhereTheGameLacksThem) {
  auto red = std::make_shared<rt::BitmapData>(64, 64, true, 0xFFFF0000);
  g->tintCache["GERMANY_NIGHT"] = red;
  g->tintCache["clouds1.png_NIGHT"] = std::make_shared<rt::BitmapData>(64, 64, true, 0);
  g->setEditorSlot(1, mission("GERMANY", "clouds1.png", "NIGHT"));
  g->setEditorSlot(2, mission("GERMANY", "clouds1.png", "DUSK"));
  g->setEditorSlot(3, mission("THE_NETHERLANDS", "clouds1.png", "MIDDAY"));
  g->setEditorSlot(4, mission("MOON_BASE", "sky9.png", "TEATIME"));
  g->setEditorSlot(5, rt::makeList({rt::makeList({7}), rt::makeList({"FK51", "PLAYER", 0, 0})}));
  g->setEditorSlot(6, rt::makeList({"not a header", rt::makeList({"FK51", "PLAYER", 0, 0})}));
  openGrid();
  EXPECT_EQ(picture(*slot(1)).getPixel32(20, 14), 0xFFFF0000u) << "the cached night picture";
  EXPECT_NE(picture(*slot(2)).getPixel32(20, 14), 0xFFFF0000u) << "no dusk picture cached: the plain one";
  EXPECT_NE(faceBands(picture(*slot(2))), faceBands(picture(*slot(7)))) << "painted, not bare";
  for (int n : {4, 5, 6}) EXPECT_EQ(faceBands(picture(*slot(n))), faceBands(picture(*slot(3)))) << n;
}

// A header-only slot, as the editor saves a mission whose objects are all gone, shows as an
// empty slot and leaves memory when drawn; every title opening brings its stored copy back.
TEST_F(SlotGrid, AHeaderOnlySlotShowsEmptyAndComesBackFromTheStoreAtEveryTitle) {
  storeSlots({{2, rt::makeList({header("GERMANY", "clouds2.png", "DUSK")})}, {3, mission("FRANCE", "clouds1.png", "DAWN")}});
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    TITLE_SCREEN(*g);
    ASSERT_TRUE(g->editorSlot(2));
    TITLE_EDITOR(*g);
    step(60);
    EXPECT_FALSE(g->editorSlot(2));
    EXPECT_TRUE(g->editorSlot(3));
    EXPECT_EQ(faceBands(picture(*slot(2))), faceBands(picture(*slot(1))));
    EXPECT_EQ(faceBands(picture(*slot(2))), faceBands(picture(*slot(5))));
    EXPECT_NE(faceBands(picture(*slot(3))), faceBands(picture(*slot(1))));
    CLOSE_TITLE(*g);
  }
}

// A press on a filled slot opens it; on an empty one the lowest slot without objects, with the
// default header alone. The title fades out, the editor-mode level of that slot is built.
TEST_F(SlotGrid, APressOpensTheSlotOrTheLowestFreeOneInTheEditor) {
  struct Case {
    int pressed, opened;
    bool fresh;
  };
  const Case cases[] = {{7, 3, true}, {2, 2, false}, {3, 3, true}, {16, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressed);
    g->setEditorSlot(1, mission("FRANCE", "clouds1.png", "DAWN"));
    g->setEditorSlot(2, mission("GERMANY", "clouds4.png", "NIGHT"));
    const std::string before = rt::Value(g->editorSlot(2)).toString();
    for (int n = 3; n <= 16; ++n) g->setEditorSlot(n, nullptr);
    g->EDITOR_MODE = false;
    openGrid();
    auto music = g->TITLE_MUSIC;
    click(*slot(c.pressed));
    EXPECT_TRUE(g->EDITOR_MODE);
    click(*slot(1));  // a second press while the title fades changes nothing
    step(kFade);
    EXPECT_FALSE(g->CONTAINER2);
    ASSERT_TRUE(g->CONTAINER);
    EXPECT_EQ(g->CONTAINER->parent(), g.get());
    EXPECT_EQ(g->CURRENT_LEVEL, "_EDITOR" + std::to_string(c.opened));
    ASSERT_TRUE(g->STAGE);
    EXPECT_EQ(g->STAGE->parent(), g->CONTAINER.get());
    if (c.fresh) {
      EXPECT_EQ(rt::Value(g->editorSlot(c.opened)).toString(), "THE_NETHERLANDS,clouds1.png,MIDDAY");
    }
    EXPECT_EQ(rt::Value(g->editorSlot(2)).toString(), before);
    EXPECT_FALSE(g->editorSlot(4));
    step(30);
    EXPECT_FALSE(music->playing()) << "the title music fades out in half a second";
    DESTROY_ALL(*g);
    OBJECTMAN_REMOVE(g->CONTAINER);
    g->CONTAINER.reset();
  }
}

// Roll-over hides the frame and nudges the picture 1 px right and down; roll-out undoes it.
TEST_F(SlotGrid, HoverLiftsTheFrameOffAndNudgesThePicture) {
  openGrid();
  auto button = slot(6);
  rt::Point at = harness().centreOf(*button);
  harness().pointerMove(at.x, at.y);
  step();
  EXPECT_EQ(button->getChildAt(0)->alpha(), 0);
  EXPECT_EQ(button->getChildAt(1)->x(), 1);
  EXPECT_EQ(button->getChildAt(1)->y(), 1);
  harness().pointerMove(at.x + 250, at.y);
  step();
  EXPECT_EQ(button->getChildAt(0)->alpha(), 1);
  EXPECT_EQ(button->getChildAt(1)->x(), 0);
  EXPECT_EQ(button->getChildAt(1)->y(), 0);
  EXPECT_EQ(slot(7)->getChildAt(0)->alpha(), 0);
}

// The back button slides the grid out to the left and takes it away; the menu shows again.
TEST_F(SlotGrid, TheBackButtonSlidesTheGridOutOverTheMenu) {
  TITLE_SCREEN(*g);
  click(512, 300);
  step(40);
  auto menu = g->CONTAINER2->getChildByName("TITLE_MENU");
  ASSERT_TRUE(menu);
  TITLE_EDITOR(*g);
  TITLE_EDITOR(*g);  // one grid at a time
  step(60);
  EXPECT_EQ(g->CONTAINER2->numChildren(), 2);
  auto panel = grid();
  auto back = panel->getChildByName("TITLE_BACK_BUTTON");
  rt::Point at = harness().centreOf(*back);
  harness().pointerMove(at.x, at.y);
  step();
  EXPECT_EQ(back->alpha(), 0.5);
  click(*back);
  EXPECT_LT(panel->x(), 0);
  step(40);
  EXPECT_FALSE(panel->parent());
  EXPECT_EQ(g->CONTAINER2->numChildren(), 1);
  EXPECT_EQ(menu->parent(), g->CONTAINER2.get());
}

// What the editor saved comes back in a new run of the game, slots 1 to 98; a slot above them
// lives for one run only.
TEST_F(SlotGrid, SavedSlotsOneToNinetyEightComeBackInTheNextRun) {
  for (int n : {4, 98, 99}) g->setEditorSlot(n, mission("FRANCE", "clouds2.png", "DUSK"));
  SAVE_GAME(*g, true);
  SetUp();
  openGrid();
  EXPECT_TRUE(g->editorSlot(4));
  EXPECT_TRUE(g->editorSlot(98));
  EXPECT_FALSE(g->editorSlot(99));
  EXPECT_NE(faceBands(picture(*slot(4))), faceBands(picture(*slot(3))));
}

// A grid of a few missions for a look (SKYREND_SLOT_SHOTS).
TEST_F(SlotGrid, AGridOfMissionsRenders) {
  const std::vector<std::pair<int, std::array<const char*, 3>>> filled = {
      {1, {"THE_NETHERLANDS", "clouds1.png", "MIDDAY"}}, {2, {"DUNKIRK", "clouds2.png", "DUSK"}},
      {3, {"THE_NETHERLANDS", "clouds3.png", "NIGHT"}},  {5, {"NORMANDY", "clouds4.png", "DAWN"}},
      {6, {"THE_ARDENNES_WINTER", "clouds1.png", "MIDDAY"}}, {9, {"MOON_BASE", "sky9.png", "TEATIME"}}};
  for (const auto& [n, h] : filled) {
    g->setEditorSlot(n, mission(h[0], h[1], h[2]));
    // The time-of-day pictures the pre-render pass caches.
    if (n != 9)
      for (const char* id : {h[0], h[1]}) CREATE_BACKGROUND(*g, id, h[2], true);
  }
  openGrid();
  step(20);
  shot("slot-grid-1024x600");
  EXPECT_EQ(slots().size(), 16u);
}

}  // namespace
}  // namespace skyrend
