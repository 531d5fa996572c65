/*
 * Tests how display objects are removed, pooled and created by name, on the game root g that
 * GameFixture supplies. Handlers added through OBJECTMAN_ADDLISTENER are recorded, so
 * OBJECTMAN_REMOVE can later stop them for a whole tree, and step() runs frames to show which
 * handlers still fire. Pooled objects are hidden and handed out again in order. The remaining
 * tests cover pictures, sounds and drawings fetched by name, their scaling to the stage, and the
 * root's fields reached as named properties.
 */
#include "GameFixture.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/assets/ObjectPools.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/media/Sound.h"

namespace skyrend {
namespace {

class ObjectManager : public GameFixture {
 protected:
  std::shared_ptr<rt::Sprite> add(rt::DisplayObjectContainer& parent) {
    auto s = std::make_shared<rt::Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 10, 10);
    parent.addChild(s);
    return s;
  }
  // The handler keeps a reference to count, so the counter must outlive any frame in which the
  // handler can still run.
  rt::Handler counting(int& count) {
    return rt::Handler([&count](rt::Event&) { ++count; });
  }
};

TEST_F(ObjectManager, RemovingAThreeLevelTreeStopsEveryRecordedHandler) {
  auto top = add(*g), middle = add(*top), leaf = add(*middle);
  int frames = 0, direct = 0;
  for (auto* o : {top.get(), middle.get(), leaf.get()}) OBJECTMAN_ADDLISTENER(*o, rt::Event::ENTER_FRAME, counting(frames));
  // Bypasses the recording on purpose, to show that OBJECTMAN_REMOVE stops just the handlers it
  // knows about.
  leaf->addEventListener(rt::Event::ENTER_FRAME, counting(direct));
  step();
  EXPECT_EQ(frames, 3);
  OBJECTMAN_REMOVE(top);
  step();
  EXPECT_EQ(frames, 3);
  // The leaf has left the tree but still receives ENTER_FRAME, so a handler added this way needs
  // its own removal.
  EXPECT_EQ(direct, 2);  // added directly, so it survives
  EXPECT_FALSE(top->parent());
  EXPECT_EQ(top->numChildren(), 0);
  EXPECT_EQ(middle->numChildren(), 0);
  EXPECT_TRUE(top->graphics().empty());
  // Removing an object twice, or removing null, has to be harmless, so callers need no check of
  // their own.
  OBJECTMAN_REMOVE(top);
  OBJECTMAN_REMOVE(nullptr);
}

TEST_F(ObjectManager, RemoveAllKeepsTheContainersOwnHandlers) {
  auto layer = add(*g);
  add(*layer);
  add(*layer);
  int frames = 0;
  OBJECTMAN_ADDLISTENER(*layer, rt::Event::ENTER_FRAME, counting(frames));
  OBJECTMAN_REMOVE_ALL(*layer);
  step();
  EXPECT_EQ(layer->numChildren(), 0);
  // Unlike OBJECTMAN_REMOVE, which strips the object itself too, this clears the children and
  // leaves the layer attached and running.
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(layer->parent());
}

TEST_F(ObjectManager, AnObjectMayRemoveItselfFromItsOwnHandler) {
  auto box = add(*g);
  int frames = 0;
  // A shared_ptr captured in the handler would make the box own itself through its listener and
  // never be freed.
  std::weak_ptr<rt::Sprite> weak = box;
  OBJECTMAN_ADDLISTENER(*box, rt::Event::ENTER_FRAME, rt::Handler([&frames, weak](rt::Event&) {
                          ++frames;
                          OBJECTMAN_REMOVE(weak.lock());
                        }));
  // Gives up the test's own reference, so the box may lose its last owner while its handler is
  // still running.
  box.reset();
  step(3);
  EXPECT_EQ(frames, 1);
}

TEST_F(ObjectManager, MouseEnabledSwitchesTheObjectItsChildrenAndAClipsEnabledState) {
  auto clip = std::make_shared<rt::MovieClip>();
  // Button mode comes first, so that the missing hand cursor below is due to SET_MOUSE_ENABLED and
  // not to a clip that never showed one.
  clip->setButtonMode(true);
  SET_MOUSE_ENABLED(*clip, false);
  EXPECT_FALSE(clip->mouseEnabled());
  EXPECT_FALSE(clip->mouseChildren());
  EXPECT_FALSE(clip->getProperty("enabled").truthy());
  EXPECT_FALSE(clip->showsHandCursor());
  SET_MOUSE_ENABLED(*clip, true);
  EXPECT_TRUE(clip->mouseEnabled() && clip->mouseChildren() && clip->enabled() && clip->showsHandCursor());
}

TEST_F(ObjectManager, ClearArrayEmptiesTheSharedList) {
  auto list = rt::makeList({1, 2});
  // holder refers to the same list, so it sees the change only if the list is emptied in place
  // rather than replaced.
  rt::Value holder = list;
  CLEAR_ARRAY(list);
  EXPECT_TRUE(holder.asList()->empty());
  CLEAR_ARRAY(nullptr);
}

TEST_F(ObjectManager, PoolsAreFirstInFirstOutAndRegisteredOnce) {
  g->REUSED_STORAGES = rt::makeList();
  EXPECT_FALSE(REUSE_OBJECT_LOAD(*g, "REUSE_EXPLOSIONS"));
  EXPECT_FALSE(REUSE_OBJECT_LOAD(*g, "REUSE_EXPLOSIONS"));
  // Both loads found nothing, yet the name is listed once; a second registration would add it to
  // this text again.
  EXPECT_EQ(rt::Value(g->REUSED_STORAGES).toString(), "REUSE_EXPLOSIONS");
  auto first = add(*g), second = add(*g);
  first->setRotation(40);
  first->setAlpha(0.2);
  REUSE_OBJECT_DELETE(*g, first, "REUSE_EXPLOSIONS");
  REUSE_OBJECT_DELETE(*g, second, "REUSE_EXPLOSIONS");
  EXPECT_FALSE(first->visible());
  // A pooled object stays attached to its parent and is merely hidden.
  EXPECT_TRUE(first->parent());
  auto again = REUSE_OBJECT_LOAD(*g, "REUSE_EXPLOSIONS");
  // The object stored first comes out first, with the rotation of 40 and alpha of 0.2 from its
  // earlier use reset.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->rotation(), 0);
  EXPECT_EQ(again->alpha(), 1);
  EXPECT_TRUE(again->visible());
  REUSE_DELETE_ALL(*g);
  // second was still waiting in the pool, so clearing the pools also detaches it from its parent.
  EXPECT_FALSE(second->parent());
  EXPECT_TRUE(g->REUSED_STORAGES->empty());
}

class NamedAssets : public GameFixture {
 protected:
  NamedAssets() : GameFixture(600, 800) {
    g->STAGEWIDTH = 600;
    g->STAGEHEIGHT = 800;
  }
};

TEST_F(NamedAssets, MissingNamesThrowAndOtherKindsGiveNothing) {
  EXPECT_THROW(generateMCByString("NO_SUCH_DRAWING_LNK"), rt::Error);
  EXPECT_THROW(generateBMPByString("no_such_picture.png"), rt::Error);
  EXPECT_THROW(generateSNDByString("no_such_sound.wav"), rt::Error);
  // BUTTON_LNK exists but is a drawing, so asking for it as a picture gives null, whereas an
  // unknown name throws.
  EXPECT_FALSE(generateBMPByString("BUTTON_LNK"));
  EXPECT_TRUE(generateMCByString("BUTTON_LNK"));
  EXPECT_NE(generateMCByString("BUTTON_LNK"), generateMCByString("BUTTON_LNK"));
  EXPECT_TRUE(generateSNDByString("button_action.wav"));
  auto picture = createBitmapDataFromClip("BUTTON_LNK");
  auto drawing = generateMCByString("BUTTON_LNK");
  EXPECT_EQ(picture->width(), int(drawing->width()));
}

TEST_F(NamedAssets, ScaledPicturesTakeTheirWidthFromTheShorterStageSide) {
  struct Case {
    ScaledSize size;
    double width;
  };
  // The first two numbers are a fraction of the shorter side: 600 * 1 / 2 = 300. The fourth raises
  // the result to at least 320, the fifth caps it at 250, and the sixth replaces the stage side,
  // so 1000 gives 500.
  const Case cases[] = {{{1, 2}, 300}, {{1, 2, true, 320}, 320}, {{1, 2, true, 0, 0, 1000}, 500},
                        {{1, 2, true, 0, 250}, 250}, {{1, 2, false, 0, 0, 2000}, 1000}};
  for (const auto& c : cases) {
    auto scaled = GET_SCALED_BITMAP(*g, "BUTTON_LNK", c.size);
    auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(scaled->getChildAt(0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), c.width) << c.size.reference;
    EXPECT_EQ(GET_SCALED_BITMAPDATA(*g, "BUTTON_LNK", c.size)->width(), c.width);
  }
  auto shrunk = GET_SCALED_BITMAP(*g, "BUTTON_LNK", {1, 100, false});
  // Drawn once at full size and scaled for display.
  EXPECT_EQ(std::dynamic_pointer_cast<rt::Bitmap>(shrunk->getChildAt(0))->bitmapData()->width(), 400);
  EXPECT_NEAR(shrunk->width(), 6, 1e-9);
  // The width is 600 / 100 = 6; the height keeps the picture's proportions and is then rounded
  // down to a whole pixel.
  EXPECT_NEAR(shrunk->height(), std::floor(6 * shrunk->getChildAt(0)->height() / 400), 1e-9);
}

class RootByName : public GameFixture {};

TEST_F(RootByName, FieldsAndDisplayPropertiesByName) {
  g->FLIPBOOK_BMP1 = std::make_shared<rt::BitmapData>(1, 1);
  EXPECT_EQ(g->getProperty("FLIPBOOK_BMP1").as<rt::BitmapData>(), g->FLIPBOOK_BMP1);
  g->setProperty("OBJECTIVES_TEXT", "TAKE OUT BOMBERS");
  EXPECT_EQ(g->get("OBJECTIVES_TEXT"), rt::Value("TAKE OUT BOMBERS"));
  g->setProperty("x", 12);
  EXPECT_EQ(g->x(), 12);
  EXPECT_TRUE(g->hasProperty("PAUSE"));
  // A field set by name still checks the type: a Bitmap is refused, while the Sprite below is
  // accepted.
  EXPECT_THROW(g->set("CONTAINER", rt::Value(std::make_shared<rt::Bitmap>())), rt::TypeError);
  g->set("CONTAINER", rt::Value(std::make_shared<rt::Sprite>()));
  EXPECT_TRUE(g->CONTAINER);
  g->addFrameScript(1, {});
  g->setFrameLabel(2, "SETUP");
  EXPECT_EQ(standaard_GETFRAMEBYLABEL(*g, "SETUP"), 2);
  // An absent label gives 0 instead of an error.
  EXPECT_EQ(standaard_GETFRAMEBYLABEL(*g, "GAME"), 0);
}

}  // namespace
}  // namespace skyrend
