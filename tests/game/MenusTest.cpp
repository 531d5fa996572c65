/*
 * Drives the in-game menus, dialogs, touch controls and Back key handling against a level built by
 * the shared fixture, and checks the game's state afterwards. Tests call the game's own functions
 * with `*g`, find buttons by their visible caption, press them through the harness, then read back
 * fields of `g`, the mixer's volume and the stage quality. The pause state, the mute state and the
 * open dialog all live in `g`, so the order of calls within a test matters: a menu must be open
 * before one of its captions can be pressed. The Back key tests build on the menu fixture, and the
 * touch tests have a fixture of their own that also takes a stage size.
 */
#include "GameFixture.h"
#include "game/flight/GunMount.h"
#include "game/boot/Boot.h"
#include "game/boot/SaveData.h"
#include "game/ui/Dialogs.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/TabletControls.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/event/TouchEvent.h"
#include "rt/log/Log.h"
#include "rt/media/SoundMixer.h"
#include "rt/store/SharedObject.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

// Fixture for tests that work menus by caption. The helpers look up the display list anew on each
// call, so they follow menus that are closed and rebuilt during a test.
class Menus : public GameFixture {
 protected:
  Menus() {
    levelFixture();
    // Makes the pause menu offer CHANGE CONTROLS and SENSITIVITY; with this flag false it has six
    // buttons instead of eight.
    g->ACCELEROMETER_SUPPORTED2 = true;
  }

  // Finds the text field that shows the caption and returns its parent, which is the button
  // itself. The result is null when the caption is not found or its field has no parent.
  std::shared_ptr<rt::DisplayObjectContainer> button(const std::string& caption) {
    auto text = harness().findByText(caption);
    if (!text || !text->parent()) return nullptr;
    return std::static_pointer_cast<rt::DisplayObjectContainer>(text->parent()->self());
  }
  // The press goes to the button's HIT_AREA child, not to its text. A failed ASSERT leaves only
  // this helper, so the calling test carries on after the failure is recorded.
  void press(const std::string& caption) {
    auto b = button(caption);
    ASSERT_TRUE(b) << caption;
    harness().press(*b->getChildByName("HIT_AREA"));
  }
  // Captions come out in child order, so comparing the list checks the order of the buttons as
  // well as their names.
  std::vector<std::string> menuCaptions() {
    std::vector<std::string> captions;
    for (const auto& child : g->PAUSE_MEN->children()) {
      auto field = std::dynamic_pointer_cast<rt::TextField>(
          std::static_pointer_cast<rt::DisplayObjectContainer>(child)->getChildByName("TEKST1"));
      captions.push_back(field->text());
    }
    return captions;
  }
  // Reads the text of the dialog held in `AREYOUSURE`, which must be set. The message box and the
  // exit question keep their text there too, so this serves all three.
  std::string question() {
    auto txt = std::dynamic_pointer_cast<rt::TextField>(g->AREYOUSURE->getChildByName("TXT"));
    return txt ? txt->text() : "";
  }
  // A detail button shows its `selectedMC` child while its level is the chosen one. The button
  // must be on display.
  bool marked(const std::string& caption) { return button(caption)->getChildByName("selectedMC")->visible(); }
  // The mixer-wide volume: 0 while the game is muted, 1 while it sounds. It shows what is really
  // heard, whatever the mute flags in `g` say.
  double globalVolume() { return rt::SoundMixer::soundTransform().volume; }
};

TEST_F(Menus, EightButtonsWithAnAccelerometer) {
  PAUSE_GAME(*g);
  EXPECT_TRUE(g->PAUSE);
  EXPECT_EQ(g->MUTE_SOUND, rt::Value(true));
  EXPECT_EQ(globalVolume(), 0);
  EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"LOW DETAIL", "MEDIUM DETAIL", "HIGH DETAIL", "CHANGE CONTROLS",
                                                      "SENSITIVITY", "QUIT", "SOUND OFF", "CONTINUE"}));
  // Rows are 45 apart from y 22, so the eighth button (n = 7) stands at 22 + 315 = 337.
  for (int n = 0; n < g->PAUSE_MEN->numChildren(); ++n) {
    EXPECT_EQ(g->PAUSE_MEN->getChildAt(n)->x(), 23);
    EXPECT_EQ(g->PAUSE_MEN->getChildAt(n)->y(), 22 + 45 * n);
  }
  EXPECT_TRUE(marked("MEDIUM DETAIL"));
  EXPECT_FALSE(marked("LOW DETAIL"));
  EXPECT_EQ(button("SOUND OFF")->alpha(), 1);
  EXPECT_EQ(g->PAUSE_MEN->x(), g->PAUSE_MC->x());
  EXPECT_EQ(g->PAUSE_MC->x(), (1024 - g->PAUSE_MC->width()) / 2);
}

TEST_F(Menus, SixButtonsWithoutAnAccelerometer) {
  g->ACCELEROMETER_SUPPORTED2 = false;
  PAUSE_GAME(*g);
  EXPECT_EQ(menuCaptions(),
            (std::vector<std::string>{"LOW DETAIL", "MEDIUM DETAIL", "HIGH DETAIL", "QUIT", "SOUND OFF", "CONTINUE"}));
  // QUIT is now the fourth button: 22 + 45 * 3 = 157. The rows close up and leave no gap for the
  // two missing buttons.
  EXPECT_EQ(button("QUIT")->y(), 157);
}

TEST_F(Menus, SensitivityOpensTheSliderOverTheHiddenMenuAndOkBringsTheMenuBack) {
  PAUSE_GAME(*g);
  press("SENSITIVITY");
  ASSERT_TRUE(g->SLIDERBOX);
  EXPECT_EQ(g->SLIDERBOX->parent(), g->CONTAINER.get());
  EXPECT_TRUE(g->BLACK_MC->visible());
  EXPECT_FALSE(g->PAUSE_MC->visible());
  EXPECT_FALSE(g->PAUSE_MEN->visible());
  press("OK");
  EXPECT_FALSE(g->SLIDERBOX);
  EXPECT_TRUE(g->PAUSE_MC->visible());
  EXPECT_TRUE(g->PAUSE_MEN->visible());
  // OK closes only the slider: the game stays paused and silent under the menu that comes back.
  EXPECT_TRUE(g->PAUSE);
  EXPECT_EQ(globalVolume(), 0);
}

TEST_F(Menus, ChangeControlsSwitchesTheModeResumesAndRebuildsTheControls) {
  // This flag is the steering mode in use, which the button flips; `ACCELEROMETER_SUPPORTED2`
  // decides whether the button is offered at all.
  g->ACCELEROMETER_SUPPORTED = true;
  // Tilt mode builds its fire area only with this set, so without it the last checks would find no
  // control.
  g->SET_CROSSHAIR = true;
  PAUSE_GAME(*g);
  press("CHANGE CONTROLS");
  EXPECT_FALSE(g->ACCELEROMETER_SUPPORTED);
  EXPECT_FALSE(g->PAUSE);
  EXPECT_FALSE(g->PAUSE_MC);
  EXPECT_EQ(globalVolume(), 1);
  EXPECT_TRUE(g->TABLET_CONTROL1 && g->TABLET_CONTROL2);  // the two steering buttons
  PAUSE_GAME(*g);
  press("CHANGE CONTROLS");
  EXPECT_TRUE(g->ACCELEROMETER_SUPPORTED);
  EXPECT_TRUE(g->TABLET_CONTROL1);  // the fire area
  EXPECT_FALSE(g->TABLET_CONTROL2);
}

TEST_F(Menus, ADetailButtonMovesTheMarkAndAppliesThePlayQualityAtOnce) {
  // The handler does nothing; it only gives the stage an ENTER_FRAME listener while the button is
  // pressed.
  rt::Handler mainLoop([](rt::Event&) {});
  stage().addEventListener(rt::Event::ENTER_FRAME, mainLoop);
  // Starts from High so that the Low expected below can only come from the calls in between. The
  // HIGH level adds effects such as white smoke, yet play still runs at Low stage quality.
  stage().setQualityLevel(rt::StageQuality::High);
  PAUSE_GAME(*g);
  press("HIGH DETAIL");
  EXPECT_EQ(g->DETAIL, "HIGH");
  EXPECT_TRUE(g->DETAIL_WHITE_SMOKE);
  EXPECT_TRUE(g->PAUSE);
  EXPECT_TRUE(marked("HIGH DETAIL"));
  EXPECT_FALSE(marked("MEDIUM DETAIL"));
  EXPECT_EQ(stage().qualityLevel(), rt::StageQuality::Low);
  stage().removeEventListener(rt::Event::ENTER_FRAME, mainLoop);
}

TEST_F(Menus, SoundOffHoldsThroughContinueAndTheNextOpeningOffersSoundOn) {
  PAUSE_GAME(*g);
  press("SOUND OFF");
  EXPECT_TRUE(g->SOUND_STAY_MUTED);
  press("CONTINUE");
  EXPECT_FALSE(g->PAUSE);
  EXPECT_FALSE(g->PAUSE_MC);
  // CONTINUE ends the pause but not the silence, because the player's own switch outlasts the
  // menu.
  EXPECT_EQ(globalVolume(), 0);
  PAUSE_GAME(*g);
  // The caption names what a press will do, and the button is dimmed to 0.3 while the sound is
  // off.
  EXPECT_EQ(button("SOUND ON")->alpha(), 0.3);
  press("SOUND ON");
  press("CONTINUE");
  EXPECT_EQ(globalVolume(), 1);
}

TEST_F(Menus, QuitAsksTheQuestionOfTheSituation) {
  struct Case {
    bool editorTest, balloon;
    const char* post;
    const char* question;
  };
  // The last two cases differ only in `POST_MISSION`: "NOSTATS" leads to the title screen, an
  // empty text to the mission briefing.
  const Case cases[] = {{true, false, "", "GO BACK TO THE LEVEL EDITOR?"},
                        {false, true, "", "GO BACK TO THE TITLE SCREEN?"},
                        {false, false, "NOSTATS", "GO BACK TO THE TITLE SCREEN?"},
                        {false, false, "", "BACK TO MISSION BRIEFING?"}};
  for (const auto& c : cases) {
    g->RETURN_TO_EDITOR = c.editorTest;
    g->BALLOON_BATTLE = c.balloon;
    g->POST_MISSION = c.post;
    PAUSE_GAME(*g);
    press("QUIT");
    ASSERT_TRUE(g->AREYOUSURE);
    EXPECT_EQ(question(), c.question);
    EXPECT_FALSE(g->PAUSE_MC->visible());
    // NO returns to the pause menu, still paused and muted, unlike NO on the Back key's exit
    // question, which resumes play.
    press("NO");
    EXPECT_FALSE(g->AREYOUSURE);
    EXPECT_TRUE(g->PAUSE_MC->visible());
    EXPECT_TRUE(g->PAUSE);
    EXPECT_EQ(globalVolume(), 0);
    PAUSE_GAME(*g);
  }
}

TEST_F(Menus, TheMessageBoxRunsItsActionAfterOkAndLogsWithoutALayer) {
  int done = 0;
  // The action only counts its runs, so the checks show that it ran once, after OK.
  OK_BOX(*g, "There was an error saving the game:\ndisk full", [&] { ++done; });
  EXPECT_EQ(question(), "There was an error saving the game:\ndisk full");
  press("OK");
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(g->AREYOUSURE);
  EXPECT_FALSE(g->AREYOUSURE_MENU);

  std::string log;
  int sink = rt::addLogSink([&](std::string_view line) { log += line; });
  // With no container to hold the box, the message goes to the log and the action does not run:
  // `done` stays at 1.
  g->CONTAINER.reset();
  OK_BOX(*g, "nowhere", [&] { ++done; });
  // The sink writes to the local `log` by reference, so it must be removed before that string goes
  // out of scope.
  rt::removeLogSink(sink);
  EXPECT_NE(log.find("OK_BOX failed to display no containers: nowhere"), std::string::npos);
  EXPECT_EQ(done, 1);
}

TEST_F(Menus, ADialogWithALayerDarkensTheWholeStage) {
  auto layer = std::make_shared<rt::Sprite>();
  g->addChild(layer);
  // Shifted on purpose: the dialog has to move the layer back to 0, or its backdrop would leave a
  // strip of the stage uncovered.
  layer->setX(40);
  ARE_YOU_SURE(*g, [] {}, "A NEW CAMPAIGN CAUSES ALL PROGRESS TO BE LOST", layer.get());
  auto backdrop = std::dynamic_pointer_cast<rt::Sprite>(g->AREYOUSURE->getChildAt(0));
  ASSERT_TRUE(backdrop);
  // Bounds are taken in stage coordinates, so any offset of the layer or the dialog would show in
  // them.
  auto bounds = backdrop->getBounds(&stage());
  EXPECT_EQ(layer->x(), 0);
  EXPECT_EQ(bounds.x, 0);
  EXPECT_EQ(bounds.y, 0);
  EXPECT_EQ(bounds.width, 1024);
  EXPECT_EQ(bounds.height, 600);
  int yes = 0;
  g->AREYOUSURE.reset();
  ARE_YOU_SURE(*g, [&] { ++yes; }, "SURE?", layer.get());
  press("YES");
  EXPECT_EQ(yes, 1);
}

// Runs each of the four dialogs against three menu states. Only a menu at x 0 in editor mode
// slides; one at -40, not fully open, and one outside the editor stay where they are.
TEST_F(Menus, EveryDialogClosesTheEditorsFullyOpenLeftMenu) {
  struct Case {
    bool editor;
    double menuX;
    bool slides;
  };
  const std::function<void()> dialogs[] = {
      [&] { ARE_YOU_SURE(*g, [] {}, "DELETE THIS LEVEL?"); },
      [&] { OK_BOX(*g, "LEVEL SAVED", nullptr); },
      [&] { SLIDER_BOX(*g, "", nullptr); },
      [&] { ON_CLOSE(*g); },
  };
  for (const Case& c : {Case{true, 0, true}, Case{true, -40, false}, Case{false, 0, false}}) {
    for (std::size_t d = 0; d < std::size(dialogs); ++d) {
      g->EDITOR_MODE = c.editor;
      // A new menu for each round, so no position or running slide carries over from the dialog
      // before.
      g->MENU1 = std::make_shared<rt::Sprite>();
      auto& art = std::static_pointer_cast<rt::Sprite>(g->MENU1)->graphics();
      art.beginFill(0x333333);
      art.drawRect(0, 0, 200, 400);
      g->MENU1->setX(c.menuX);
      // The menu is drawn 200 wide, so at x -200 it lies wholly to the left of its open position.
      g->MENU1->setProperty("ORGX", -200);
      g->MENU1->setProperty("SLIDE", c.menuX == 0 ? "IN" : "OUT");
      dialogs[d]();
      step();  // a slide moves the menu frame by frame
      // Compares two truth values: the menu has moved exactly when the case says it slides. One
      // frame is enough to see it.
      EXPECT_EQ(g->MENU1->x() != c.menuX, c.slides) << "dialog " << d << " editor " << c.editor << " at " << c.menuX;
      CLOSE_DIALOGS(*g);
      // Closing the dialog neither brings a slid menu back to its open place nor sets a resting
      // one moving.
      EXPECT_EQ(g->MENU1->x() != c.menuX, c.slides) << "dialog " << d << " after closing";
    }
  }
}

TEST_F(Menus, TheSliderShowsAndStoresTheSensitivity) {
  struct Case {
    double thumbAt;  // share of the track
    double stored;
  };
  // The track spans sensitivities 0.5 to 1.5, so the stored value is 0.5 plus the thumb's share of
  // the track. A sensitivity of 1 therefore opens with the thumb in the middle.
  for (const Case& c : {Case{0, 0.5}, Case{1, 1.5}, Case{0.5, 1.0}}) {
    g->slider_sensitivity = 1;
    SLIDER_BOX(*g, "", nullptr);
    auto track = g->SLIDERBOX->getChildByName("Track"), thumb = g->SLIDERBOX->getChildByName("Thumb");
    EXPECT_DOUBLE_EQ(thumb->x(), track->x() + track->width() / 2);
    thumb->setX(track->x() + track->width() * c.thumbAt);
    press("OK");
    EXPECT_DOUBLE_EQ(g->slider_sensitivity, c.stored);
    // OK also writes the value to the saved data, not just to the running game.
    EXPECT_EQ(rt::Value(rt::SharedObject::getLocal("Skyrend_Data")->data()).get("slider_sensitivity"), rt::Value(c.stored));
    EXPECT_FALSE(g->SLIDERBOX);
  }
}

TEST_F(Menus, TheThumbsOriginFollowsThePointerAlongTheTrack) {
  struct Case {
    double pointerAt;  // share of the track where the pointer is let go
    double stored;
  };
  // A quarter along gives 0.5 + 0.25 = 0.75. Pointers beyond either end are held to the track:
  // -0.5 stores 0.5 and 2 stores 1.5.
  for (const Case& c : {Case{0.25, 0.75}, Case{-0.5, 0.5}, Case{2, 1.5}}) {
    g->slider_sensitivity = 1;
    SLIDER_BOX(*g, "", nullptr);
    auto track = g->SLIDERBOX->getChildByName("Track"), thumb = g->SLIDERBOX->getChildByName("Thumb");
    // If the thumb kept the distance at which it was gripped, it would end 5 units off in its own
    // coordinates and the stored value would miss.
    rt::Point grip = thumb->localToGlobal({5, 3});  // pressed off its centre
    rt::Point start = track->localToGlobal({0, 0});
    harness().pointerDown(grip.x, grip.y);
    // The pointer also strays 40 downwards; the thumb must keep to the track's height.
    harness().pointerMove(start.x + track->width() * c.pointerAt, grip.y + 40);
    harness().pointerUp(start.x + track->width() * c.pointerAt, grip.y + 40);
    EXPECT_EQ(thumb->y(), track->y()) << c.pointerAt;
    press("OK");
    EXPECT_NEAR(g->slider_sensitivity, c.stored, 1e-9) << c.pointerAt;
  }
}

TEST_F(Menus, QuitGameClosesTheMenuAndTheFocusMuteIgnoresThePlayersSwitch) {
  PAUSE_GAME(*g);
  QUIT_GAME(*g);
  EXPECT_FALSE(g->PAUSE);
  EXPECT_FALSE(g->PAUSE_MC);
  // The player's switch says silent, yet the first call still brings the volume to 1 and the
  // second takes it back to 0: this mute flips `MUTE_SOUND` and does not consult the switch.
  g->SOUND_STAY_MUTED = true;
  g->MUTE_SOUND = true;
  standaard_FOCUS_MUTE(*g);
  EXPECT_EQ(globalVolume(), 1);
  standaard_FOCUS_MUTE(*g);
  EXPECT_EQ(globalVolume(), 0);
}

// Fixture for the on-screen controls and tilt steering. The stage size is a parameter because the
// controls' sizes and places depend on it; the defaults let the test framework build it without
// arguments.
class TouchControls : public GameFixture {
 protected:
  explicit TouchControls(int w = 1024, int h = 600) : GameFixture(w, h) { levelFixture(); }
  // Sends the event straight to the control, so no touch position or hit test is involved.
  void touch(const field::Layer& control, const char* type) {
    rt::TouchEvent e(type);
    control->dispatchEvent(e);
  }
  double turn() { return g->PLAYER->getProperty("TURNAMOUNT").toNumber(); }
};

TEST_F(TouchControls, TheButtonsHangOverTheCornersOfA1024By600Stage) {
  CREATE_TABLET_CONTROL(*g);
  ASSERT_TRUE(g->TABLET_CONTROL1 && g->TABLET_CONTROL2);
  // A 161 pixel button hangs 22 over the edges: 600 - 161 + 22 = 461 for y, and 1024 - 161 + 22 =
  // 885 for the right one's x.
  EXPECT_EQ(g->TABLET_CONTROL1->x(), -22);
  EXPECT_EQ(g->TABLET_CONTROL1->y(), 461);
  EXPECT_EQ(g->TABLET_CONTROL2->x(), 885);
  EXPECT_EQ(g->TABLET_CONTROL2->y(), 461);
  EXPECT_EQ(g->TABLET_CONTROL1->getChildAt(0)->width(), 161);
  // The touchable areas reach well past the drawn buttons: each covers about a third of the width
  // (1024 / 3 is just over 341) in the lower half. Points on either side of the borders check
  // this, and the middle third belongs to neither.
  for (auto [x, y, left, right] : {std::tuple{1, 301, true, false}, {340, 599, true, false}, {342, 301, false, false},
                                   {684, 301, false, true}, {1023, 599, false, true}, {500, 299, false, false}}) {
    EXPECT_EQ(g->TABLET_CONTROL1->hitTestPoint(x, y, true), left) << x << "," << y;
    EXPECT_EQ(g->TABLET_CONTROL2->hitTestPoint(x, y, true), right) << x << "," << y;
  }
  EXPECT_EQ(stage().qualityLevel(), rt::StageQuality::Low);
}

TEST_F(TouchControls, TheLastTouchDecidesAndLiftingStopsOnlyItsOwnTurn) {
  CREATE_TABLET_CONTROL(*g);
  touch(g->TABLET_CONTROL1, rt::TouchEvent::TOUCH_BEGIN);
  EXPECT_EQ(turn(), -4);
  EXPECT_EQ(g->TABLET_CONTROL1->alpha(), 0.5);
  touch(g->TABLET_CONTROL2, rt::TouchEvent::TOUCH_BEGIN);
  EXPECT_EQ(turn(), 4);
  // The left button lights up again, but the turn stays at 4 because the right button set it last.
  // Only lifting the right one brings it to 0.
  touch(g->TABLET_CONTROL1, rt::TouchEvent::TOUCH_END);
  EXPECT_EQ(turn(), 4);
  EXPECT_EQ(g->TABLET_CONTROL1->alpha(), 1);
  touch(g->TABLET_CONTROL2, rt::TouchEvent::TOUCH_END);
  EXPECT_EQ(turn(), 0);
  // Outside play a touch still dims the button but no longer steers.
  g->GAMEPLAY = false;
  touch(g->TABLET_CONTROL1, rt::TouchEvent::TOUCH_BEGIN);
  EXPECT_EQ(turn(), 0);
  EXPECT_EQ(g->TABLET_CONTROL1->alpha(), 0.5);
}

TEST_F(TouchControls, TiltModeBuildsOnlyTheFireAreaAndOnlyWithADefaultGun) {
  g->ACCELEROMETER_SUPPORTED = true;
  CREATE_TABLET_CONTROL(*g);
  EXPECT_FALSE(g->TABLET_CONTROL1);
  EXPECT_FALSE(g->TABLET_CONTROL2);
  // The first call, without the crosshair, built nothing; the same call now builds the fire area
  // alone.
  g->SET_CROSSHAIR = true;
  CREATE_TABLET_CONTROL(*g);
  ASSERT_TRUE(g->TABLET_CONTROL1);
  EXPECT_FALSE(g->TABLET_CONTROL2);
  EXPECT_EQ(g->TABLET_CONTROL1->y(), 300);
  // The area is 0.3 of the stage's width, 1024 * 0.3 = 307.2, and begins at half its height.
  EXPECT_NEAR(g->TABLET_CONTROL1->width(), 307.2, 0.01);
  auto forwardGun = std::make_shared<GunMount>();
  forwardGun->DEFAULT_GUN = true;
  // The gun joins after the area was built, so the touch has to look up the player's guns when it
  // happens.
  g->PLAYER->GUNS.push_back(forwardGun);
  touch(g->TABLET_CONTROL1, rt::TouchEvent::TOUCH_BEGIN);
  EXPECT_TRUE(forwardGun->FIRING);
  touch(g->TABLET_CONTROL1, rt::TouchEvent::TOUCH_END);
  EXPECT_FALSE(forwardGun->FIRING);
}

TEST_F(TouchControls, NothingIsBuiltInTheEditor) {
  g->EDITOR_MODE = true;
  CREATE_TABLET_CONTROL(*g);
  EXPECT_FALSE(g->TABLET_CONTROL1);
  EXPECT_EQ(stage().qualityLevel(), rt::StageQuality::Low);
}

// The same fixture on an 800 x 480 stage, to show that the controls are sized from the stage.
class SmallStage : public TouchControls {
 protected:
  SmallStage() : TouchControls(800, 480) {}
};

TEST_F(SmallStage, ButtonsOf126PixelsAndExtensionsOf266By240) {
  CREATE_TABLET_CONTROL(*g);
  EXPECT_EQ(g->TABLET_CONTROL1->getChildAt(0)->width(), 126);
  EXPECT_EQ(g->TABLET_CONTROL1->x(), -15);
  EXPECT_EQ(g->TABLET_CONTROL1->y(), 480 - 126 + 15);
  // A third of 800 is about 266, so x 265 is inside the left area and 267 outside; y 241 lies just
  // below the half-height line at 240.
  EXPECT_TRUE(g->TABLET_CONTROL1->hitTestPoint(265, 241, true));
  EXPECT_FALSE(g->TABLET_CONTROL1->hitTestPoint(267, 241, true));
  EXPECT_TRUE(g->TABLET_CONTROL2->hitTestPoint(800 - 266 + 1, 241, true));
}

TEST_F(TouchControls, TiltAnglesAtTheThreeSensitivities) {
  struct Case {
    double reading, sensitivity, turn;
  };
  // A reading becomes an angle of -90 times itself, scaled by the sensitivity and held to 20
  // either way; the turn is 4 * angle / 20. So -0.2 at 0.5 gives 18 * 0.5 = 9 and a turn of 1.8,
  // while at 1.5 it gives 27, held to 20, and a turn of 4.
  const Case cases[] = {{-0.1, 1, 4 * 9.0 / 20}, {-0.5, 1, 4}, {0.1, 1, -4 * 9.0 / 20}, {-0.2, 0.5, 4 * 9.0 / 20},
                        {-0.2, 1, 4 * 18.0 / 20}, {-0.2, 1.5, 4}, {3, 1, -4}};
  for (const auto& c : cases) {
    g->slider_sensitivity = c.sensitivity;
    ACCELEROMETER_HANDLER(*g, c.reading);
    ACCELEROMETER_STEER(*g);
    EXPECT_NEAR(turn(), c.turn, 1e-9) << c.reading << " at " << c.sensitivity;
  }
  ACCELEROMETER_HANDLER(*g, -0.1);
  EXPECT_EQ(g->ACCELEROMETER_ANGLE, 9);
  // With the device level, steering leaves the turn amount as it finds it instead of writing 0
  // over it.
  g->PLAYER->setProperty("TURNAMOUNT", 2.5);
  ACCELEROMETER_HANDLER(*g, 0);
  ACCELEROMETER_STEER(*g);
  EXPECT_EQ(turn(), 2.5);
}

class BackKey : public Menus {
 protected:
  // Calls the close handler directly with a cancelable key event, and checks at each use that the
  // handler prevented the default action.
  void backKey() {
    rt::KeyboardEvent key(rt::KeyboardEvent::KEY_DOWN, true, true);
    key.keyCode = kBackKey;
    SET_CLOSE_HANDLER(*g, key);
    EXPECT_TRUE(key.isDefaultPrevented());
  }
};

TEST_F(BackKey, OverThePauseMenuThenNoResumesPlayWithSound) {
  PAUSE_GAME(*g);
  backKey();
  // The exit question replaces the pause menu but keeps the game paused. It hangs on the stage
  // itself, not in the game's container as the slider does.
  EXPECT_FALSE(g->PAUSE_MC);
  EXPECT_TRUE(g->PAUSE);
  ASSERT_TRUE(g->ON_CLOSE_MC);
  EXPECT_EQ(g->ON_CLOSE_MC->parent(), &stage());
  EXPECT_EQ(question(), "EXIT GAME?");
  EXPECT_EQ(globalVolume(), 0);
  press("NO");
  EXPECT_FALSE(g->PAUSE);
  EXPECT_FALSE(g->ON_CLOSE_MC);
  EXPECT_EQ(globalVolume(), 1);
}

TEST_F(BackKey, ClosesAnOpenSliderWithoutStoringIt) {
  g->slider_sensitivity = 1;
  SLIDER_BOX(*g, "", nullptr);
  g->SLIDERBOX->getChildByName("Thumb")->setX(0);
  backKey();
  EXPECT_FALSE(g->SLIDERBOX);
  EXPECT_EQ(g->slider_sensitivity, 1);
  press("NO");
  // NO must not bring the slider back: no OK button is left on display.
  EXPECT_FALSE(harness().findByText("OK"));
}

TEST_F(BackKey, OverThePowerUpShopThenNoLeavesTheShopOpenAndRunsTheLevel) {
  // An empty sprite is enough here, since the test checks only that it stays in its container.
  g->BUY_POWERUPS_SCREEN = std::make_shared<rt::Sprite>();
  g->CONTAINER->addChild(g->BUY_POWERUPS_SCREEN);
  g->PAUSE = true;
  backKey();
  press("NO");
  EXPECT_FALSE(g->PAUSE);
  EXPECT_EQ(g->BUY_POWERUPS_SCREEN->parent(), g->CONTAINER.get());
  EXPECT_EQ(globalVolume(), 1);
}

TEST_F(BackKey, ASecondPressReplacesTheQuestionWithANewOne) {
  backKey();
  // Holding the first question keeps it alive, so the second cannot reuse its address and its
  // missing parent can still be checked.
  auto first = g->ON_CLOSE_MC;
  backKey();
  EXPECT_NE(g->ON_CLOSE_MC, first);
  EXPECT_FALSE(first->parent());
  EXPECT_EQ(question(), "EXIT GAME?");
  press("NO");
  // One NO is enough after two presses, which shows that the questions did not pile up.
  EXPECT_FALSE(harness().findByText("EXIT GAME?"));
  EXPECT_FALSE(g->PAUSE);
  EXPECT_EQ(globalVolume(), 1);
}

// A key other than `kBackKey` keeps its default action and opens no question.
TEST_F(BackKey, OtherKeysAreLeftAlone) {
  rt::KeyboardEvent key(rt::KeyboardEvent::KEY_DOWN, true, true);
  key.keyCode = 27;
  SET_CLOSE_HANDLER(*g, key);
  EXPECT_FALSE(key.isDefaultPrevented());
  EXPECT_FALSE(g->ON_CLOSE_MC);
}

}  // namespace
}  // namespace skyrend
