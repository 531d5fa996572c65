/*
 * Builds the desk shown between flights, fills it in stages and tears it down on the way out.
 * CREATE_LEVEL_MENU lays out the background, the fan and the record player; it then opens the book
 * at once or, when handed a photo, leaves that to PHOTO_SLIDEIN after the photo has settled.
 * deskArrival adds the remaining buttons once the book is at rest. START_LEVEL, LEVEL_MENU_BACK2
 * and RETURN2_EDITOR leave through leaveThroughFade, which detaches handlers first and empties the
 * layer under the fade, while NEXT_LEVEL can stay and turn the page. The shared state lives in
 * GameRoot, with CONTAINER as the desk's layer.
 */
#include "game/campaign/BriefingDesk.h"

#include <algorithm>
#include <memory>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/campaign/BalloonResults.h"
#include "game/campaign/BriefingPage.h"
#include "game/campaign/Flipbook.h"
#include "game/campaign/LevelStats.h"
#include "game/campaign/Medals.h"
#include "game/campaign/RecordPlayer.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/ui/Buttons.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Transitions.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/event/MouseEvent.h"
#include "rt/event/TimerEvent.h"
#include "rt/media/SoundMixer.h"
#include "rt/time/Clock.h"
#include "rt/time/Timer.h"

namespace skyrend {

namespace {

constexpr double kMinWidth = 750, kMinHeight = 570;

// A plain function with the GameRoot as context, so that each call of REDRAW_MENU_HANDLER yields
// the same pair and the handler given for removal names the one that was added.
void redrawFrame(void* context, rt::Event&) { REDRAW_MENU(*static_cast<GameRoot*>(context)); }

// The listener sits on the object it steps and holds it only weakly, so it does not keep its own
// target alive. The GameRoot pointer is raw and has to outlive the listener.
template <class Fn>
void everyFrame(GameRoot& g, rt::DisplayObject& object, Fn step) {
  GameRoot* game = &g;
  std::weak_ptr<rt::DisplayObject> weak = object.self();
  OBJECTMAN_ADDLISTENER(object, rt::Event::ENTER_FRAME, rt::Handler([game, weak, step](rt::Event&) {
                          if (auto o = weak.lock()) step(*game, *o);
                        }));
}

void stopPhotoTimer(GameRoot& g) {
  if (auto timer = g.LEVELMENU_PHOTO_TIMER.as<rt::Timer>()) timer->stop();
  g.LEVELMENU_PHOTO_TIMER = rt::Value();
}

// What every way out of the desk undoes first: the resize handler, the photo's timer, the pan
// flag (the editor reads it) and the CHANGE AIRCRAFT button's keep-on-top.
void leaveDesk(GameRoot& g) {
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::RESIZE, REDRAW_MENU_HANDLER(g));
  stopPhotoTimer(g);
  g.LEVELMENU_DRAG_DROP = false;
  if (g.CH_BUTTON) OBJECTMAN_REMOVELISTENERS(*g.CH_BUTTON);
  if (g.STAGE && g.STAGE->name() == "MEDAL_SPARKLES") g.STAGE.reset();
}

// Once the black fade has covered it: the desk's layer emptied and back at (0, 0).
void clearDesk(GameRoot& g, rt::DisplayObjectContainer& desk) {
  OBJECTMAN_REMOVE(g.FAN);
  OBJECTMAN_REMOVE(g.RECORD_P);
  g.FAN.reset();
  g.RECORD_P.reset();
  g.FLIPBOOK.reset();
  OBJECTMAN_REMOVE_ALL(desk);
  OBJECTMAN_REMOVELISTENERS(desk);
  // Undoes the false set by leaveThroughFade. The layer itself is not removed here, and a next
  // screen built on it would otherwise take no presses.
  SET_MOUSE_ENABLED(desk, true);
  desk.setX(0);
  desk.setY(0);
}

// Leaves through a black fade in `fadeParent`; `next` builds the following screen.
void leaveThroughFade(GameRoot& g, rt::DisplayObjectContainer* fadeParent, void (*next)(GameRoot&)) {
  // Done at once and not under the fade: a resize in the meantime would run REDRAW_MENU and put up
  // a new desk in the middle of the exit.
  leaveDesk(g);
  // The desk takes no further press while the fade covers it, so that it is left once.
  if (g.CONTAINER) SET_MOUSE_ENABLED(*g.CONTAINER, false);
  CLEAR_ARRAY(g.PICKUPS_FX);
  MUZIEK_FADEOUT(g, g.LEVELMENU_MUSIC, 2000);
  GameRoot* game = &g;
  // Remembers the layer being left, since CONTAINER may hold another one by the time the fade is
  // in. If that layer is gone, the clearing is skipped but next still runs.
  std::weak_ptr<rt::DisplayObjectContainer> weakDesk = g.CONTAINER;
  CINEMATICS_BLACK_FADE(g, "IN", fadeParent, [game, weakDesk, next] {
    if (auto desk = weakDesk.lock()) clearDesk(*game, *desk);
    next(*game);
    CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
  });
}

std::shared_ptr<rt::BitmapData> renderBackground(GameRoot& g) {
  const int w = int(g.MENU_WIDTH), h = int(g.MENU_HEIGHT);
  rt::Sprite desk;
  desk.graphics().beginBitmapFill(generateBMPByString(GET_BACKGROUND()), {}, true, true);
  desk.graphics().drawRect(0, 0, w, h);
  desk.graphics().endFill();
  auto sheet = generateBMPByString("paper3.png");
  auto paper = std::make_shared<rt::Bitmap>(sheet, rt::PixelSnapping::Auto, true);
  paper->setX(g.STAGEWIDTH / 2 - 350 - sheet->width());
  paper->setY((g.STAGEHEIGHT - sheet->height()) / 2 - 50);
  desk.addChild(paper);
  auto picture = std::make_shared<rt::BitmapData>(w, h, false, 0xFF000000);
  picture->draw(desk);
  return picture;
}

// The fan's shadow, 1.75 stage widths across, turning about a point at the bottom of the stage.
std::shared_ptr<rt::DisplayObjectContainer> makeFan(GameRoot& g) {
  auto pivot = std::make_shared<rt::Sprite>();
  pivot->setName("FAN");
  auto fan = generateMCByString("FAN_LNK");
  const double size = 1.75 * g.STAGEWIDTH;
  fan->setWidth(size);
  fan->setHeight(size);
  fan->setX(-size / 2);
  fan->setY(-size / 2);
  pivot->addChild(fan);
  pivot->setX(0.25 * g.STAGEWIDTH);
  pivot->setY(g.STAGEHEIGHT);
  pivot->setAlpha(0.1);
  // The frame step below keeps raising the fan above its siblings, where it would catch the
  // presses meant for the buttons and the book.
  SET_MOUSE_ENABLED(*pivot, false);
  everyFrame(g, *pivot, [](GameRoot&, rt::DisplayObject& f) {
    SET_ON_TOP(f);
    f.setRotation(f.rotation() + 2);
  });
  return pivot;
}

// With removeFirst the old button goes before the action runs. NEXT_LEVEL can store a new button
// in LEVELMENU_BUTTON, and a reset after the action would drop that one instead.
void makeMainButton(GameRoot& g, double x, const char* caption, void (*action)(GameRoot&), bool removeFirst) {
  GameRoot* game = &g;
  g.LEVELMENU_BUTTON = CREATE_BUTTON(g, *g.CONTAINER, x, 10, caption, "BUTTON_SMALL_LNK", [game, action, removeFirst] {
    if (removeFirst) {
      OBJECTMAN_REMOVE(game->LEVELMENU_BUTTON);
      game->LEVELMENU_BUTTON.reset();
    }
    action(*game);
  }, "", 32);
}

// The order of the tests matters: an editor test flight wins over a failed balloon battle. DONE
// stands for two actions, the return to the editor, and NEXT_LEVEL with no mission left, which
// passes on to START_LEVEL.
void statisticsMainButton(GameRoot& g) {
  const double x = (g.STAGEWIDTH - 251) / 2;
  if (g.RETURN_TO_EDITOR) makeMainButton(g, x, "DONE", RETURN2_EDITOR, false);
  else if (g.BALLOON_BATTLE_FAILED) makeMainButton(g, x, "RETRY", START_LEVEL, true);
  else makeMainButton(g, x, GET_NEXT_LEVEL(g).isString() ? "NEXT MISSION" : "DONE", NEXT_LEVEL, true);
}

// The ground-crew figure, sliding in from above 30 frames later beside the main button.
void addSmokey(GameRoot& g) {
  auto figure = std::make_shared<rt::Sprite>();
  figure->setName("SMOKEY");
  auto picture = createBitmapDataFromClip("SMOKEY");
  figure->addChild(std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true));
  const double w = picture->width(), buttonX = g.LEVELMENU_BUTTON ? g.LEVELMENU_BUTTON->x() : (g.STAGEWIDTH - 251) / 2;
  const double bookX = g.FLIPBOOK ? g.FLIPBOOK->x() : 0, bookY = g.FLIPBOOK ? g.FLIPBOOK->y() : 0;
  // The limits run in order and a later one overrides an earlier one; the book has the last word.
  // On a stage 1200 wide with the button at 474.5, x starts as 474.5 - 100 - 375 = -0.5. A picture
  // 300 wide ends well before the button, the wide-stage rule then lifts x to 100, and it stays
  // there if the book begins at 410 or further right.
  double x = buttonX - 100 - 0.3125 * g.STAGEWIDTH;
  if (x + w > buttonX) x = buttonX - w - 150;
  if (g.STAGEWIDTH > 1000 && x < 100) x = 100;
  if (x + w > bookX - 10) x = bookX - 10 - w;
  figure->setX(x);
  figure->setY(-picture->height());
  figure->setProperty("POSY", bookY + 40);
  figure->setProperty("DELAY", 30);
  everyFrame(g, *figure, [](GameRoot& game, rt::DisplayObject& o) { OBJECT_SLIDEIN(game, o); });
  g.CONTAINER->addChild(figure);
}

// A negative x asks for the place beside a first button at x 10: with faces 60 wide that one ends
// at 70 and this one starts at 80, a gap of 10 px.
std::shared_ptr<rt::Sprite> roundButton(GameRoot& g, const field::Picture& picture, const char* drawing, double x) {
  auto button = std::make_shared<rt::Sprite>();
  auto face = picture ? picture : createBitmapDataFromClip(drawing);
  button->addChild(std::make_shared<rt::Bitmap>(face, rt::PixelSnapping::Auto, true));
  button->setX(x < 0 ? 20 + face->width() : x);
  button->setY(g.STAGEHEIGHT - face->height() - 10);
  button->setButtonMode(true);
  return button;
}

void addBackAndMute(GameRoot& g) {
  GameRoot* game = &g;
  auto back = roundButton(g, g.BACK_BUTTON_BMP, "BACKBUTTON", 10);
  back->setName("BACK_BUTTON");
  OBJECTMAN_ADDLISTENER(*back, rt::MouseEvent::MOUSE_DOWN, rt::Handler([game](rt::Event&) { LEVEL_MENU_BACK(*game); }));
  OBJECTMAN_ADDLISTENER(*back, rt::MouseEvent::ROLL_OVER, rt::Handler([game](rt::Event& e) { BACKBUTTON_ROO(*game, e); }));
  OBJECTMAN_ADDLISTENER(*back, rt::MouseEvent::ROLL_OUT, rt::Handler([game](rt::Event& e) { BACKBUTTON_ROU(*game, e); }));
  g.CONTAINER->addChild(back);
  TRANSITION_SLIDEIN(g, back, "IN", "RIGHT", nullptr, 3);

  auto mute = roundButton(g, g.MUTE_BUTTON_BMP, "MUTEBUTTON", -1);
  mute->setName("MUTE_BUTTON");
  OBJECTMAN_ADDLISTENER(*mute, rt::MouseEvent::MOUSE_DOWN, rt::Handler([game](rt::Event&) { MUTE_GAME(*game, true); }));
  OBJECTMAN_ADDLISTENER(*mute, rt::MouseEvent::ROLL_OVER, rt::Handler([game](rt::Event& e) { MUTEBUTTON_ROO(*game, e); }));
  OBJECTMAN_ADDLISTENER(*mute, rt::MouseEvent::ROLL_OUT, rt::Handler([game](rt::Event& e) { MUTEBUTTON_ROU(*game, e); }));
  if (g.MUTE_SOUND.truthy()) mute->setAlpha(0.5);
  g.MUTE_BUTTON = mute;
  g.CONTAINER->addChild(mute);
  TRANSITION_SLIDEIN(g, mute, "IN", "RIGHT", nullptr, 3);
}

// Looks one step back, because the position has already moved on: a list that begins with 11
// matches while CINEMATICS_CNT is 12. Entries that are no list, or an empty one, are passed over.
bool bossStepJustCompleted(const GameRoot& g) {
  if (!g.CIN_CNT_BOSSLEVELS) return false;
  for (const rt::Value& pair : *g.CIN_CNT_BOSSLEVELS)
    if (pair.isList() && !pair.asList()->empty() && pair.asList()->at(0).toNumber() == g.CINEMATICS_CNT - 1) return true;
  return false;
}

void startPhotoTimer(GameRoot& g, const std::shared_ptr<rt::DisplayObjectContainer>& photo) {
  GAME_LOG(g, "new Timer(2000,1) - PHOTO_SLIDEIN");
  auto timer = std::make_shared<rt::Timer>(2000, 1);
  GameRoot* game = &g;
  std::weak_ptr<rt::DisplayObjectContainer> weak = photo;
  timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, rt::Handler([game, weak](rt::Event&) {
                            game->LEVELMENU_PHOTO_TIMER = rt::Value();
                            auto p = weak.lock();
                            // The photo may have gone during the two seconds. Sliding it then
                            // would have PHOTO_SLIDEIN open a book on a desk already left.
                            if (!p || !p->parent()) return;
                            everyFrame(*game, *p, [](GameRoot& gg, rt::DisplayObject& o) {
                              if (auto* c = o.asContainer()) PHOTO_SLIDEIN(gg, *c);
                            });
                          }));
  g.LEVELMENU_PHOTO_TIMER = timer;
  timer->start();
}

}  // namespace

double deskWidth(double stageWidth) { return std::max(stageWidth, kMinWidth); }
double deskHeight(double stageHeight) { return std::max(stageHeight, kMinHeight); }

rt::Handler REDRAW_MENU_HANDLER(GameRoot& g) { return rt::Handler(&redrawFrame, &g); }

std::string GET_BACKGROUND() { return "desk.jpg"; }

void CREATE_LEVEL_MENU(GameRoot& g, std::string_view levelId, std::shared_ptr<rt::DisplayObjectContainer> photo,
                       bool withMusic) {
  const std::string id(levelId);
  if (!g.CURRENT_LEVEL || g.CURRENT_LEVEL->empty()) g.CURRENT_LEVEL = id;
  if (g.MUTE_SOUND.truthy() && !g.SOUND_STAY_MUTED) MUTE_GAME(g);
  // leaveChooseScreen passes false here, so that coming back from the aircraft choice does not
  // start the tune a second time.
  if (withMusic) g.LEVELMENU_MUSIC = MUZIEK(g, "music_manseneradeshat_atmosphere.wav", false);
  SET_QUALITY(g, "HIGH");
  g.CH_BUTTON.reset();
  rt::Stage* stage = g.stage();
  if (stage) stage->addEventListener(rt::Event::RESIZE, REDRAW_MENU_HANDLER(g));
  SET_stageWidthHeight(g);
  g.MENU_WIDTH = deskWidth(g.STAGEWIDTH);
  g.MENU_HEIGHT = deskHeight(g.STAGEHEIGHT);
  // A 640 x 480 stage gets a 750 x 570 desk and so has to be panned; a 1024 x 768 stage shows its
  // desk whole.
  g.LEVELMENU_DRAG_DROP = g.MENU_WIDTH > g.STAGEWIDTH || g.MENU_HEIGHT > g.STAGEHEIGHT;

  if (g.CONTAINER) OBJECTMAN_REMOVE(g.CONTAINER);
  auto desk = std::make_shared<rt::Sprite>();
  desk->setName("LEVELMENU");
  g.CONTAINER = desk;
  g.addChild(desk);
  g.LEVELMENU_STATS = photo != nullptr;

  // The picture is rendered again only when the desk's size changes. At the same size it is reused
  // together with the photos PHOTO_SLIDEIN has copied into it; a new size starts without them.
  const std::string key = "BG" + shortNumber(g.MENU_WIDTH) + "-" + shortNumber(g.MENU_HEIGHT);
  if (key != g.LEVELMENU_BG_NAME.value_or("") || !g.LEVELMENU_BG) {
    g.LEVELMENU_BG = renderBackground(g);
    g.LEVELMENU_BG_NAME = key;
  }
  desk->addChild(std::make_shared<rt::Bitmap>(g.LEVELMENU_BG, rt::PixelSnapping::Auto, false));
  g.FAN = makeFan(g);
  desk->addChild(g.FAN);

  auto page = composeBriefingPage(g, id);
  if (!photo) {
    g.FLIPBOOK_BMP1 = playerCard(g, id);
    auto spread = std::make_shared<rt::BitmapData>(300, 400, true, 0);
    // Drawn while the buttons are still on the page, so the bitmap shows them; the live BUTTONS_MC
    // is taken off afterwards.
    spread->draw(*page);
    g.FLIPBOOK_BMP2 = spread;
  }
  page->removeChild(g.BUTTONS_MC.get());

  g.RECORD_P = RECORD_PLAYER(g);
  g.RECORD_P->setX((g.MENU_WIDTH - 640) / 2 + 1260);
  g.RECORD_P->setY(g.MENU_HEIGHT - 380);
  g.RECORD_P->setRotation(-190);
  desk->addChild(g.RECORD_P);

  if (!photo) {
    OPEN_FLIPBOOK(g, true);
    // Puts the book at its target height right away. This comes before CHOOSE_BUTTON, which takes
    // its own place from the book's x and y.
    g.FLIPBOOK->setY(g.FLIPBOOK->getProperty("POSY").toNumber());
    makeMainButton(g, (g.MENU_WIDTH - 251) / 2, "FLY MISSION", START_LEVEL, false);
    CHOOSE_BUTTON(g);
    GAME_LOG(g, "briefing desk " + id);
  } else {
    desk->addChild(photo);
    startPhotoTimer(g, photo);
    GAME_LOG(g, "statistics desk " + id);
  }
  if (g.LEVELMENU_DRAG_DROP) {
    desk->setProperty("LIMIT_X", true);
    desk->setProperty("LIMIT_Y", true);
    desk->setProperty("WW", kMinWidth);
    desk->setProperty("HH", kMinHeight);
    SET_DRAG_AND_DROP(g, *desk);
  }
  if (stage) stage->setFocus(stage);
}

void REDRAW_MENU(GameRoot& g) {
  rt::SoundMixer::stopAll();
  rt::Value next = GET_NEXT_LEVEL(g);
  g.CURRENT_LEVEL = next.isString() ? next.asString() : "1";
  SET_stageWidthHeight(g);
  // Takes the resize handler off before CREATE_LEVEL_MENU adds it again.
  leaveDesk(g);
  OBJECTMAN_REMOVE(g.CONTAINER);
  g.CONTAINER.reset();
  g.FLIPBOOK.reset();
  CREATE_LEVEL_MENU(g, *g.CURRENT_LEVEL);
}

void deskArrival(GameRoot& g) {
  if (!g.CONTAINER) return;
  // The main button has to exist before addSmokey, which measures the figure's place from it. The
  // briefing desk already made its own in CREATE_LEVEL_MENU.
  if (g.LEVELMENU_STATS) statisticsMainButton(g);
  makeMedalCase(g);
  if (g.LEVELMENU_BUTTON) SET_ON_TOP(*g.LEVELMENU_BUTTON);
  addSmokey(g);
  addBackAndMute(g);
  if (g.LEVELMENU_STATS) GAME_LOG(g, g.BALLOON_BATTLE ? "screen balloon pages" : "screen statistics");
}

void NEXT_LEVEL(GameRoot& g) {
  const double position = g.CINEMATICS_CNT;
  // Tests the step about to run, whereas bossStepJustCompleted tests the one before it.
  const bool beforeBalloonBattle = g.CIN_CNT_BALLOON && in_array(position, g.CIN_CNT_BALLOON);
  rt::Value next = GET_NEXT_LEVEL(g);
  // After the campaign's last mission nothing is left to brief: the campaign goes on as well.
  if (bossStepJustCompleted(g) || beforeBalloonBattle || !next.isString()) {
    START_LEVEL(g);
    return;
  }
  const std::string id = next.asString();
  g.CURRENT_LEVEL = id;
  // The desk turns into a briefing in place, so a later deskArrival must not put the statistics
  // button back.
  g.LEVELMENU_STATS = false;
  makeMainButton(g, (g.STAGEWIDTH - 251) / 2, "FLY MISSION", START_LEVEL, false);
  g.LEVELMENU_PAGE_PLANE = playerCard(g, id);
  g.FLIPBOOK_BMP3 = g.LEVELMENU_PAGE_PLANE->clone();
  // The page is not composed here: LEVELMENU_PAGE must already show the mission now being entered.
  // The clones keep the book's pages separate from the stored pictures.
  g.FLIPBOOK_BMP4 = g.LEVELMENU_PAGE->clone();
  turnPage(g);
  briefingNotes(g);
  CHOOSE_BUTTON(g);
  SET_QUALITY(g, "HIGH");
}

void START_LEVEL(GameRoot& g) {
  leaveThroughFade(g, &g, [](GameRoot& game) { CINEMATICS(game); });
}

void LEVEL_MENU_BACK(GameRoot& g) {
  // Stops the button's keep-on-top, which would otherwise lift it over the question on the next
  // frame.
  if (g.CH_BUTTON) OBJECTMAN_REMOVELISTENERS(*g.CH_BUTTON);
  GameRoot* game = &g;
  ARE_YOU_SURE(g, [game] { LEVEL_MENU_BACK2(*game); }, "GO BACK TO THE TITLESCREEN?", g.CONTAINER.get());
}

void LEVEL_MENU_BACK2(GameRoot& g) {
  OBJECTMAN_KILL_ALSO_WITH_KEYCODE(g);
  leaveThroughFade(g, g.CONTAINER.get(), [](GameRoot& game) { TITLE_SCREEN(game); });
}

void RETURN2_EDITOR(GameRoot& g) {
  leaveThroughFade(g, g.CONTAINER.get(), [](GameRoot& game) {
    game.EDITOR_MODE = true;
    CREATE_LEVEL(game, game.CURRENT_LEVEL.value_or(""));
  });
}

void PHOTO_SLIDEIN(GameRoot& g, rt::DisplayObjectContainer& photo) {
  for (auto [get, set] : {std::pair{&rt::DisplayObject::scaleX, &rt::DisplayObject::setScaleX},
                          std::pair{&rt::DisplayObject::scaleY, &rt::DisplayObject::setScaleY}}) {
    const double scale = (photo.*get)();
    // Each frame takes off a fifth of what is left above 0.3: 1 becomes 0.86, then 0.748. Position
    // and rotation below close in on their targets the same way.
    if (scale > 0.3) (photo.*set)(scale - (scale - 0.3) / 5);
  }
  photo.setX(photo.x() + (photo.getProperty("POSX").toNumber() - photo.x()) / 5);
  photo.setY(photo.y() + (photo.getProperty("POSY").toNumber() - photo.y()) / 5);
  photo.setRotation(photo.rotation() + (photo.getProperty("ROT").toNumber() - photo.rotation()) / 5);
  const double tick = photo.getProperty("TICK").toNumber() + 1;
  photo.setProperty("TICK", tick);
  if (tick == 2 && g.RECORD_P) SET_ON_TOP(*g.RECORD_P);
  // At 30 frames a second the first 60 calls only slide the photo; the 61st goes on to the steps
  // below.
  if (tick <= 2 * rt::Clock::frameRate()) return;
  if (g.CONTAINER && g.LEVELMENU_BG) {
    // Both stay live on the desk, so a copy of them in the background would show them twice, once
    // frozen.
    for (auto& part : {g.FAN, g.RECORD_P})
      if (part) part->setVisible(false);
    // The desk being drawn contains LEVELMENU_BG itself, hence the separate bitmap as target. The
    // pixels are then copied back into the same object, so the desk's Bitmap and the stored
    // picture stay one.
    auto now = std::make_shared<rt::BitmapData>(g.LEVELMENU_BG->width(), g.LEVELMENU_BG->height(), false, 0xFF000000);
    now->draw(*g.CONTAINER);
    g.LEVELMENU_BG->copyPixels(*now, now->rect(), {0, 0});
    for (auto& part : {g.FAN, g.RECORD_P})
      if (part) part->setVisible(true);
  }
  if (g.BALLOON_BATTLE) CREATE_BALLOON_BATTLE_PAGE(g);
  else CREATE_LEVELPAGE2(g);
  // Ends the frame step, so the part after the wait runs once. The photo itself stays on the desk.
  OBJECTMAN_REMOVELISTENERS(photo);
  OPEN_FLIPBOOK(g);
}

}  // namespace skyrend
