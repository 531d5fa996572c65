/*
 * Composes the menu photographs of an aircraft in layers: grass first, then the drop shadow, the
 * grey aircraft and the labels or frame, since later children cover earlier ones. The aircraft is
 * a real object from CREATE_PLANE, built at the scale that gives the wanted width and then drawn
 * into a picture. A card and a small photo share these steps and end in drawnPicture, which
 * flattens the display tree. A missing library drawing throws out of these functions, whereas a
 * failed CREATE_PLANE still gives an object to draw.
 */
#include "game/flight/PlanePictures.h"

#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/LevelBuild.h"
#include "game/flight/PlaneBuild.h"
#include "game/tables/Airplanes.h"
#include "game/ui/ColorFilters.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "rt/value/Error.h"

namespace skyrend {

namespace {

rt::Value column(const rt::List& record, int index) {
  return record->size() > std::size_t(index) ? (*record)[index] : rt::Value();
}

std::shared_ptr<rt::DisplayObjectContainer> drawing(std::string_view lnk) {
  auto clip = generateMCByString(lnk);
  if (!clip) throw rt::Error("\"" + std::string(lnk) + "\" is no drawing");
  return clip;
}

// A child that is missing or is no text field is passed over, so the drawing keeps whatever it
// shows.
void setText(rt::DisplayObjectContainer& parent, const char* name, const std::string& text) {
  if (auto t = std::dynamic_pointer_cast<rt::TextField>(parent.getChildByName(name))) t->setText(text);
}

// Grass tiled over the whole picture, the tiles scaled by the factor (mirrored when negative).
void grass(rt::Sprite& picture, double factor, double w, double h) {
  rt::Matrix m;
  m.a = factor;
  m.d = factor;
  picture.graphics().beginBitmapFill(generateBMPByString("grass_bg.gif"), m, true, true);
  picture.graphics().drawRect(0, 0, w, h);
  picture.graphics().endFill();
}

// The aircraft built `width` px wide, drawn grey into a picture of the object's size.
std::shared_ptr<rt::Bitmap> greyAircraft(GameRoot& g, std::string_view lnk, double width) {
  const double wingspan = column(GET_PLANERECORD(g, lnk), aircraft::WINGSPAN).toNumber();
  // Solves CREATE_PLANE's width formula for the scale: a wingspan of 14 m at 280 px needs 14 / 280
  // * 100 = 5, and 14 * 100 / 5 is 280 again.
  auto plane = CREATE_PLANE(g, lnk, wingspan / width * 100, false);
  const int w = int(std::ceil(plane->width())), h = int(std::ceil(plane->height()));
  // A failed build can return an object without any size, so each side is kept to at least one
  // pixel.
  auto picture = std::make_shared<rt::BitmapData>(std::max(w, 1), std::max(h, 1), true, 0);
  rt::Matrix m;
  // The plane's origin is its centre; without this shift only its lower right quarter would fall
  // inside the picture.
  m.tx = w / 2.0;
  m.ty = h / 2.0;
  picture->draw(*plane, m, nullptr, rt::BlendMode::Normal, nullptr, true);
  auto bitmap = std::make_shared<rt::Bitmap>(BMP_BLACKANDWHITE(*picture, true));
  bitmap->setSmoothing(true);
  return bitmap;
}

// The drop shadow 1.05 x the aircraft's width and 1.15 x its height, centred in a holder placed
// with its centre at (x, centreY - 0.08 x its height), faint.
void addShadow(rt::Sprite& picture, std::string_view lnk, const rt::Bitmap& aircraft, double x, double centreY) {
  // The aircraft must have a shadow drawing under its own link id, or the whole picture fails with
  // an error.
  auto shadow = drawing("DROPSHADOW_" + std::string(lnk));
  shadow->setWidth(aircraft.width() * 1.05);
  shadow->setHeight(aircraft.height() * 1.15);
  shadow->setX(-shadow->width() / 2);
  shadow->setY(-shadow->height() / 2);
  auto holder = std::make_shared<rt::Sprite>();
  holder->addChild(shadow);
  holder->setX(x);
  // The offset uses the shadow's height: for an aircraft 200 px high the shadow is 230, so with
  // centreY 170 its centre goes to 170 - 18.4 = 151.6.
  holder->setY(centreY - 0.08 * holder->height());
  holder->setAlpha(0.15);
  picture.addChild(holder);
}

std::string nationName(const std::string& nation) {
  if (nation == "NL") return "Dutch Luchtvaartafdeeling";
  if (nation == "FR") return "French Armée de l'Air";
  if (nation == "DE") return "German Luftwaffe";
  if (nation == "EN") return "British RAF";
  if (nation == "US") return "US Army Air Force";
  return "";
}

// An unlisted type gives an empty text, which planePicCard takes as a sign to leave the header's
// field untouched.
std::string roleName(const std::string& type) {
  if (type == "D") return "DIVEBOMBER";
  if (type == "F") return "FIGHTER";
  if (type == "B") return "BOMBER";
  if (type == "T") return "TRANSPORTER";
  if (type == "P") return "TORPEDO FIGHTER";
  if (type == "V") return "FLYING BOMB";
  return "";
}

// Counts on a fresh drawing by the mere presence of the flag, the same test that gives a built
// plane its rocket mounts.
int rocketMarkers(std::string_view lnk) {
  auto clip = drawing(lnk);
  int n = 0;
  for (const auto& child : clip->children()) n += child->props()->count("ROCKET") > 0;
  return n;
}

std::shared_ptr<rt::BitmapData> drawnPicture(rt::DisplayObject& picture, int w, int h, bool transparent) {
  auto bitmap = std::make_shared<rt::BitmapData>(w, h, transparent, transparent ? 0 : 0xFFFFFFFF);
  bitmap->draw(picture, {}, nullptr, rt::BlendMode::Normal, nullptr, true);
  return bitmap;
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> planePicCard(GameRoot& g, std::string_view lnk) {
  const rt::Value next = GET_NEXT_LEVEL(g);
  // Must come before greyAircraft, because CREATE_PLANE reads INVASION_STRIPES when it picks the
  // sprite. If the next step is no mission name, the stripes stay as they were.
  if (next.isString()) SET_INVASIONSTRIPES(g, g.missionTable(next.asString()));
  const rt::List record = GET_PLANERECORD(g, lnk);
  const double wingspan = column(record, aircraft::WINGSPAN).toNumber();
  auto card = std::make_shared<rt::Sprite>();
  // Larger aircraft stand on smaller grass, as if seen from further up: a wingspan of 8.5 gives
  // factor 1.5, 17 gives 1 and 25.5 gives 0.5.
  grass(*card, 2 - wingspan / 17, 300, 400);
  auto aircraft = greyAircraft(g, lnk, 280);
  addShadow(*card, lnk, *aircraft, 150, 170);
  aircraft->setX(10);
  // Puts the aircraft's centre at y 170 whatever its height, the same centre that was handed to
  // addShadow: at 200 px high the top is at 70.
  aircraft->setY((400 - aircraft->height()) / 2 - 30);
  card->addChild(aircraft);

  auto header = drawing("PLANEPIC_HEADER");
  header->setX(10);
  header->setY(10);
  std::string name = str_replace("_", " ", lnk);
  const rt::Value nickname = column(record, aircraft::NICKNAME);
  if (nickname.truthy()) name += " \"" + nickname.toString() + "\"";
  setText(*header, "TEXT1", name);
  if (auto nation = nationName(column(record, aircraft::NATION).toString()); !nation.empty()) setText(*header, "TEXT2", nation);
  if (auto role = roleName(column(record, aircraft::TYPE).toString()); !role.empty()) setText(*header, "TEXT3", role);
  card->addChild(header);

  auto span = drawing("PLANEPIC_WINGSPAN");
  span->setX(10);
  // The label's height is drawn anew on each call, between 180 and 220, so two cards of one
  // aircraft can differ.
  span->setY(220 - randRange(g.random(), 0, 40));
  setText(*span, "TEXT1", column(record, aircraft::WINGSPAN).toString() + " meters");
  card->addChild(span);

  auto info = drawing("PLANEPIC_INFO");
  info->setX(10);
  info->setY(277);
  // Rounded down but not capped, unlike the bars of the editor's data sheet.
  auto rating = [](double value) { return rt::numberToString(std::floor(value)); };
  setText(*info, "TEXT1", "Speed : " + rating(GET_SPEED(g, lnk)) + "%\nAgility : " + rating(GET_TURNSPEED(g, lnk)) +
                              "%\nStrength : " + rating(GET_LIFE(g, lnk)) + "%\nFirepower : " +
                              rating(GET_FIREPOWER(g, lnk)) + "%\n");
  setText(*info, "TEXT2", column(record, aircraft::TOPSPEED).toString() + " km p/h");
  const int rockets = rocketMarkers(lnk);
  if (auto icon = info->getChildByName("ROCKET")) icon->setVisible(rockets > 0);
  setText(*info, "ROCKET_TEXT", rockets > 0 ? "x " + std::to_string(rockets) : "");
  card->addChild(info);
  return card;
}

std::shared_ptr<rt::BitmapData> CREATE_PLANEPIC(GameRoot& g, std::string_view lnk) {
  // The temporary card lives until the whole return expression is done, so the reference stays
  // valid while it is drawn.
  return drawnPicture(*planePicCard(g, lnk), 300, 400, true);
}

std::shared_ptr<rt::BitmapData> CREATE_SMALL_PLANEPIC(GameRoot& g, std::string_view lnk) {
  const double wingspan = column(GET_PLANERECORD(g, lnk), aircraft::WINGSPAN).toNumber();
  rt::Sprite photo;
  grass(photo, 1.7 - wingspan / 17, 200, 150);
  auto aircraft = greyAircraft(g, lnk, 180);
  addShadow(photo, lnk, *aircraft, 100, 75);
  aircraft->setX(10);
  // An aircraft 90 px high is centred with its top at 30. One above 150 starts at 10 instead, and
  // what reaches past the lower edge is cut off.
  aircraft->setY(aircraft->height() > 150 ? 10 : (150 - aircraft->height()) / 2);
  photo.addChild(aircraft);
  // Added last so that it covers the edges of grass and aircraft.
  auto frame = drawing("PHOTO_FRAME");
  frame->setWidth(200);
  frame->setHeight(150);
  photo.addChild(frame);
  return drawnPicture(photo, 200, 150, false);
}

}  // namespace skyrend
