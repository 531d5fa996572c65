// The editor's scenery list (the unlocked locations, the four times of day and the four
// weathers, each with a swatch) and a scenery choice, which goes into the slot's header at once.
#include <memory>
#include <span>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Editor.h"
#include "game/flight/BackgroundLayers.h"
#include "game/flight/LevelBuild.h"
#include "game/sound/Sound.h"
#include "game/tables/Missions.h"
#include "game/util/Geometry.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

constexpr double kGap = 10;
constexpr double kSwatchWidth = 199, kSwatchHeight = 50;
constexpr std::uint32_t kSwatchBack = 0x6CA9CF;

struct Choice {
  const char* label;
  const char* value;
};

// Each value serves three ways: as the unlock id, as the name of the swatch's picture and as the
// text written into the header.
const Choice kLocations[] = {
    {"The Netherlands", "THE_NETHERLANDS"},
    {"The Ardennes", "THE_ARDENNES"},
    {"Dunkirk", "DUNKIRK"},
    {"English Channel", "ENGLISH_CHANNEL"},
    {"English coast", "ENGLISH_COAST"},
    {"Normandy", "NORMANDY"},
    {"France", "FRANCE"},
    {"The Ardennes (winter)", "THE_ARDENNES_WINTER"},
    {"Germany", "GERMANY"},
};
const Choice kTimes[] = {{"dawn", "DAWN"}, {"midday", "MIDDAY"}, {"dusk", "DUSK"}, {"night", "NIGHT"}};
// Weather values have to begin with "clouds", the prefix by which EDITOR_SCENERY_ADDBUTTON lets
// them past the unlock test.
const Choice kWeathers[] = {
    {"partly cloudy", "clouds1.png"}, {"cloudy", "clouds2.png"}, {"storm", "clouds3.png"}, {"fog", "clouds4.png"}};

// The span only views a choice array, so the arrays must live as long as the groups. The field is
// the header index that the group's entries write to.
struct Group {
  const char* heading;
  std::span<const Choice> choices;
  int field;
};

const Group kGroups[] = {
    {"SIGN_LOCATION_LNK", kLocations, mission::LOCATION},
    {"SIGN_TIME_LNK", kTimes, mission::TIME_OF_DAY},
    {"SIGN_WEATHER_LNK", kWeathers, mission::WEATHER},
};

bool isTimeOfDay(std::string_view value) {
  for (const Choice& time : kTimes)
    if (value == time.value) return true;
  return false;
}

std::shared_ptr<rt::BitmapData> swatchPicture(GameRoot& g, std::string_view value) {
  // A time of day names no picture of its own, so it is shown as one fixed landscape in that
  // light; locations and weathers are shown at midday.
  if (isTimeOfDay(value)) return GET_TIME_BMP(tintedPicture(g, "THE_NETHERLANDS", "MIDDAY", 1), value);
  return tintedPicture(g, value, "MIDDAY", 1);
}

void addItem(rt::DisplayObjectContainer& list, const std::shared_ptr<rt::DisplayObjectContainer>& item, double& y) {
  item->setX((editor::kListWidth - item->width()) / 2);
  item->setY(y);
  list.addChild(item);
  y += item->height() + kGap;
}

// The slot's header, made whole first: a stored slot may lack it or some of its fields.
rt::List slotHeader(GameRoot& g) {
  const std::string level = g.CURRENT_LEVEL.value_or("");
  rt::List table = g.missionTable(level);
  if (!table) {
    table = rt::makeList();
    g.setMissionTable(level, table);
  }
  // Emptiness is tested first, as row 0 is read next. A new header goes in front, so rows already
  // there move down by one and none is overwritten.
  if (table->empty() || !(*table)[0].isList()) table->insert(table->begin(), rt::Value(defaultMissionHeader()));
  rt::List header = (*table)[0].asList();
  // Only the tail is filled in: if the default had 4 fields, a header of 2 would keep its own and
  // take the default's fields 2 and 3.
  const rt::List fallback = defaultMissionHeader();
  while (header->size() < fallback->size()) header->push_back((*fallback)[header->size()]);
  return header;
}

// The layer parameter refers to the GameRoot field itself, so the new layer takes the old one's
// place there as well as on the stage.
void redrawLayer(GameRoot& g, field::Layer& layer, const std::string& id, const std::string& timeOfDay, int depth) {
  if (layer) OBJECTMAN_REMOVE(layer);
  layer = CREATE_BACKGROUND(g, id, timeOfDay);
  g.STAGE->addChildAt(layer, depth);
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> EDITOR_SCENERY_ADDBUTTON(GameRoot& g, std::string_view label,
                                                                    std::string_view value, int field) {
  const std::string id(value);
  // Times of day and weathers need no unlocking. A location needs its id in UNLOCKED_ITEMS, and
  // without that list every location is locked.
  if (!isTimeOfDay(id) && !id.starts_with("clouds") && !(g.UNLOCKED_ITEMS && in_array(rt::Value(id), g.UNLOCKED_ITEMS))) {
    g.ALL_UNLOCKED = false;
    return nullptr;
  }
  auto entry = std::make_shared<rt::Sprite>();
  auto name = generateMCByString("SIGN_LOCATION_NAME_LNK");
  if (auto text = std::dynamic_pointer_cast<rt::TextField>(name->getChildByName("TXT"))) text->setText(std::string(label));
  entry->addChild(name);
  auto box = std::make_shared<rt::Sprite>();
  box->graphics().beginFill(kSwatchBack);
  box->graphics().drawRect(0, 0, kSwatchWidth, kSwatchHeight);
  box->graphics().endFill();
  auto swatch = std::make_shared<rt::Shape>();
  swatch->graphics().beginBitmapFill(swatchPicture(g, id));
  swatch->graphics().drawRect(0, 0, kSwatchWidth, kSwatchHeight);
  swatch->graphics().endFill();
  box->addChild(swatch);
  box->setX(10);
  box->setY(20);
  entry->addChild(box);
  entry->setButtonMode(true);
  // With its children deaf to the mouse, a press anywhere on the entry targets the entry itself.
  entry->setMouseChildren(false);
  entry->setName(id);
  GameRoot* game = &g;
  // The handler holds a copy of the id, since the text behind the view passed in may be gone by
  // the time of the press.
  OBJECTMAN_ADDLISTENER(*entry, rt::MouseEvent::MOUSE_DOWN,
                        rt::Handler([game, id, field](rt::Event&) { NEW_SCENERY(*game, id, field); }));
  return entry;
}

std::shared_ptr<rt::DisplayObjectContainer> EDITOR_SCENERYLIST(GameRoot& g) {
  auto list = std::make_shared<rt::Sprite>();
  double y = 0;
  for (const Group& group : kGroups) {
    auto heading = GET_SCALED_BITMAP(g, group.heading, {.numerator = editor::kListWidth, .denominator = 1, .reference = 1});
    heading->setName(group.heading);
    addItem(*list, heading, y);
    for (const Choice& choice : group.choices)
      if (auto entry = EDITOR_SCENERY_ADDBUTTON(g, choice.label, choice.value, group.field)) addItem(*list, entry, y);
  }
  // The list is measured before the invisible rectangle is drawn, which then makes the gaps
  // between entries part of its area.
  const double w = list->width(), h = list->height();
  list->graphics().beginFill(0x000000, 0);
  list->graphics().drawRect(0, 0, w, h);
  list->graphics().endFill();
  return list;
}

void NEW_SCENERY(GameRoot& g, std::string_view value, int field) {
  if (g.DRAG_TIME >= editor::kEntryMoves || !g.STAGE || field < 0 || field > mission::TIME_OF_DAY) return;
  GELUID(g, "button_action.wav", 0, 0, 1);
  const std::string level = g.CURRENT_LEVEL.value_or("");
  (*slotHeader(g))[std::size_t(field)] = std::string(value);
  // Read before SET_INVASIONSTRIPES works it out again from the changed header; the comparison
  // below tells whether the whole level has to be rebuilt.
  const bool striped = g.INVASION_STRIPES;
  SET_INVASIONSTRIPES(g, g.missionTable(level));
  if (g.INVASION_STRIPES != striped) {
    // The stage is written back first: DESTROY_ALL clears it and CREATE_LEVEL builds from the
    // slot, so aircraft placed or moved since the last write would otherwise be lost.
    EDITOR_GENERATE_LEVEL(g);
    DESTROY_ALL(g);
    CREATE_LEVEL(g, level);
    return;
  }
  // The layers follow the header as the level build reads it, unknown names replaced.
  const rt::Value header = (*checkedMissionTable(g, level, rt::makeList({slotHeader(g)})))[0];
  const std::string timeOfDay = header.at(mission::TIME_OF_DAY).toString();
  // Both layers are redrawn whichever field changed, as the time of day enters into both. The
  // background goes first, because depth 1 for the clouds needs a child at depth 0.
  redrawLayer(g, g.BACKGROUND, header.at(mission::LOCATION).toString(), timeOfDay, 0);
  redrawLayer(g, g.CLOUDS, header.at(mission::WEATHER).toString(), timeOfDay, 1);
  if (g.MENU2) EDITOR_SLIDEOUT(g, *g.MENU2);
}

}  // namespace skyrend
