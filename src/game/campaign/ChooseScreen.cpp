// CHANGE AIRCRAFT on the briefing desk and the choose-aircraft screen behind it: the player
// browses the unlocked fighters of the nations the mission allows, and the choice is written
// into the mission's table for the rest of the run.
#include <algorithm>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/campaign/Hangar.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Missions.h"
#include "game/ui/Buttons.h"
#include "game/ui/Transitions.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/event/MouseEvent.h"

namespace skyrend {

namespace {

// CHOOSE_PLANE counts on this width: the left arrow starts 250 px before the stage's middle and so
// ends 124 px before it, matching the right arrow's start 124 px after it.
constexpr double kArrowSize = 126;

void redrawFrame(void* context, rt::Event&) { CHOOSE_REDRAW(*static_cast<GameRoot*>(context)); }

std::string currentLevel(const GameRoot& g) { return g.CURRENT_LEVEL.value_or(""); }

// A mission without an entry yields an empty list instead of null, and CHOOSE_BUTTON then offers
// no change at all.
rt::List allowedNations(const GameRoot& g) {
  rt::List allowed = g.allowed(currentLevel(g));
  return allowed ? allowed : rt::makeList();
}

std::string column(const rt::List& row, int c) { return row->size() > std::size_t(c) ? (*row)[c].toString() : ""; }

bool allowedFighter(const rt::List& record, const rt::List& allowed) {
  return column(record, aircraft::TYPE) == "F" && in_array(column(record, aircraft::NATION), allowed);
}

// Every row of the mission's table that the player flies.
template <class Visit>
void forEachPlayerRow(const GameRoot& g, Visit visit) {
  // The visitor gets the table's own row lists and not copies, so a write through them, as in
  // CHOOSE_SKIP, changes the mission itself. Row 0, the header, is left out.
  const rt::List table = g.missionTable(currentLevel(g));
  if (!table) return;
  for (std::size_t i = 1; i < table->size(); ++i) {
    const rt::Value& row = (*table)[i];
    if (row.isList() && column(row.asList(), mission::CONTROLLER) == "PLAYER") visit(row.asList());
  }
}

std::string playerAircraft(const GameRoot& g) {
  std::string lnk;
  forEachPlayerRow(g, [&](const rt::List& row) { lnk = column(row, mission::LNK); });
  return lnk;
}

// The aircraft the mission's table held before the player first browsed it in this run.
std::string ownAircraft(const GameRoot& g) {
  rt::Value own = g.CHOOSE_OWN_AIRCRAFT.isRecord() ? g.CHOOSE_OWN_AIRCRAFT.get(currentLevel(g)) : rt::Value();
  return own.isString() ? own.asString() : playerAircraft(g);
}

void rememberOwnAircraft(GameRoot& g) {
  if (!g.CHOOSE_OWN_AIRCRAFT.isRecord()) g.CHOOSE_OWN_AIRCRAFT = rt::makeRecord({});
  auto& remembered = *g.CHOOSE_OWN_AIRCRAFT.asRecord();
  // Stored once per mission. Overwriting it on a later press would put a browsed aircraft in place
  // of the mission's own.
  if (!remembered.count(currentLevel(g))) remembered[currentLevel(g)] = playerAircraft(g);
}

// The listener belongs to the object it raises and holds it weakly, so it does not keep that
// object alive.
void keepOnTop(rt::DisplayObject& object) {
  std::weak_ptr<rt::DisplayObject> weak = object.self();
  OBJECTMAN_ADDLISTENER(object, rt::Event::ENTER_FRAME, rt::Handler([weak](rt::Event&) {
                          if (auto o = weak.lock()) SET_ON_TOP(*o);
                        }));
}

void removeShown(GameRoot& g, field::Layer& shown) {
  OBJECTMAN_REMOVE(shown);
  shown.reset();
}

// Slides the picture held in `shown` out by `edge`; it leaves CONTAINER (and the field) once out.
void slideOut(GameRoot& g, field::Layer GameRoot::*shown, std::string_view edge, std::function<void()> then = nullptr) {
  std::shared_ptr<rt::DisplayObjectContainer> object = g.*shown;
  // With nothing to slide out, the follow-up still has to run, or the next aircraft would not come
  // in.
  if (!object) {
    if (then) then();
    return;
  }
  GameRoot* game = &g;
  // The callback holds the picture itself, so it lives until the slide has ended even if the field
  // is given something else meanwhile.
  TRANSITION_SLIDEIN(g, object, "OUT", edge, [game, object, shown, then] {
    OBJECTMAN_REMOVE(object);
    // The field is emptied only if it still holds this picture, and before then runs, which may
    // fill it anew.
    if (game->*shown == object) (game->*shown).reset();
    if (then) then();
  }, 3);
}

std::shared_ptr<rt::Sprite> arrow(GameRoot& g, const char* drawing, double x, int direction) {
  auto face = generateMCByString(drawing);
  auto picture = drawnBitmap(*face, int(kArrowSize), int(kArrowSize), kArrowSize / face->width(),
                             kArrowSize / face->height());
  auto button = std::make_shared<rt::Sprite>();
  button->setName(direction < 0 ? "CHOOSE_LEFT" : "CHOOSE_RIGHT");
  button->addChild(std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true));
  button->setButtonMode(true);
  button->setX(x);
  button->setY(10);
  GameRoot* game = &g;
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OVER, rt::Handler([game](rt::Event& e) { CHOOSE_ROO(*game, e); }));
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OUT, rt::Handler([game](rt::Event& e) { CHOOSE_ROU(*game, e); }));
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::MOUSE_DOWN,
                        rt::Handler([game, direction](rt::Event&) { CHOOSE_SKIP(*game, direction); }));
  keepOnTop(*button);
  return button;
}

void leaveChooseScreen(GameRoot& g) {
  // The choice needs no handing over: CHOOSE_SKIP has already written it into the mission's table,
  // from which the new desk draws its card and page.
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::RESIZE, CHOOSE_REDRAW_HANDLER(g));
  TRANSITIONS_KILL_ALL(g);
  OBJECTMAN_REMOVE(g.CONTAINER);
  g.CONTAINER.reset();
  g.UNLOCKED_PLANE.reset();
  g.UNLOCKED_INFOBMP.reset();
  CREATE_LEVEL_MENU(g, currentLevel(g), nullptr, false);
}

void openChooseScreen(GameRoot& g) {
  // Without this a resize would run REDRAW_MENU and build a desk in place of the choose screen,
  // whose own handler CHOOSE_PLANE adds.
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::RESIZE, REDRAW_MENU_HANDLER(g));
  // The desk's own slides would otherwise count as running on the new screen.
  TRANSITIONS_KILL_ALL(g);
  OBJECTMAN_REMOVE(g.FAN);
  OBJECTMAN_REMOVE(g.RECORD_P);
  g.FAN.reset();
  g.RECORD_P.reset();
  OBJECTMAN_REMOVE(g.CONTAINER);
  g.CONTAINER.reset();
  g.CH_BUTTON.reset();
  CHOOSE_PLANE(g);
}

}  // namespace

rt::Handler CHOOSE_REDRAW_HANDLER(GameRoot& g) { return rt::Handler(&redrawFrame, &g); }

void CHOOSE_BUTTON(GameRoot& g) {
  const rt::List allowed = allowedNations(g);
  if (allowed->empty() || !g.UNLOCKED_ITEMS || !g.CONTAINER) return;
  const auto fighters = std::count_if(g.UNLOCKED_ITEMS->begin(), g.UNLOCKED_ITEMS->end(), [&](const rt::Value& lnk) {
    return allowedFighter(GET_PLANERECORD(g, lnk.toString()), allowed);
  });
  // A single fighter leaves nothing to change to.
  if (fighters <= 1) return;
  GameRoot* game = &g;
  auto button = CREATE_BUTTON(g, *g.CONTAINER, 0, 0, "CHANGE AIRCRAFT", "BUTTON_SMALL_LNK",
                              [game] { openChooseScreen(*game); });
  button->setName("CH_BUTTON");
  // One factor for both axes keeps the button's shape: a height of 50 gives 0.4. With the book at
  // y 100 the button then spans 65 to 85, centred 25 px above it.
  const double scale = 20 / button->height();
  button->setScaleX(scale);
  button->setScaleY(scale);
  const double bookX = g.FLIPBOOK ? g.FLIPBOOK->x() : 0, bookY = g.FLIPBOOK ? g.FLIPBOOK->y() : 0;
  button->setX(bookX + 170 - button->width() / 2);
  button->setY(bookY - 25 - button->height() / 2);
  keepOnTop(*button);
  g.CH_BUTTON = button;
}

// Returns the aircraft on offer and the index of the one now in the mission. The order follows the
// AIRPLANES table and not the order of unlocking, so the arrows step through a steady sequence.
// The index falls back to 0 when the current aircraft is not in the list, as when the mission has
// no player row.
std::pair<rt::List, int> CHOOSE_LIST(GameRoot& g) {
  const rt::List allowed = allowedNations(g);
  rt::List offer = rt::makeList();
  if (g.AIRPLANES && g.UNLOCKED_ITEMS)
    for (std::size_t i = 1; i < g.AIRPLANES->size(); ++i) {
      const rt::List record = (*g.AIRPLANES)[i].asList();
      const rt::Value lnk = column(record, aircraft::LNK);
      if (allowedFighter(record, allowed) && in_array(lnk, g.UNLOCKED_ITEMS)) offer->push_back(lnk);
    }
  // The mission's own aircraft stays on offer, at the end, after the player has browsed away.
  const std::string own = ownAircraft(g), current = playerAircraft(g);
  for (const std::string& lnk : {own, current})
    if (!lnk.empty() && !in_array(lnk, offer)) offer->push_back(lnk);
  const auto at = std::find(offer->begin(), offer->end(), rt::Value(current));
  return {offer, at == offer->end() ? 0 : int(at - offer->begin())};
}

void CHOOSE_SKIP(GameRoot& g, int direction) {
  auto [offer, index] = CHOOSE_LIST(g);
  if (offer->empty()) return;
  const int count = int(offer->size());
  // Wraps at both ends. Adding count is needed because % keeps the sign in C++: with three
  // aircraft, stepping left from 0 gives -1, then 2, and stepping right from 2 gives 0.
  const int chosen = ((index + direction) % count + count) % count;
  const rt::Value lnk = (*offer)[chosen];
  // Has to come before the write below, which replaces the aircraft it records.
  rememberOwnAircraft(g);
  forEachPlayerRow(g, [&](const rt::List& row) { (*row)[mission::LNK] = lnk; });
  if (!g.CONTAINER) return;

  const std::string side = direction > 0 ? "RIGHT" : "LEFT", away = direction > 0 ? "LEFT" : "RIGHT";
  // A press during a running slide: the old pictures are removed by hand because the killed slides
  // no longer do it, and the new aircraft comes in without waiting for a slide out.
  if (g.TRANSITIONS_ARRAY && !g.TRANSITIONS_ARRAY->empty()) {
    TRANSITIONS_KILL_ALL(g);
    removeShown(g, g.UNLOCKED_INFOBMP);
    removeShown(g, g.UNLOCKED_PLANE);
    CHOOSE_SLIDEIN(g, lnk.toString(), side);
    return;
  }
  GELUID(g, "slide_out.wav", 0, 0, 1);
  GameRoot* game = &g;
  // Two pictures leave, but only the aircraft's slide carries the follow-up, so the next one
  // slides in once.
  slideOut(g, &GameRoot::UNLOCKED_INFOBMP, away);
  slideOut(g, &GameRoot::UNLOCKED_PLANE, away, [game, lnk, side] { CHOOSE_SLIDEIN(*game, lnk.toString(), side); });
}

void CHOOSE_SLIDEIN(GameRoot& g, std::string_view lnk, std::string_view side) {
  GELUID(g, "slide_in.wav", 0, 0, 1);
  slideInAircraft(g, lnk, side, 0);
}

void CHOOSE_PLANE(GameRoot& g) {
  SET_QUALITY(g, "HIGH");
  // Both openChooseScreen and CHOOSE_REDRAW drop the old layer before they call this, so a new one
  // is made here.
  if (!g.CONTAINER) {
    g.CONTAINER = std::make_shared<rt::Sprite>();
    g.addChild(g.CONTAINER);
  }
  auto [offer, index] = CHOOSE_LIST(g);
  const std::string lnk = offer->empty() ? "" : (*offer)[index].toString();
  ADD_SCROLLING_RUNWAY(g);
  g.UNLOCKED_LNK = lnk;
  g.UNLOCKED_PLANE = GET_AIRFIELD(g, lnk);
  g.CONTAINER->addChild(g.UNLOCKED_PLANE);
  g.UNLOCKED_INFOBMP = UNLOCKED_INFO(g, lnk);
  g.CONTAINER->addChild(g.UNLOCKED_INFOBMP);

  GameRoot* game = &g;
  auto done = CREATE_BUTTON(g, *g.CONTAINER, (g.STAGEWIDTH - 251) / 2, 10, "CHOOSE AIRCRAFT", "BUTTON_SMALL_LNK",
                            [game] { leaveChooseScreen(*game); });
  // Aircraft that slide in later join the same layer and would otherwise cover the button; the
  // arrows keep themselves on top in the same way.
  keepOnTop(*done);
  g.CONTAINER->addChild(arrow(g, "TABLET_BUTTON_LEFT_LNK", g.STAGEWIDTH / 2 - 250, -1));
  g.CONTAINER->addChild(arrow(g, "TABLET_BUTTON_RIGHT_LNK", g.STAGEWIDTH / 2 + 124, 1));
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::RESIZE, CHOOSE_REDRAW_HANDLER(g));
  GAME_LOG(g, "screen choose " + currentLevel(g));
}

void CHOOSE_REDRAW(GameRoot& g) {
  // CHOOSE_PLANE adds the handler again, so the present one goes first. The aircraft in view
  // survives the rebuild, because CHOOSE_LIST reads it back from the mission's table.
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::RESIZE, CHOOSE_REDRAW_HANDLER(g));
  SET_stageWidthHeight(g);
  // A slide left running would finish on the removed screen and add its aircraft to the new one.
  TRANSITIONS_KILL_ALL(g);
  OBJECTMAN_REMOVE(g.CONTAINER);
  g.CONTAINER.reset();
  CHOOSE_PLANE(g);
}

// Uses currentTarget, the button the listener was added to, and not the bitmap inside it that the
// pointer may have met.
void CHOOSE_ROO(GameRoot&, rt::Event& event) {
  if (auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget())) button->setAlpha(0.8);
}

void CHOOSE_ROU(GameRoot&, rt::Event& event) {
  if (auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget())) button->setAlpha(1);
}

}  // namespace skyrend
