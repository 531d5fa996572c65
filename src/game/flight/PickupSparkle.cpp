/*
 * Creates, moves and recycles the small dots around pickups. Drifting dots and bursts share one
 * entry layout and one list, PICKUPS_FX, and PICKUPS_FX_MANAGE tells them apart by whether the
 * SPEED slot holds a number. Faded entries go to a pool kept among the game object's properties,
 * from which newEntry takes them before it makes new ones.
 */
#include "game/flight/PickupSparkle.h"

#include <array>
#include <vector>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/flight/FlyingObject.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObjectContainer.h"

namespace skyrend {

namespace {

constexpr double kDriftSpeed = 0.5;  // 1 px a frame toward the pickup
constexpr double kDriftFade = 0.01;
constexpr double kBurstSpeed = 1.5;  // 3 px a frame away from the centre
constexpr double kBurstFade = 0.05;
constexpr double kDefaultSpread = 50;
constexpr int kDefaultCount = 40;

// An entry's slots by position; SPEED is the last one, which PICKUPS_FX_MANAGE relies on when it
// checks the length of an entry.
enum Slot : std::size_t { DOT = 0, BEARING = 1, SPEED = 2 };

// The pickup links with a dot picture and the game field that holds it.
struct DotField {
  std::string_view link;
  std::string_view field;
};
constexpr std::array<DotField, 7> kDotFields = {{{"PICKUP_AGILITY", "PICKUP_DOT_BMP_AGILITY"},
                                                 {"PICKUP_LIFE", "PICKUP_DOT_BMP_LIFE"},
                                                 {"PICKUP_POWER", "PICKUP_DOT_BMP_POWER"},
                                                 {"PICKUP_SPEED", "PICKUP_DOT_BMP_SPEED"},
                                                 {"PICKUP_STRENGTH", "PICKUP_DOT_BMP_STRENGTH"},
                                                 {"PICKUP_CREDIT", "PICKUP_DOT_BMP_CREDIT"},
                                                 {"PICKUP_BUOY", "PICKUP_DOT_BMP_BUOY"}}};

// Entries whose dot has faded, kept for the next dots; on the game object, apart from the record.
class SparklePool : public rt::Object {
 public:
  std::string className() const override { return "PICKUPS_FX_POOL"; }
  std::vector<rt::List> spare;
};

// Looks the pool up by key on each call and makes it on first use, or again when the property is
// gone or holds something else.
SparklePool& poolOf(GameRoot& g) {
  constexpr const char* kKey = "PICKUPS_FX_POOL";
  auto& props = *g.props();
  auto it = props.find(kKey);
  if (it != props.end())
    if (auto pool = it->second.as<SparklePool>()) return *pool;
  auto pool = std::make_shared<SparklePool>();
  props[kKey] = rt::Value(pool);
  return *pool;
}

rt::Bitmap* dotOf(const rt::List& entry) {
  const rt::Value& v = (*entry)[DOT];
  return v.isObject() ? dynamic_cast<rt::Bitmap*>(v.asObject().get()) : nullptr;
}

// A dot of the picture at full opacity in a list entry, reused from the pool when one is there.
rt::List newEntry(GameRoot& g, const std::shared_ptr<rt::BitmapData>& picture) {
  SparklePool& pool = poolOf(g);
  if (!pool.spare.empty()) {
    rt::List entry = std::move(pool.spare.back());
    pool.spare.pop_back();
    // Not null here, because dropEntry pools an entry only when its DOT slot holds a Bitmap.
    rt::Bitmap* dot = dotOf(entry);
    dot->setBitmapData(picture);
    // A burst stretches its dots by width and height, so a reused dot must return to scale 1 or a
    // drifting dot would come out too large. BEARING and SPEED still hold old values, which the
    // callers overwrite.
    dot->setScaleX(1);
    dot->setScaleY(1);
    dot->setAlpha(1);
    return entry;
  }
  return rt::makeList({rt::Value(std::make_shared<rt::Bitmap>(picture)), 0, rt::Value()});
}

void appendEntry(GameRoot& g, const rt::List& entry) {
  if (!g.PICKUPS_FX) g.PICKUPS_FX = rt::makeList();
  g.PICKUPS_FX->push_back(rt::Value(entry));
}

void dropEntry(GameRoot& g, const rt::List& entry, rt::DisplayObject& dot, int index) {
  // The entry still holds the dot, so the reference stays good after the parent lets go of it.
  if (auto* parent = dot.parent()) parent->removeChild(&dot);
  const rt::List& list = g.PICKUPS_FX;
  if (list && index >= 0 && std::size_t(index) < list->size()) {
    const rt::Value& at = (*list)[std::size_t(index)];
    // Erases only if this very list still stands at the index, so a stale index cannot remove
    // another dot's entry.
    if (at.isList() && at.asList() == entry) list->erase(list->begin() + index);
  }
  if (dotOf(entry)) poolOf(g).spare.push_back(entry);
}

}  // namespace

std::shared_ptr<rt::BitmapData> pickupDotPicture(GameRoot& g, std::string_view pickupLink) {
  for (const DotField& d : kDotFields)
    if (d.link == pickupLink) return g.get(d.field).as<rt::BitmapData>();
  return nullptr;
}

void addPickupSparkle(GameRoot& g, FlyingObject& pickup) {
  auto picture = pickupDotPicture(g, pickup.LNK.value_or(""));
  // Checked before an entry is taken, since one taken from the pool and then abandoned would be
  // lost to reuse.
  if (!picture || !g.STAGE) return;
  rt::List entry = newEntry(g, picture);
  rt::Bitmap* dot = dotOf(entry);
  const double half = pickup.W / 2.0;
  dot->setX(randRange(g.random(), pickup.x() - half, pickup.x() + half));
  dot->setY(randRange(g.random(), pickup.y() - half, pickup.y() + half));
  (*entry)[BEARING] = GET_ANGLE(positionOf(*dot), positionOf(pickup));
  (*entry)[SPEED] = rt::Value();
  appendEntry(g, entry);
  // Inserting at the pickup's own index pushes the pickup up by one and leaves the dot just
  // beneath it. A pickup that is not a child of STAGE gets its dot on top.
  int at = g.STAGE->getChildIndex(&pickup);
  g.STAGE->addChildAt((*entry)[DOT].as<rt::DisplayObject>(), at < 0 ? g.STAGE->numChildren() : at);
}

void PICKUP_BALLS_EFFECT(GameRoot& g, std::string_view pickupLink, double x, double y, double spread, int count,
                         rt::DisplayObjectContainer* parent) {
  // Zero stands for the default, so a caller cannot ask for a burst of no dots or of no spread.
  if (spread == 0) spread = kDefaultSpread;
  if (count == 0) count = kDefaultCount;
  if (!parent) parent = g.STAGE.get();
  auto picture = pickupDotPicture(g, pickupLink);
  if (!parent || !picture) return;
  const rt::Point centre{x, y};
  for (int k = 0; k < count; ++k) {
    rt::List entry = newEntry(g, picture);
    rt::Bitmap* dot = dotOf(entry);
    // Width and height are drawn separately, so the dots are stretched unevenly. Half of each is
    // taken off the position below to centre the dot on its random point.
    double w = picture->width() * randRange(g.random(), 1, 4);
    double h = picture->height() * randRange(g.random(), 1, 4);
    dot->setWidth(w);
    dot->setHeight(h);
    dot->setX(randRange(g.random(), x - spread / 2, x + spread / 2) - w / 2);
    dot->setY(randRange(g.random(), y - spread / 2, y + spread / 2) - h / 2);
    (*entry)[BEARING] = GET_ANGLE(positionOf(*dot), centre);
    (*entry)[SPEED] = kBurstSpeed;
    appendEntry(g, entry);
    parent->addChild((*entry)[DOT].as<rt::DisplayObject>());
  }
}

void PICKUPS_FX_MANAGE(GameRoot& g, const rt::Value& entry, int index) {
  if (!entry.isList() || entry.asList()->size() <= SPEED) return;
  // The argument may refer to the element of PICKUPS_FX that dropEntry erases; this copy keeps the
  // list behind it alive until the entry is in the pool.
  rt::List kept = entry.asList();
  const rt::Value& dotValue = (*kept)[DOT];
  auto* dot = dotValue.isObject() ? dynamic_cast<rt::DisplayObject*>(dotValue.asObject().get()) : nullptr;
  if (!dot) return;
  // Erasing moves later entries down by one, so a caller that walks PICKUPS_FX by index has to
  // allow for it.
  if (dot->alpha() <= 0) return dropEntry(g, kept, *dot, index);
  const rt::Value& speed = (*kept)[SPEED];
  const bool burst = speed.isNumber();
  // BEARING points from the dot to the centre, so the negated speed sends a burst outward while a
  // drifting dot goes inward.
  rt::List next = MOVE_INTO_DIRECTION(g, *dot, burst ? -speed.toNumber() : kDriftSpeed, -(*kept)[BEARING].toNumber());
  dot->setX((*next)[0].toNumber());
  dot->setY((*next)[1].toNumber());
  dot->setAlpha(dot->alpha() - (burst ? kBurstFade : kDriftFade));
}

}  // namespace skyrend
