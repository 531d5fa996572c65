/*
 * Keeps the HUD radar in step with the flying objects. MANAGE_RADAR compares ALLPLANES and PICKUPS
 * with the members remembered on the play level, discards the radar's children when they differ,
 * and then positions the dots. A dot carries no link to its object: the running index over both
 * lists is also its child index in the dot layer, so dots must be made and visited in the same
 * order.
 */
#include "game/flight/Radar.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/FlightStats.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlayLevel.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"

namespace skyrend {

namespace {

// The tests run from specific to general: a PICKUP_TUT prefix wins, then an exact match in the
// table, then the player, and last the side. A pickup missing from the table therefore gets its
// dot by side, as a plane does.
const char* dotPictureName(const FlyingObject& object, const field::Text& playerSide) {
  static constexpr std::pair<const char*, const char*> kPickupDots[] = {
      {"PICKUP_AGILITY", "RADAR_DOT_PU_AG"}, {"PICKUP_LIFE", "RADAR_DOT_PU_LI"},     {"PICKUP_POWER", "RADAR_DOT_PU_PO"},
      {"PICKUP_SPEED", "RADAR_DOT_PU_SP"},   {"PICKUP_STRENGTH", "RADAR_DOT_PU_ST"}, {"PICKUP_CREDIT", "RADAR_DOT_PU_CR"},
      {"PICKUP_BUOY", "RADAR_DOT_PU_BU"}};
  if (object.LNK.value_or("").starts_with("PICKUP_TUT")) return "RADAR_DOT_WH";
  for (auto [lnk, dot] : kPickupDots)
    if (object.LNK == lnk) return dot;
  if (object.IS_PLAYER) return "RADAR_DOT_GE";
  return object.ALIGNMENT != playerSide ? "RADAR_DOT_RO" : "RADAR_DOT_GR";
}

std::shared_ptr<rt::DisplayObject> newDot(GameRoot& g, const FlyingObject& object, const field::Text& playerSide) {
  auto picture = g.get(dotPictureName(object, playerSide)).as<rt::BitmapData>();
  // An empty sprite stands in for a missing picture, so that the layer still has a child at this
  // index and later dots keep theirs.
  if (!picture) return std::make_shared<rt::Sprite>();
  return std::make_shared<rt::Bitmap>(picture);
}

template <class F>
void forEachListed(GameRoot& g, F&& f) {
  // The index runs on across both lists: after 4 planes the first pickup gets 4. A null list adds
  // nothing.
  std::size_t k = 0;
  for (const rt::List* list : {&g.ALLPLANES, &g.PICKUPS}) {
    if (!*list) continue;
    for (const auto& entry : **list) f(k++, entry);
  }
}

// Whether the listed objects are still those the dots were made for, in the same order.
bool sameMembers(GameRoot& g, const PlayLevel& level) {
  std::size_t count = (g.ALLPLANES ? g.ALLPLANES->size() : 0) + (g.PICKUPS ? g.PICKUPS->size() : 0);
  if (count != level.radarMembers.size()) return false;
  bool same = true;
  forEachListed(g, [&](std::size_t k, const rt::Value& entry) {
    // Members are held weakly, so a destroyed one locks to null and no longer matches the object
    // now in its place.
    if (same && (!entry.isObject() || level.radarMembers[k].lock() != entry.asObject())) same = false;
  });
  return same;
}

void rememberMembers(GameRoot& g, PlayLevel& level) {
  level.radarMembers.clear();
  forEachListed(g, [&](std::size_t, const rt::Value& entry) {
    level.radarMembers.push_back(entry.isObject() ? entry.asObject() : nullptr);
  });
}

}  // namespace

void MANAGE_RADAR(GameRoot& g, bool force) {
  if (!g.RADAR) return;
  auto level = currentPlayLevel(g);
  double count = double((g.ALLPLANES ? g.ALLPLANES->size() : 0) + (g.PICKUPS ? g.PICKUPS->size() : 0));
  // Without a play level no members are remembered, and the total alone decides.
  bool changed = level ? !sameMembers(g, *level) : g.RADARLENGTH != count;
  bool rebuild = changed || force;
  if (rebuild) {
    OBJECTMAN_REMOVE_ALL(*g.RADAR);
    g.RADARLENGTH = count;
    if (level) rememberMembers(g, *level);
    ++flightStats().radarRebuilds;
  }
  FlyingObject* player = g.PLAYER.get();
  if (!player) return;
  if (g.RADAR->numChildren() == 0) {
    if (auto picture = g.get("RADAR_BMP").as<rt::BitmapData>()) g.RADAR->addChild(std::make_shared<rt::Bitmap>(picture));
    auto dots = std::make_shared<rt::Sprite>();
    // The layer's origin lies in the middle of the radar, so that the rotation set at the end
    // turns the dots about that point.
    dots->setX(g.RADAR->width() / 2);
    dots->setY(g.RADAR->height() / 2);
    g.RADAR->addChild(dots);
    g.RADAR->setProperty("MC", rt::Value(dots));
  }
  auto dots = g.RADAR->getProperty("MC").as<rt::DisplayObjectContainer>();
  if (!dots) throw std::runtime_error("the radar has no dot layer");
  field::Text playerSide = player->ALIGNMENT;
  rt::Point centre = positionOf(*player);
  double hiddenBeyond = g.STAGE_WH * g.HORTEN_RADAR_DISTANCE;
  forEachListed(g, [&](std::size_t k, const rt::Value& entry) {
    auto* object = dynamic_cast<FlyingObject*>(entry.isObject() ? entry.asObject().get() : nullptr);
    if (!object) throw std::runtime_error("a radar entry is no flying object");
    double distance = g.EDITOR_MODE ? GET_DISTANCE(centre, positionOf(*object)) : object->DISTANCE;
    double r = std::min(distance * g.RADAR_SCALE, 35.0);
    std::shared_ptr<rt::DisplayObject> dot;
    if (rebuild) {
      dot = newDot(g, *object, playerSide);
      dots->addChild(dot);
    } else {
      dot = dots->getChildAt(int(k));
    }
    // Bearing 0 points up and 90 to the right. With r at its cap of 35, a bearing of 90 gives x =
    // -2 + 70 = 68 and y = -2.
    double bearing = GET_ANGLE(centre, positionOf(*object)) * std::numbers::pi / 180;
    dot->setX(-2 + std::sin(bearing) * 2 * r);
    dot->setY(-2 - std::cos(bearing) * 2 * r);
    // A hidden dot stays in the layer, which keeps the indexes of the others valid.
    dot->setVisible(g.EDITOR_MODE || object->LNK != "HO_IX" || !(object->DISTANCE > hiddenBeyond));
  });
  dots->setRotation(g.EDITOR_MODE ? 0 : -player->rotation());
}

}  // namespace skyrend
