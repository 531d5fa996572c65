// The editor's aircraft list (the unlocked aircraft by nation, each with its spec sheet) and the
// placing of a new aircraft at the centre of the view, clear of the others when asked.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Editor.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlaneBuild.h"
#include "game/sound/Sound.h"
#include "game/tables/Airplanes.h"
#include "game/util/Geometry.h"
#include "rt/display/Sprite.h"
#include "rt/event/MouseEvent.h"

namespace skyrend {

namespace {

constexpr double kGap = 10;
constexpr double kEntryMargin = 10;
constexpr const char* kGlider = "ME_321";
constexpr const char* kTowingBoss = "HE_111Z";

std::string textAt(const rt::List& row, int field) {
  return row->size() > std::size_t(field) ? (*row)[std::size_t(field)].toString() : "";
}

bool unlocked(const GameRoot& g, const std::string& lnk) { return g.UNLOCKED_ITEMS && in_array(rt::Value(lnk), g.UNLOCKED_ITEMS); }

// Rows the list could offer: a nation, and not the glider that only flies towed.
bool offerable(const rt::List& row) { return textAt(row, aircraft::NATION) != "NaN" && textAt(row, aircraft::LNK) != kGlider; }

// The widest unlocked wingspan, the towing boss left out unless nothing else is unlocked.
double referenceWingspan(const GameRoot& g) {
  // Two maxima run side by side: with spans of 20 and 35 and a towing boss of 60, widest ends at
  // 35 and withBoss at 60, and 35 is returned.
  double widest = 0, withBoss = 0;
  for (const rt::Value& entry : *g.AIRPLANES) {
    const rt::List row = entry.asList();
    const std::string lnk = textAt(row, aircraft::LNK);
    if (!unlocked(g, lnk) || lnk == kGlider) continue;
    const double span = (*row)[aircraft::WINGSPAN].toNumber();
    if (!std::isfinite(span)) continue;
    withBoss = std::max(withBoss, span);
    if (lnk != kTowingBoss) widest = std::max(widest, span);
  }
  return widest > 0 ? widest : withBoss;
}

double bottomOf(const rt::DisplayObject& item) { return item.y() + item.height(); }

void addHeading(GameRoot& g, rt::DisplayObjectContainer& list, const std::string& nation, double& y) {
  const std::string name = "SIGN_" + nation + "_LNK";
  auto heading = GET_SCALED_BITMAP(g, name, {.numerator = editor::kListWidth, .denominator = 1, .reference = 1});
  heading->setName(name);
  heading->setX((editor::kListWidth - heading->width()) / 2);
  heading->setY(y);
  list.addChild(heading);
  y += heading->height() + kGap;
}

void addEntry(GameRoot& g, rt::DisplayObjectContainer& list, const std::string& lnk, double scale, double& y) {
  auto plane = CREATE_PLANE(g, lnk, scale, false);
  // x and y are the plane's centre. A plane up to 199 wide is centred at 109.5; a wider one keeps
  // its left edge at the margin and runs out to the right, so 300 wide gives x = 10 + 150 = 160.
  plane->setX(std::max(editor::kListWidth / 2, kEntryMargin + plane->W / 2.0));
  plane->setY(y + plane->H / 2.0);
  y += plane->H;
  plane->setButtonMode(true);
  GameRoot* game = &g;
  // The handler keeps its own copy of lnk, as the caller's string is gone by the time of the
  // press.
  OBJECTMAN_ADDLISTENER(*plane, rt::MouseEvent::MOUSE_DOWN,
                        rt::Handler([game, lnk](rt::Event&) { EDITOR_NEW_PLANE(*game, lnk); }));
  list.addChild(plane);
  auto sheet = GET_PLANE_SHEET(g, lnk);
  sheet->setX((editor::kListWidth - sheet->width()) / 2);
  sheet->setY(y);
  list.addChild(sheet);
  y = bottomOf(*sheet) + kGap;
}

struct Box {
  double left, top, right, bottom;
};

Box boxOf(const rt::DisplayObject& object) {
  const double w = object.width(), h = object.height();
  return {object.x() - w / 2, object.y() - h / 2, object.x() + w / 2, object.y() + h / 2};
}

// The comparisons are strict, so boxes that merely share an edge, such as 0 to 10 and 10 to 20, do
// not overlap.
bool overlap(const Box& a, const Box& b) { return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom; }

double snapped(const GameRoot& g, double c) {
  // A grid of zero would divide by zero and a negative one would round upward, so 5 stands in.
  // Rounding goes down, not toward zero: on a grid of 5, 13 becomes 10 and -3 becomes -5.
  const double grid = g.DRAG_DROP_PRECISE > 0 ? g.DRAG_DROP_PRECISE : 5;
  return std::floor(c / grid) * grid;
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> EDITOR_AIRCRAFTLIST(GameRoot& g) {
  auto list = std::make_shared<rt::Sprite>();
  if (!g.AIRPLANES) return list;
  // Sets the reference wingspan against the width less both margins, 219 - 20 = 199, so a span of
  // 398 gives 200. With nothing unlocked the scale is 0, but then no entry uses it.
  const double scale = referenceWingspan(g) / (editor::kListWidth - 2 * kEntryMargin) * 100;
  double y = 0;
  std::string nation;
  bool first = true;
  for (const rt::Value& entry : *g.AIRPLANES) {
    const rt::List row = entry.asList();
    if (!offerable(row)) continue;
    const std::string lnk = textAt(row, aircraft::LNK);
    if (!unlocked(g, lnk)) {
      if (textAt(row, aircraft::TYPE) != "OBJECT") g.ALL_UNLOCKED = false;
      continue;
    }
    const std::string rowNation = textAt(row, aircraft::NATION);
    // A heading goes in whenever the nation differs from the last unlocked row's, so the table has
    // to keep a nation's rows together: A, A, B gives two headings, but A, B, A gives three.
    if (first || rowNation != nation) addHeading(g, *list, rowNation, y);
    first = false;
    nation = rowNation;
    addEntry(g, *list, lnk, scale, y);
  }
  const double w = list->width(), h = list->height();
  list->graphics().beginFill(0x000000, 0);
  list->graphics().drawRect(0, 0, w, h);
  list->graphics().endFill();
  // Has to follow the loop: an unlocked towing boss overrides the locked rows that cleared the
  // flag there.
  if (unlocked(g, kTowingBoss)) g.ALL_UNLOCKED = true;
  return list;
}

void EDITOR_NEW_PLANE(GameRoot& g, std::string_view lnk) {
  if (g.DRAG_TIME >= editor::kEntryMoves || !g.ALLPLANES || !g.STAGE || !g.PLAYER) return;
  if (double(g.ALLPLANES->size()) >= g.MAX_AIRPLANES) return;
  GELUID(g, "pickup.wav", 0, 0, 1);
  auto plane = CREATE_PLANE(g, lnk, g.PLANE_INGAME_SCALE, false);
  plane->setX(snapped(g, g.PLAYER->x()));
  plane->setY(snapped(g, g.PLAYER->y()));
  // With NEWPLN set, the plane moves right in steps of 10 until its box is clear of the others,
  // which keeps x on a grid of 5. With NEWPLN clear, the plane stays put even on top of another,
  // and the flag is set.
  if (g.NEWPLN) {
    while (EDITOR_HITTEST(g, *plane)) plane->setX(plane->x() + 10);
  } else {
    g.NEWPLN = true;
  }
  SET_DRAG_AND_DROP(g, *plane);
  // Asked before the plane joins the list, so an empty list means this is the first aircraft: it
  // becomes the player's and hands its side to PLAYER.
  if (g.ALLPLANES->empty()) {
    plane->IS_PLAYER = true;
    const rt::List record = GET_PLANERECORD(g, lnk);
    if (record->size() > aircraft::ALIGNMENT) g.PLAYER->ALIGNMENT = (*record)[aircraft::ALIGNMENT].toString();
  }
  g.ALLPLANES->push_back(rt::Value(plane));
  g.STAGE->addChild(plane);
  PICKUP_BALLS_EFFECT(g, "PICKUP_LIFE", plane->x(), plane->y(), 50, 150);
  // Needs the plane in ALLPLANES and the side already in PLAYER, since it numbers the listed
  // planes and picks their labels by that side.
  MARK_AIRPLANES(g);
  if (g.MENU2) EDITOR_SLIDEOUT(g, *g.MENU2);
  EDITOR_CHECK_FOR_PLAYER(g);
}

bool EDITOR_HITTEST(GameRoot& g, const rt::DisplayObject& object) {
  if (!g.ALLPLANES) return false;
  const Box box = boxOf(object);
  for (std::size_t i = 0; i < g.ALLPLANES->size(); ++i) {
    const FlyingObject* plane = editor::planeAt(g.ALLPLANES, i);
    // The object may be listed already; it is skipped, or it would hit itself.
    if (plane && plane != &object && overlap(box, boxOf(*plane))) return true;
  }
  return false;
}

}  // namespace skyrend
