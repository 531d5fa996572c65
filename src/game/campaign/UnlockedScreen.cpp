// The unlocked-aircraft screen: a batch opens with the big header over the runway, then each
// new aircraft's airfield slides in with its card, and DONE moves on through the batch.
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Hangar.h"
#include "game/flight/LevelBuild.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/tables/Airplanes.h"
#include "game/ui/Buttons.h"
#include "game/ui/Transitions.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

// PAUSE starts at 1 and grows by one a frame, so the 60th frame brings it to 61 and ends the
// header.
constexpr double kHeaderFrames = 60;
// A stage of exactly 700 still gets the label, at x = 405.
constexpr double kLabelMinStageWidth = 700;

void redrawFrame(void* context, rt::Event&) { UNLOCKED_REDRAW(*static_cast<GameRoot*>(context)); }

// An existing container is reused with whatever it holds; UNLOCKED_REDRAW drops it first, so that
// a new one is made here.
void ensureContainer(GameRoot& g) {
  if (g.CONTAINER) return;
  g.CONTAINER = std::make_shared<rt::Sprite>();
  g.addChild(g.CONTAINER);
}

// A record too short for a column reads as empty text there, which makes the answer false.
bool alliedFighter(const GameRoot& g, std::string_view lnk) {
  const rt::List record = GET_PLANERECORD(g, lnk);
  auto text = [&](int column) { return record->size() > std::size_t(column) ? (*record)[column].toString() : ""; };
  return text(aircraft::TYPE) == "F" && text(aircraft::ALIGNMENT) == "ALLIE";
}

// The header phase: HEADER_BIG over the runway until the counter has seen 60 frames.
void showHeader(GameRoot& g, std::string_view lnk) {
  auto header = std::make_shared<rt::Bitmap>(
      GET_SCALED_BITMAPDATA(g, "HEADER_BIG", {.numerator = g.STAGEWIDTH - 40, .denominator = g.STAGEHEIGHT}),
      rt::PixelSnapping::Auto, true);
  header->setName("HEADER_BIG");
  header->setX(20);
  header->setY((g.STAGEHEIGHT - header->height()) / 2);
  g.CONTAINER->addChild(header);

  // The counter draws nothing: it carries the frame listener and, as properties, the frame count
  // and the aircraft to show afterwards.
  auto counter = std::make_shared<rt::Sprite>();
  counter->setVisible(false);
  counter->setProperty("PAUSE", 1);
  counter->setProperty("LNK", std::string(lnk));
  GameRoot* game = &g;
  // The handler hangs on the counter itself, so a strong pointer in it would form a cycle and keep
  // the counter alive.
  std::weak_ptr<rt::DisplayObjectContainer> weak = counter;
  OBJECTMAN_ADDLISTENER(*counter, rt::Event::ENTER_FRAME, rt::Handler([game, weak](rt::Event&) {
                          auto self = weak.lock();
                          if (!self) return;
                          const double pause = self->getProperty("PAUSE").toNumber() + 1;
                          self->setProperty("PAUSE", pause);
                          if (pause <= kHeaderFrames) return;
                          const std::string aircraft = self->getProperty("LNK").toString();
                          OBJECTMAN_REMOVE(self);
                          // UNLOCKED_PAUSE is cleared only while it still names this counter, so a
                          // newer one is left in place.
                          if (game->UNLOCKED_PAUSE == self) game->UNLOCKED_PAUSE.reset();
                          UNLOCKED(*game, aircraft, false);
                        }));
  g.UNLOCKED_PAUSE = counter;
  g.CONTAINER->addChild(counter);
}

void addSceneryBanner(GameRoot& g) {
  auto banner = generateMCByString("UNLOCKED_SCENERY_LNK");
  if (auto text = std::dynamic_pointer_cast<rt::TextField>(banner->getChildByName("TEKST1")))
    text->setText(g.UNLOCKED_SCENERY.value_or(""));
  // Centred after the text is set, because the text can change the banner's width.
  banner->setX((g.STAGEWIDTH - banner->width()) / 2);
  banner->setY(74);
  g.CONTAINER->addChild(banner);
}

void addHeaderLabel(GameRoot& g, std::string_view lnk) {
  auto label = std::dynamic_pointer_cast<rt::MovieClip>(generateMCByString("UNLOCKED_HEADER"));
  label->setName("UNLOCKED_HEADER");
  label->gotoAndStop(alliedFighter(g, lnk) ? 1 : 2);
  label->setX(g.STAGEWIDTH - 295);
  label->setY(g.STAGEHEIGHT - 38);
  g.CONTAINER->addChild(label);
}

// Empties the screen and lets the campaign go on: the next queued aircraft, or the step.
void moveOn(GameRoot& g) {
  // The container itself stays for the next screen. CINEMATICS comes last, so that what it opens
  // is not swept away with the old content.
  g.UNLOCKED_INFOBMP.reset();
  g.UNLOCKED_PLANE.reset();
  if (g.CONTAINER) OBJECTMAN_REMOVE_ALL(*g.CONTAINER);
  CINEMATICS(g);
}

}  // namespace

// Each call builds a new handler; adding and removing match because the function and the context
// are the same.
rt::Handler UNLOCKED_REDRAW_HANDLER(GameRoot& g) { return rt::Handler(&redrawFrame, &g); }

// With headerPhase set this starts the header and returns; the header's counter then calls back
// with it unset, and that second pass brings in the aircraft, the DONE button and the resize
// listener.
void UNLOCKED(GameRoot& g, std::string_view lnk, bool headerPhase) {
  ensureContainer(g);
  rt::Value next = GET_NEXT_LEVEL(g);
  if (next.isString()) SET_INVASIONSTRIPES(g, g.missionTable(next.asString()));
  g.CURRENT_UNLOCKED = std::string(lnk);
  g.UNLOCKED_PLANE.reset();
  g.UNLOCKED_LNK = std::string(lnk);
  SET_QUALITY(g, "HIGH");
  g.MENU_WIDTH = g.STAGEWIDTH;
  ADD_SCROLLING_RUNWAY(g);
  if (headerPhase) {
    showHeader(g, lnk);
    return;
  }
  slideInAircraft(g, lnk, "RIGHT", 2);
  if (!g.UNLOCKED_SCENERY.value_or("").empty()) addSceneryBanner(g);
  GameRoot* game = &g;
  auto done = CREATE_BUTTON(g, *g.CONTAINER, (g.MENU_WIDTH - 251) / 2, 10, "DONE", "BUTTON_SMALL_LNK",
                            [game] { UNLOCKED_CLOSE(*game); });
  done->setName("UNLOCKED_DONE");
  if (g.STAGEWIDTH >= kLabelMinStageWidth) addHeaderLabel(g, lnk);
  GELUID(g, "slide_in.wav", 0, 0, 1);
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::RESIZE, UNLOCKED_REDRAW_HANDLER(g));
}

// There are three ways out: with the queue empty the screen fades to black; with a slide still
// running or the plane or card absent it is cut at once; otherwise the two slide off to opposite
// sides.
void UNLOCKED_CLOSE(GameRoot& g) {
  // Removed first, so that a resize on the way out cannot rebuild the screen.
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::RESIZE, UNLOCKED_REDRAW_HANDLER(g));
  if (!g.UNLOCKED_TEMP || g.UNLOCKED_TEMP->empty()) {
    // The screen takes no further press while the fade covers it, so that the step runs once.
    if (g.CONTAINER) SET_MOUSE_ENABLED(*g.CONTAINER, false);
    GameRoot* game = &g;
    CINEMATICS_BLACK_FADE(g, "IN", g.CONTAINER.get(), [game] {
      // The container outlives this screen, so it has to take the mouse again.
      if (game->CONTAINER) SET_MOUSE_ENABLED(*game->CONTAINER, true);
      moveOn(*game);
      CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
    });
    return;
  }
  const bool sliding = g.TRANSITIONS_ARRAY && !g.TRANSITIONS_ARRAY->empty();
  if (sliding || !g.UNLOCKED_INFOBMP || !g.UNLOCKED_PLANE) {
    TRANSITIONS_KILL_ALL(g);
    moveOn(g);
    return;
  }
  GELUID(g, "slide_out.wav", 0, 0, 1);
  GameRoot* game = &g;
  TRANSITION_SLIDEIN(g, g.UNLOCKED_PLANE, "OUT", "LEFT", nullptr, 3);
  // Only this slide carries the callback, so moveOn runs once for the pair.
  TRANSITION_SLIDEIN(g, g.UNLOCKED_INFOBMP, "OUT", "RIGHT", [game] { moveOn(*game); }, 3);
}

// Rebuilds the current aircraft's screen without its header. The stage is measured before UNLOCKED
// computes positions from it, and the listener goes first because UNLOCKED adds it again.
void UNLOCKED_REDRAW(GameRoot& g) {
  rt::Stage* stage = g.stage();
  if (stage) stage->removeEventListener(rt::Event::RESIZE, UNLOCKED_REDRAW_HANDLER(g));
  SET_stageWidthHeight(g);
  TRANSITIONS_KILL_ALL(g);
  g.UNLOCKED_INFOBMP.reset();
  OBJECTMAN_REMOVE(g.CONTAINER);
  g.CONTAINER.reset();
  // value_or hands over a copy that lives through the call, so UNLOCKED can overwrite
  // CURRENT_UNLOCKED while it still reads its argument.
  UNLOCKED(g, g.CURRENT_UNLOCKED.value_or(""), false);
}

}  // namespace skyrend
