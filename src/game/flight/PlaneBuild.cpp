/*
 * Builds an aircraft from its table row and its library drawing, and flattens its data sheet for
 * the editor. CREATE_PLANE leads: it takes the markers' drawing and the row, finds or renders the
 * sprite, places the mounts, raises a low top speed, adds the halos and writes the properties.
 * That order matters, because the marker step needs the sprite's size and a first LIFE, and the
 * property step copies the LIFE which damage has already lowered. Finished boss sprites and halo
 * pictures stay in GameRoot, boss marker drawings in the current level. Helpers report trouble by
 * throwing, and CREATE_PLANE turns that into an inert object.
 */
#include "game/flight/PlaneBuild.h"

#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/flight/FlightStats.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlayLevel.h"
#include "game/stage/StageFit.h"
#include "game/tables/Airplanes.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/time/Clock.h"
#include "rt/value/Error.h"

namespace skyrend {

namespace {

using Drawing = std::shared_ptr<rt::DisplayObjectContainer>;

// A marker is known by the flags its kind declares: presence decides, not the value.
bool flagged(const rt::DisplayObject& child, const char* flag) { return child.props()->count(flag) > 0; }

// Throws instead of returning null, so callers dereference the result at once. Inside CREATE_PLANE
// the error ends in its catch block; from GET_PLANE_SHEET it goes on to the caller.
Drawing drawingOf(std::string_view lnk) {
  Drawing drawing = generateMCByString(lnk);
  if (!drawing) throw rt::Error("\"" + std::string(lnk) + "\" is no drawing");
  return drawing;
}

// The drawing read for a new plane's frame and markers (never changed by the build): a boss
// weapon's is made once per level, as gliders launch them all through it.
Drawing markerDrawing(GameRoot& g, std::string_view lnk) {
  // With no current level there is nowhere to keep a boss drawing, so it is made afresh like the
  // others.
  auto level = lnk.starts_with("BOSS") ? currentPlayLevel(g) : nullptr;
  if (!level) return drawingOf(lnk);
  // A reference to the map's own slot, so filling it below also stores it. If drawingOf throws,
  // the slot stays empty and the next call tries again.
  Drawing& kept = level->weaponDrawings[std::string(lnk)];
  if (!kept) kept = drawingOf(lnk);
  return kept;
}

// The SHADOW child's box: the sprite's frame in drawing units.
rt::Point frameOf(const rt::DisplayObjectContainer& drawing) {
  auto shadow = drawing.getChildByName("SHADOW");
  if (!shadow) throw rt::Error("the drawing has no SHADOW");
  return {shadow->width(), shadow->height()};
}

// A row too short for the field gives NaN. Comparisons with NaN are false, which is why the speed
// floor passes such a row by and PLANE_PRE_RENDER rejects it through its negated size test.
double numberAt(const rt::List& row, int field) { return row->size() > std::size_t(field) ? (*row)[field].toNumber() : NAN; }

// Scale and stripes belong to the key because both change the pixels: BOSS_A at scale 5 with
// stripes becomes "BOSS_A5true".
std::string bossKey(std::string_view lnk, double scale, bool stripes) {
  return std::string(lnk) + rt::numberToString(scale) + (stripes ? "true" : "false");
}

// Each call wraps the picture in a new Bitmap, so position and alpha are separate while the pixels
// are shared. Drawing into a cached picture would change every plane that shows it.
std::shared_ptr<rt::Bitmap> smoothBitmap(std::shared_ptr<rt::BitmapData> picture) {
  auto bitmap = std::make_shared<rt::Bitmap>(std::move(picture));
  bitmap->setSmoothing(true);
  return bitmap;
}

// The library drawing rendered `width` px wide, its height in proportion.
std::shared_ptr<rt::BitmapData> renderedWide(std::string_view lnk, double width) {
  Drawing drawing = drawingOf(lnk);
  // A drawing without width would divide by zero, so it is rendered at scale 1.
  double natural = drawing->width();
  double scale = natural > 0 ? width / natural : 1;
  return drawnBitmap(*drawing, int(width), int(drawing->height() * scale), scale, scale);
}

// The marker's name doubles as the link id of the gun drawing, so a marker named after no library
// drawing makes the whole build fail.
std::shared_ptr<GunMount> gunMount(const GameRoot& g, const rt::DisplayObject& marker, const rt::Point& at) {
  auto mount = std::make_shared<GunMount>();
  auto instance = drawingOf(marker.name());
  mount->addChild(instance);
  mount->setScaleX(g.STAGE_WH / 1000);
  mount->setScaleY(g.STAGE_WH / 1000);
  mount->setName(marker.name());
  mount->DEFAULT_GUN = flagged(marker, "DEFAULT_GUN");
  mount->FULL_TURRET = flagged(marker, "FULL_TURRET");
  mount->HALF_TURRET = flagged(marker, "HALF_TURRET");
  mount->RANGE = marker.getProperty("RANGE").toNumber();
  if (std::isnan(mount->RANGE)) mount->RANGE = 0;
  mount->setX(at.x);
  mount->setY(at.y);
  mount->setVisible(false);
  return mount;
}

// The marker gives the picture's top left corner, while the mount's origin lies at the picture's
// middle. On a 280 px sprite the rocket is 280 / 28 = 10 px wide; with the marker at x 20 the
// mount goes to 25 and the picture covers 20 to 30.
std::shared_ptr<Bullet> rocketMount(int spriteWidth, const rt::Point& at) {
  auto mount = std::make_shared<Bullet>();
  auto bitmap = smoothBitmap(renderedWide("ROCKET_LNK", spriteWidth / 28.0));
  double bw = bitmap->width(), bh = bitmap->height();
  bitmap->setX(-bw / 2);
  bitmap->setY(-bh / 2);
  mount->addChild(bitmap);
  mount->setX(at.x + bw / 2);
  mount->setY(at.y + bh / 2);
  return mount;
}

// A transparent square of side h with the halo drawing scaled to fill it, centred on the origin.
// The picture is drawn once per drawing and side: every launch of a boss weapon builds a plane.
std::shared_ptr<rt::Bitmap> shieldHalo(GameRoot& g, std::string_view lnk, int h) {
  // The key joins drawing and side, as in "FORCE_FIELD1 120", so planes of equal height share one
  // picture, and haloRenders counts just the real renders.
  std::shared_ptr<rt::BitmapData>& picture = g.haloCache[std::string(lnk) + " " + std::to_string(h)];
  if (!picture) {
    Drawing drawing = drawingOf(lnk);
    double sx = drawing->width() > 0 ? h / drawing->width() : 1, sy = drawing->height() > 0 ? h / drawing->height() : 1;
    picture = drawnBitmap(*drawing, h, h, sx, sy);
    ++flightStats().haloRenders;
  }
  auto halo = smoothBitmap(picture);
  halo->setX(-h / 2.0);
  halo->setY(-h / 2.0);
  halo->setAlpha(0);
  return halo;
}

// The tests are independent, so one child may be damage, rocket and gun at once. LIFE, BAILOUTS, W
// and H must be set beforehand, since this step multiplies, adds to or reads them.
void readMarkers(GameRoot& g, FlyingObject& plane, rt::DisplayObjectContainer& drawing, const rt::Point& frame,
                 bool isPlayer) {
  const double w = plane.W, h = plane.H;
  for (const auto& child : drawing.children()) {
    // From drawing units, measured from the corner, to pixels measured from the sprite's centre.
    // With a frame 400 wide and a sprite of 200 px, a marker at x 100 lands at 100 * 200 / 400 -
    // 100 = -50.
    const rt::Point at(child->x() * w / frame.x - w / 2, child->y() * h / frame.y - h / 2);
    // The loss applies per marker and multiplies up. Two markers take a LIFE of 100 to 25 on a
    // damaged plane; on a heavily damaged one a single marker leaves 100 * 0.1 * 0.5 = 5.
    if (flagged(*child, "DAMAGE") && (g.PLANE_IS_DAMAGED_AT_START || g.PLANE_IS_HEAVILY_DAMAGED_AT_START)) {
      plane.SMOKE.push_back({at, randRange(g.random(), 0, g.SMOKE_DELAY)});
      if (g.PLANE_IS_HEAVILY_DAMAGED_AT_START) {
        plane.SMOKE.push_back({{at.x + 30, at.y + 10}, randRange(g.random(), 0, g.SMOKE_DELAY)});
        plane.LIFE *= 0.1;
      }
      plane.LIFE *= 0.5;
    }
    if (flagged(*child, "ROCKET")) {
      auto mount = rocketMount(plane.W, at);
      plane.ROCKETS.push_back(mount);
      // Index 0 puts rockets beneath the sprite, whereas guns are appended and lie above it.
      plane.addChildAt(mount, 0);
    }
    if (flagged(*child, "GUN")) {
      bool forward = flagged(*child, "DEFAULT_GUN");
      if (isPlayer && forward) g.SET_CROSSHAIR = true;
      // Each gun that does not fire forward adds one to the BAILOUTS of 1 set by CREATE_PLANE, so
      // two turrets make 3.
      if (!forward) plane.BAILOUTS += 1;
      auto mount = gunMount(g, *child, at);
      plane.GUNS.push_back(mount);
      plane.addChild(mount);
    }
  }
}

// Aircraft slower than 275 km/h are raised to it, 25 more when the first build is the player's.
void applySpeedFloor(const rt::List& record, bool isPlayer) {
  const rt::Value type = record->size() > aircraft::TYPE ? (*record)[aircraft::TYPE] : rt::Value();
  const rt::Value lnk = record->size() > aircraft::LNK ? (*record)[aircraft::LNK] : rt::Value();
  if (type == rt::Value("OBJECT") || lnk == rt::Value("BALLOON")) return;
  // The new speed is written into the row's list, where 275 or 300 no longer passes the test. It
  // must happen before writeProperties derives MAXSPEED from the same field.
  if (numberAt(record, aircraft::TOPSPEED) < 275) (*record)[aircraft::TOPSPEED] = isPlayer ? 300 : 275;
}

rt::Value fieldAt(const rt::List& record, int field) {
  return record->size() > std::size_t(field) ? (*record)[field] : rt::Value();
}

void writeProperties(GameRoot& g, FlyingObject& plane, std::string_view lnk, const rt::List& record, bool isPlayer,
                     std::optional<std::string_view> side) {
  const double frameRate = rt::Clock::frameRate();
  const std::string type = fieldAt(record, aircraft::TYPE).toString();
  plane.LNK = std::string(lnk);
  plane.TYPE = type;
  if (!side) plane.ALIGNMENT.reset();
  else if (!side->empty()) plane.ALIGNMENT = std::string(*side);
  else {
    // A row without a side leaves ALIGNMENT unset, rather than holding the text form of an empty
    // value.
    const rt::Value own = fieldAt(record, aircraft::ALIGNMENT);
    plane.ALIGNMENT = own.isNone() ? field::Text() : field::Text(own.toString());
  }
  plane.IS_PLAYER = isPlayer;
  plane.PLANE_I = g.PLANE_I;
  plane.WIDTH = plane.PLANE_BMP->width();
  plane.HEIGHT = plane.PLANE_BMP->height();
  // A TOPSPEED of 500 with PLANE_MAXSPEED 50 gives 10, and 9 for type B.
  plane.MAXSPEED = numberAt(record, aircraft::TOPSPEED) / g.PLANE_MAXSPEED * (type == "B" ? 0.9 : 1);
  // The type factor comes on top of the rating: PLANE_MAXTURNSPEED 200 and a rating of 50 give 200
  // / 100 * 50 * 10 = 1000, cut to 800 for T, 700 for D and 600 for B.
  double turn = g.PLANE_MAXTURNSPEED / 100 * GET_TURNSPEED(g, lnk) * 10;
  plane.MAXTURNSPEED = turn * (type == "T" ? 0.8 : type == "D" ? 0.7 : type == "B" ? 0.6 : 1);
  plane.TURNAMOUNT = 0;
  plane.TURNSTEP = 0;
  plane.TURBO = false;
  plane.TURBOVAR = 0;
  // Counted in frames: three to five seconds, which is 90 to 150 at 30 frames a second.
  plane.TURBOCLOCK = int(randRange(g.random(), 3 * frameRate, 5 * frameRate));
  plane.SLOWER = 0;
  plane.HEADING = 0;
  plane.TARGET.reset();
  plane.STRAIGHT_FLIGHT = false;
  plane.TAKE_NO_ORDERS = g.STORY.value_or("").empty() ? int(2 * frameRate) : 0;
  // LIFE already includes marker damage here, so a plane damaged at the start has a lower
  // STARTING_LIFE. ORGLIFE below comes from the table rating alone, without damage or the
  // threefold life of the two giants.
  plane.STARTING_LIFE = plane.LIFE;
  plane.ORGLIFE = 1.0 / GET_LIFE(g, lnk);
  plane.INVINCIBLE = 0;
  plane.FIREPOWER = numberAt(record, aircraft::FIREPOWER);
  plane.FIREDELAY = numberAt(record, aircraft::FIREDELAY);
  plane.MAY_FIRE_ROCKET = 0;
  plane.DELETE = false;
  plane.SHOTS_FIRED = plane.SHOTS_HIT = plane.PLANES_DOWNED = 0;
  plane.HEALTHBAR.reset();
  plane.HEALTHBAR_CNT = 0;
  plane.HEALTHBARPOINT = rt::Point(0, plane.H * 0.5 + 20);
}

}  // namespace

std::shared_ptr<FlyingObject> CREATE_PLANE(GameRoot& g, std::string_view lnk, double scale, bool isPlayer,
                                           std::optional<std::string_view> side) {
  auto plane = std::make_shared<FlyingObject>();
  SET_QUALITY(g, "BEST");
  try {
    Drawing drawing = markerDrawing(g, lnk);
    const rt::Point frame = frameOf(*drawing);
    const rt::List record = GET_PLANERECORD(g, lnk);
    const std::string recordLnk = fieldAt(record, aircraft::LNK).toString();
    auto cached = g.bossSpriteCache.find(bossKey(recordLnk, scale, g.INVASION_STRIPES));
    auto sprite = cached != g.bossSpriteCache.end() ? cached->second : PLANE_PRE_RENDER(g, lnk, scale, g.INVASION_STRIPES);
    auto holder = std::make_shared<rt::Sprite>();
    auto bitmap = smoothBitmap(sprite);
    holder->addChild(bitmap);
    // Shifting the holder by half the sprite puts the plane's origin at its centre, the point it
    // turns about and from which the mounts are measured.
    holder->setX(-sprite->width() / 2.0);
    holder->setY(-sprite->height() / 2.0);
    plane->addChild(holder);
    plane->PLANE_BMP = holder;
    plane->W = sprite->width();
    plane->H = sprite->height();
    plane->LIFE = GET_LIFE(g, lnk) * (lnk == "ME_321" || lnk == "HE_111Z" ? 3 : 1);
    plane->BAILOUTS = 1;
    readMarkers(g, *plane, *drawing, frame, isPlayer);
    applySpeedFloor(record, isPlayer);
    if (fieldAt(record, aircraft::TYPE) != rt::Value("OBJECT")) {
      // One halo goes to the very bottom, below the rockets already inserted there, and the other
      // on top of the guns, so the plane lies between them.
      plane->addChildAt(shieldHalo(g, "FORCE_FIELD1", plane->H), 0);
      plane->addChild(shieldHalo(g, "FORCE_FIELD2", plane->H));
    }
    writeProperties(g, *plane, lnk, record, isPlayer, side);
  } catch (const std::exception& e) {
    // The error may have come before writeProperties ran, so the fields that keep the object inert
    // are written here again.
    plane->LNK = std::string(lnk);
    plane->TYPE = "OBJECT";
    plane->LIFE = 0;
    GAME_LOG(g, "CREATE_PLANE " + std::string(lnk) + " failed" + (g.TRACE_ERRORS ? std::string(": ") + e.what() : ""));
  }
  SET_QUALITY(g);
  return plane;
}

std::shared_ptr<rt::BitmapData> PLANE_PRE_RENDER(GameRoot& g, std::string_view lnk, double scale, bool stripes) {
  // The loop below hides children, so it works on a drawing of its own and not on the one
  // markerDrawing may keep for the level.
  Drawing drawing = drawingOf(lnk);
  for (const auto& child : drawing->children()) {
    if (flagged(*child, "GUN") || flagged(*child, "DAMAGE") || flagged(*child, "ROCKET")) child->setVisible(false);
    if (flagged(*child, "INVASION_STRIPES")) child->setVisible(stripes);
  }
  const rt::Point frame = frameOf(*drawing);
  const double wingspan = numberAt(GET_PLANERECORD(g, lnk), aircraft::WINGSPAN);
  // A WINGSPAN of 10 at scale 5 gives 200 px; a larger scale makes a smaller sprite.
  const double w = std::floor(wingspan * 100 / scale);
  // Written as negations so that NaN, from a short row or a zero scale with zero span, is refused
  // as well as zero and negative sizes.
  if (!(w > 0) || !(frame.x > 0)) throw rt::Error("no sprite size for \"" + std::string(lnk) + "\"");
  const int h = int(w * frame.y / frame.x);
  // The range only grows, to the widest plane rendered at the in-game scale. Pictures made at
  // other scales leave it alone.
  if (scale == g.PLANE_INGAME_SCALE && w > g.BULLET_HITTEST_RANGE) g.BULLET_HITTEST_RANGE = w;
  auto sprite = drawnBitmap(*drawing, int(w), h, w / frame.x, w / frame.x);
  if (lnk.starts_with("BOSS")) g.bossSpriteCache[bossKey(lnk, scale, stripes)] = sprite;
  return sprite;
}

std::shared_ptr<rt::DisplayObjectContainer> GET_PLANE_SHEET(GameRoot& g, std::string_view lnk) {
  auto sheet = std::dynamic_pointer_cast<rt::Sprite>(drawingOf("PLANE_SHEET_LNK"));
  const rt::List record = GET_PLANERECORD(g, lnk);
  std::string name = str_replace("_", " ", lnk);
  const std::string nickname = fieldAt(record, aircraft::NICKNAME).isNone() ? "" : fieldAt(record, aircraft::NICKNAME).toString();
  if (!nickname.empty()) name += " \"" + nickname + "\"";
  if (auto text = std::dynamic_pointer_cast<rt::TextField>(sheet->getChildByName("NAME"))) text->setText(name);
  // The order here is the order of BAR1 to BAR4 on the sheet.
  const double ratings[] = {double(GET_SPEED(g, lnk)), GET_TURNSPEED(g, lnk), double(GET_FIREPOWER(g, lnk)),
                            double(GET_LIFE(g, lnk))};
  for (int i = 0; i < 4; ++i) {
    auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(sheet->getChildByName("BAR" + std::to_string(i + 1)));
    if (!bar) continue;
    // Capped at 100 so that the bar ends at 49 units: a rating of 80.6 becomes 80, a fill of 39.2
    // and the text "80%".
    const double value = std::min(std::floor(ratings[i]), 100.0);
    if (auto fill = bar->getChildByName("BAR")) fill->setWidth(0.49 * value);
    if (auto text = std::dynamic_pointer_cast<rt::TextField>(bar->getChildByName("PROC")))
      text->setText(rt::numberToString(value) + "%");
  }
  const int w = int(sheet->width()), h = int(sheet->height()) + 1;
  auto flat = drawnBitmap(*sheet, w, h, 1, 1);
  // The children may go only after they have been drawn into the flat picture, which then returns
  // as the sheet's own fill.
  OBJECTMAN_REMOVE_ALL(*sheet);
  sheet->graphics().clear();
  sheet->graphics().beginBitmapFill(flat);
  sheet->graphics().drawRect(0, 0, w, h);
  sheet->graphics().endFill();
  return sheet;
}

}  // namespace skyrend
