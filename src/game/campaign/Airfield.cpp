// The airfield picture: the aircraft turned nose down on its apron, its drop shadow, the ground
// crew's vehicles and crates around it, the tower's shadow and the runway beneath, composed
// once and flattened so that only one picture slides.
#include <cmath>
#include <map>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Hangar.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlaneBuild.h"
#include "game/stage/StageFit.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"

namespace skyrend {

namespace {

// Size factors of a ground object by the parked aircraft, for aircraft that need more room.
struct Factors {
  // The transparent comparator lets factor look up a string_view without building a string.
  std::map<std::string, double, std::less<>> x, y;
};

// The first table, for x, is empty, so these two objects move only along the aircraft's length.
// For a B17 the fuel car's y becomes -0.65 * 0.7 = -0.455 of the height.
const Factors kFuelAndTractor{{},
                              {{"FK51", 1.4},
                               {"DXXI", 1.2},
                               {"JU_52", 0.7},
                               {"HE_111", 0.8},
                               {"FW_190", 1.12},
                               {"HE_100", 1.1},
                               {"V1", 1.4},
                               {"MB_210", 0.7},
                               {"LANCASTER", 0.7},
                               {"B17", 0.7}}};
const Factors kTrucks{{{"FK51", 1.4},
                       {"JU_52", 0.8},
                       {"FW_190", 1.2},
                       {"ME_262", 1.2},
                       {"HE_162", 1.2},
                       {"V1", 1.4},
                       {"HO_IX", 1.4},
                       {"HE_100", 1.2},
                       {"LANCASTER", 0.8},
                       {"B17", 0.8}},
                      {{"HO_IX", 1.4}}};
const Factors kFirstCrate{{{"V1", 1.4}}, {}};
const Factors kNone{};

// A ground object in the aircraft's own frame (w and h its size), its drawing shifted by
// `shift` of its own height.
struct GroundObject {
  const char* lnk;
  double turn, x, y, shift;
  // A reference, so the table must outlive the object; the tables above are constants defined
  // before the array that refers to them.
  const Factors& factors;
};

// The fuel car and the tractor share one point and one factor table, so they move together; their
// shifts of 0.49 and -0.5 push the two drawings to opposite sides of that point.
const GroundObject kGroundObjects[] = {
    {"FUEL_CAR", 32, -0.3, -0.65, 0.49, kFuelAndTractor}, {"TRACTOR", 43, -0.3, -0.65, -0.5, kFuelAndTractor},
    {"TRUCK", -60, 0.425, 0.5, 0, kTrucks},              {"TRUCK", -50, 0.675, 0.2, 0, kTrucks},
    {"CRATE", 160, -0.425, -0.075, 0, kFirstCrate},      {"CRATE", 175, -0.275, 0.075, 0, kNone},
    {"CRATE", 190, 0.25, -0.3, 0, kNone},
};

constexpr double kParkedTurn = 180;
// The runway's pattern repeats every 225 px.
constexpr double kRunwayTile = 225;

double factor(const std::map<std::string, double, std::less<>>& table, std::string_view lnk) {
  auto at = table.find(lnk);
  // An aircraft missing from a table keeps the standard distance.
  return at == table.end() ? 1 : at->second;
}

std::shared_ptr<rt::DisplayObject> stretched(std::string_view drawing, double x, double y, double w, double h) {
  auto picture = generateMCByString(drawing);
  picture->setWidth(w);
  picture->setHeight(h);
  picture->setX(x);
  picture->setY(y);
  return picture;
}

void addDropShadow(FlyingObject& plane, std::string_view lnk) {
  // The shadow is 5% wider and 15% longer than the aircraft and centred in its holder. With H =
  // 100 it is 115 long and the holder sits 9.2 towards the nose.
  const double w = 1.05 * plane.W, h = 1.15 * plane.H;
  auto holder = std::make_shared<rt::Sprite>();
  holder->addChild(stretched("DROPSHADOW_" + std::string(lnk), -w / 2, -h / 2, w, h));
  // The nose points up in the aircraft's own frame.
  holder->setY(-0.08 * h);
  holder->setAlpha(0.15);
  // Inserted at the picture's own index, the shadow lies directly beneath it; without a picture it
  // goes to the bottom.
  plane.addChildAt(holder, plane.PLANE_BMP ? plane.getChildIndex(plane.PLANE_BMP.get()) : 0);
}

void addGroundObjects(GameRoot& g, rt::Sprite& canvas, const FlyingObject& plane, std::string_view lnk) {
  const double w = plane.W, h = plane.H, turn = kParkedTurn * M_PI / 180;
  for (const GroundObject& kind : kGroundObjects) {
    auto object = CREATE_PLANE(g, kind.lnk, g.PLANE_UNLOCK_SCALE);
    // Moves the drawing inside its object before the object is turned, so the shift follows the
    // object's own direction.
    if (kind.shift != 0 && object->PLANE_BMP) object->PLANE_BMP->setY(object->PLANE_BMP->y() + kind.shift * object->H);
    const double ox = kind.x * w * factor(kind.factors.x, lnk), oy = kind.y * h * factor(kind.factors.y, lnk);
    // Turns the offset from the aircraft's frame into the canvas. At 180 degrees both signs flip:
    // the fuel car at (-0.3 w, -0.65 h) ends up right of the aircraft and below it.
    object->setX(plane.x() + ox * std::cos(turn) - oy * std::sin(turn));
    object->setY(plane.y() + ox * std::sin(turn) + oy * std::cos(turn));
    object->setRotation(kParkedTurn + kind.turn);
    // Each object goes to the bottom, so later entries of the table lie under earlier ones and all
    // of them lie under the aircraft.
    canvas.addChildAt(object, 0);
  }
}

std::shared_ptr<rt::BitmapData> tile(std::string_view name) { return generateBMPByString(name); }

void fillTiled(rt::Graphics& graphics, std::string_view picture, const rt::Matrix& placement, double x, double y,
               double w, double h, bool smooth = true) {
  // The matrix sets where the repeating pattern starts, the rectangle only what part of it shows;
  // a strip away from the origin needs its own shift to start at the pattern's edge.
  graphics.beginBitmapFill(tile(picture), placement, true, smooth);
  graphics.drawRect(x, y, w, h);
  graphics.endFill();
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> GET_PARKING(GameRoot& g, double x, double offset) {
  const double a = 0.5 * g.STAGEWIDTH, b = 0.65 * g.STAGEHEIGHT;
  auto apron = std::make_shared<rt::Sprite>();
  apron->setName("PARKING");
  apron->setX(x - a / 2);
  // Starts at the upper edge of the runway's 14 px border stripe, so the apron covers the stripe
  // there and joins the runway.
  apron->setY(0.25 * g.STAGEHEIGHT - 7);
  rt::Graphics& graphics = apron->graphics();
  // Cancels the apron's own position, so the pattern starts at x = offset and y = 0 of the parent
  // rather than at the apron's corner.
  fillTiled(graphics, "concrete2.jpg", rt::Matrix(1, 0, 0, 1, offset - apron->x(), -apron->y()), 0, 0, a, b);
  // Stripes are centred on the bottom, left and right edges; the top edge, towards the runway,
  // gets none.
  fillTiled(graphics, "concrete_stripe.png", {}, -6, b - 7, a + 12, 14);
  fillTiled(graphics, "concrete_stripe2.png", {}, -7, 0, 14, b);
  fillTiled(graphics, "concrete_stripe2.png", rt::Matrix(1, 0, 0, 1, a - 7, 0), a - 7, 0, 14, b);
  fillTiled(graphics, "leafes.png", {}, -20, -20, a + 40, b + 40);
  return apron;
}

std::shared_ptr<rt::DisplayObjectContainer> UNLOCKED_RUNWAY(GameRoot& g, double width) {
  const double h = g.STAGEHEIGHT, quarter = 0.25 * h;
  auto strip = std::make_shared<rt::Sprite>();
  strip->setName("RUNWAY");
  rt::Graphics& graphics = strip->graphics();
  fillTiled(graphics, "grass.png", {}, 0, 0, width, h);
  fillTiled(graphics, "concrete.jpg", {}, 0, 0, width, quarter);
  fillTiled(graphics, "concrete_stripe.png", rt::Matrix(1, 0, 0, 1, 0, quarter - 7), 0, quarter - 7, width, 14, false);
  fillTiled(graphics, "leafes.png", {}, 0, 0, width, h);
  // Only the scrolling strip carries its own effect layer; GET_AIRFIELD lays one over the apron as
  // well. The exact comparison holds because ADD_SCROLLING_RUNWAY passes the same product.
  if (width == 2 * g.STAGEWIDTH) strip->addChild(stretched("RUNWAY_FX", 0, 0, width, h));
  return strip;
}

std::shared_ptr<rt::DisplayObjectContainer> GET_AIRFIELD(GameRoot& g, std::string_view lnk) {
  SET_QUALITY(g, "BEST");
  const double stageW = g.STAGEWIDTH, stageH = g.STAGEHEIGHT;
  rt::Sprite canvas;
  auto frame = std::make_shared<rt::Sprite>();
  // Fully transparent, it makes the measured bounds cover at least the whole stage.
  frame->graphics().beginFill(0, 0);
  frame->graphics().drawRect(0, 0, stageW, stageH);
  frame->graphics().endFill();
  canvas.addChild(frame);

  auto plane = CREATE_PLANE(g, lnk, g.PLANE_UNLOCK_SCALE);
  plane->setX(0.6 * stageW);
  plane->setY(stageH / 2);
  plane->setRotation(kParkedTurn);
  addDropShadow(*plane, lnk);
  canvas.addChild(plane);
  addGroundObjects(g, canvas, *plane, lnk);

  // This first apron serves only to measure the bounds; the final one needs their left edge for
  // its pattern.
  auto apron = GET_PARKING(g, plane->x());
  canvas.addChild(apron);
  canvas.addChild(plane);
  // Measured before the tower's shadow is added, so the shadow does not widen the picture.
  const rt::Rectangle bounds = canvas.getBounds(&canvas);
  canvas.removeChild(apron.get());
  canvas.addChildAt(GET_PARKING(g, plane->x(), bounds.x), 0);

  const double towerH = 1.2 * stageH;
  auto tower = stretched("TOWERSHADOW", 0.09 * stageW, 0, towerH * 150 / 390, towerH);
  tower->setAlpha(0.13);
  canvas.addChild(tower);
  // Index 1 is just above the apron and below the vehicles. Once the runway is put at 0, the order
  // from the bottom is runway, apron, effect, ground objects, aircraft, tower shadow.
  canvas.addChildAt(stretched("RUNWAY_FX", bounds.x, 0, bounds.width, stageH), 1);
  auto runway = UNLOCKED_RUNWAY(g, bounds.width);
  runway->setX(bounds.x);
  canvas.addChildAt(runway, 0);

  // The width is rounded up so that a fraction of a pixel is not cut off; anything above or below
  // the stage is.
  auto picture = std::make_shared<rt::BitmapData>(int(std::ceil(bounds.width)), int(stageH), true, 0);
  // Moves the left edge of the bounds to pixel column 0: with bounds.x = -30, canvas x = -30 lands
  // on 0.
  picture->draw(canvas, rt::Matrix(1, 0, 0, 1, -bounds.x, 0), nullptr, rt::BlendMode::Normal, nullptr, true);
  auto airfield = std::make_shared<rt::Sprite>();
  airfield->setName("AIRFIELD");
  airfield->addChild(std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true));
  SET_QUALITY(g, "HIGH");
  return airfield;
}

void ADD_SCROLLING_RUNWAY(GameRoot& g) {
  auto strip = UNLOCKED_RUNWAY(g, 2 * g.STAGEWIDTH);
  // On a stage 800 wide, 800 mod 225 is 125, so the strip starts at -350; the first scroll step
  // wraps it into -225..0.
  strip->setX(-std::fmod(g.STAGEWIDTH, kRunwayTile) - kRunwayTile);
  GameRoot* game = &g;
  // The handler is attached to the strip itself, so holding it strongly there could keep the strip
  // alive for good.
  std::weak_ptr<rt::DisplayObjectContainer> weak = strip;
  OBJECTMAN_ADDLISTENER(*strip, rt::Event::ENTER_FRAME, rt::Handler([game, weak](rt::Event&) {
                          if (auto s = weak.lock()) UNLOCKED_RUNWAY_SCROLL(*game, *s);
                        }));
  g.RUNWAY = strip;
  g.CONTAINER->addChildAt(strip, 0);
}

void UNLOCKED_RUNWAY_SCROLL(GameRoot& g, rt::DisplayObjectContainer& strip) {
  // Without an unlocked plane the last speed stays in force and the runway keeps rolling.
  if (g.UNLOCKED_PLANE) {
    const double speed = g.UNLOCKED_PLANE->getProperty("SLIDEIN_SPEED").toNumber();
    // An infinite speed would keep the wrapping loops from ending, and NaN would spoil the
    // position for good.
    g.UNLOCKED_RUNWAY_SCROLL_SPEED = std::isfinite(speed) ? speed : 0;
  }
  // A slide's first steps are longer than a tile: wrap by whole tiles so that the strip always
  // covers the stage.
  double x = strip.x() - g.UNLOCKED_RUNWAY_SCROLL_SPEED;
  while (x < -kRunwayTile) x += kRunwayTile;
  while (x > 0) x -= kRunwayTile;
  strip.setX(x);
}

}  // namespace skyrend
