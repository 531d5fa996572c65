// The aircraft's info card of the hangar screens, flattened into one picture.
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/campaign/Hangar.h"
#include "game/library/Catalogue.h"
#include "game/sound/Sound.h"
#include "game/tables/Airplanes.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

// Fixes both the picture's height and its distance from the stage bottom, so the card's lower edge
// rests on the stage's lower edge. Whatever the drawing has below 310 is cut off.
constexpr double kCardHeight = 310;
constexpr int kRocketMarks = 10;

const std::pair<const char*, const char*> kAirForces[] = {
    {"NL", "Luchtvaartafdeeling"}, {"FR", "Arm\u00e9e de l'Air"}, {"DE", "Luftwaffe"}, {"EN", "RAF"},
    {"US", "US Army Air Force"}};
const std::pair<const char*, const char*> kRoles[] = {{"D", " - Dive Bomber"}, {"F", " - Fighter"},
                                                      {"B", " - Bomber"},      {"T", " - Transporter"},
                                                      {"P", " - Torpedo Fighter"}, {"V", " - Flying Bomb "}};

// Goes through the table in order and compares by content, since key is a std::string. An unknown
// or empty key gives nullptr, which callers must test before building text from it.
template <std::size_t N>
const char* lookUp(const std::pair<const char*, const char*> (&table)[N], const std::string& key) {
  for (const auto& [code, text] : table)
    if (key == code) return text;
  return nullptr;
}

void setText(rt::DisplayObjectContainer& drawing, const std::string& name, const std::string& text) {
  if (auto field = std::dynamic_pointer_cast<rt::TextField>(drawing.getChildByName(name))) field->setText(text);
}

// A record that is too short gives an empty text instead of reading past its end, so a missing
// column simply finds nothing in the tables.
std::string column(const rt::List& record, int index) {
  return record->size() > std::size_t(index) ? (*record)[index].toString() : "";
}

// Builds a throwaway drawing of the aircraft just to count its direct children that carry a ROCKET
// property. Nested children are not searched, and no drawing means 0 mounts.
int rocketMounts(std::string_view lnk) {
  int mounts = 0;
  if (auto drawing = generateMCByString(lnk))
    for (const auto& child : drawing->children()) mounts += child->props()->count("ROCKET") > 0;
  return mounts;
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> infoCardDrawing(GameRoot& g, std::string_view lnk) {
  const rt::List record = GET_PLANERECORD(g, lnk);
  auto card = generateMCByString("UNLOCKED_INFO_LNK");
  const std::string nickname = column(record, aircraft::NICKNAME);
  setText(*card, "NAME", str_replace("_", " ", lnk) + (nickname.empty() ? "" : " \"" + nickname + "\""));
  // The nation decides whether TYPE is written at all: without a known one the field keeps the
  // drawing's own text, even if the role is known. "EN" with "F" gives "RAF - Fighter"; "EN" with
  // an unknown role gives "RAF".
  if (const char* airForce = lookUp(kAirForces, column(record, aircraft::NATION))) {
    const char* role = lookUp(kRoles, column(record, aircraft::TYPE));
    setText(*card, "TYPE", std::string(airForce) + (role ? role : ""));
  }
  if (auto specs = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(card->getChildByName("SPECS"))) {
    // The order is tied to the fields TEXT1 to TEXT4 of the SPECS drawing, so a rating moved here
    // appears beside another label.
    const int ratings[] = {GET_SPEED(g, lnk), int(std::floor(GET_TURNSPEED(g, lnk))), GET_LIFE(g, lnk),
                           GET_FIREPOWER(g, lnk)};
    for (int i = 0; i < 4; ++i) setText(*specs, "TEXT" + std::to_string(i + 1), std::to_string(ratings[i]));
    const int mounts = rocketMounts(lnk);
    // With 3 mounts the marks ROCKET1 to ROCKET3 show and ROCKET4 to ROCKET10 are hidden; with
    // more than ten mounts the row is simply full.
    for (int i = 0; i < kRocketMarks; ++i)
      if (auto mark = specs->getChildByName("ROCKET" + std::to_string(i + 1))) mark->setVisible(i < mounts);
  }
  // Bosses and pickups belong to no nation and have no flag.
  const std::string flagName = "FLAG_" + column(record, aircraft::NATION);
  // The catalogue is asked first because the flag's drawing is used below without a null test.
  if (library::Catalogue::instance().kindOf(flagName)) {
    auto flag = generateMCByString(flagName);
    flag->setX(60);
    flag->setY(40);
    flag->setWidth(120);
    flag->setHeight(80);
    card->addChild(flag);
  }
  return card;
}

std::shared_ptr<rt::DisplayObjectContainer> UNLOCKED_INFO(GameRoot& g, std::string_view lnk) {
  GELUID(g, "slide_in2.wav", 0, 0, 1);
  auto card = infoCardDrawing(g, lnk);

  // The width is rounded up so that a fractional last column of pixels is not lost. The ground is
  // transparent, and as the card is flattened here, later changes to it would not reach the
  // picture.
  auto picture = std::make_shared<rt::BitmapData>(int(std::ceil(card->width())), int(kCardHeight), true, 0);
  picture->draw(*card, {}, nullptr, rt::BlendMode::Normal, nullptr, true);
  auto placed = std::make_shared<rt::Sprite>();
  placed->setName("UNLOCKED_INFO");
  placed->addChild(std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true));
  placed->setX(10);
  placed->setY(g.STAGEHEIGHT - kCardHeight);
  return placed;
}

}  // namespace skyrend
