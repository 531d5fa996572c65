/*
 * Turns a mission's table into the briefing page and its texts. composeBriefingPage is the main
 * path: it fetches the table, lets briefingRows reduce it to coloured map dots, and draws dots,
 * lines and buttons from that one list, whose index ties a button to its line. Row 0 of a table is
 * the header and the aircraft rows start at 1. Besides the returned page, results are left in
 * GameRoot, where the desk picks them up.
 */
#include "game/campaign/BriefingPage.h"

#include <cmath>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Flipbook.h"
#include "game/flight/LevelGoals.h"
#include "game/flight/PlanePictures.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Missions.h"
#include "game/util/Geometry.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

// The map: 185 px square from (-2, -2) of its origin, at y 63, its right edge 18 px inside the page's.
constexpr double kMapX = 300 - 18 - 183, kMapY = 63, kMapSize = 185, kMapScale = 56;

// A null row or an index past its end gives a shared empty value, so short rows and the null from
// rowAt need no checks in the callers.
const rt::Value& cell(const rt::List& row, std::size_t i) {
  static const rt::Value none;
  return row && i < row->size() ? (*row)[i] : none;
}

rt::List rowAt(const rt::List& table, std::size_t i) {
  const rt::Value& row = cell(table, i);
  return row.isList() ? row.asList() : nullptr;
}

rt::List missionTable(GameRoot& g, const std::string& levelId) {
  const rt::Value stored = g.get("LEVEL" + levelId);
  // A mission without a stored table gets one with just a default header, so its page is still
  // composed, only without aircraft.
  return stored.isList() ? stored.asList() : rt::makeList({rt::Value(defaultMissionHeader())});
}

void setText(rt::DisplayObjectContainer& drawing, const char* name, const std::string& text) {
  if (auto f = std::dynamic_pointer_cast<rt::TextField>(drawing.getChildByName(name))) f->setText(text);
}

}  // namespace

std::string playerAircraft(const rt::List& table) {
  std::string lnk;
  for (std::size_t i = 1; table && i < table->size(); ++i) {
    rt::List row = rowAt(table, i);
    if (cell(row, mission::CONTROLLER).toString() == "PLAYER") lnk = cell(row, mission::LNK).toString();
  }
  return lnk;
}

std::shared_ptr<rt::BitmapData> playerCard(GameRoot& g, const std::string& levelId) {
  const std::string lnk = playerAircraft(missionTable(g, levelId));
  return lnk.empty() ? std::make_shared<rt::BitmapData>(300, 400, false, 0xFFFFFFFF) : CREATE_PLANEPIC(g, lnk);
}

std::vector<BriefingRow> briefingRows(const GameState& g, const rt::List& table) {
  std::vector<BriefingRow> rows;
  if (!table) return rows;
  const rt::Value playerSide = cell(GET_PLANERECORD(g, playerAircraft(table)), aircraft::ALIGNMENT);
  double lowX = GET_LOWEST_VAR_FROM_ARRAY(table, mission::X), lowY = GET_LOWEST_VAR_FROM_ARRAY(table, mission::Y);
  // Only negative coordinates shift the map. With a lowest x of -560, dx is 560: that aircraft
  // lands at 0 and one at x 2240 at (2240 + 560) / 56 = 50.
  const double dx = lowX < 0 ? -lowX : 0, dy = lowY < 0 ? -lowY : 0;
  for (std::size_t i = 1; i < table->size(); ++i) {
    rt::List row = rowAt(table, i);
    const std::string lnk = cell(row, mission::LNK).toString();
    rt::List record = GET_PLANERECORD(g, lnk);
    // Rows dropped here make the index in the result differ from the row number in the table.
    if (!record || record->empty() || cell(record, aircraft::TYPE).toString() == "OBJECT") continue;
    BriefingRow r;
    r.lnk = lnk;
    // The player is tested first, since the player's own row would pass the friend test too. A row
    // that passes neither keeps the defaults, frame 3 and red.
    if (cell(row, mission::CONTROLLER).toString() == "PLAYER") {
      r.frame = 1;
      r.colour = 0x0000FF;
    } else if (cell(record, aircraft::ALIGNMENT) == playerSide) {
      r.frame = 2;
      r.colour = 0x009900;
    }
    r.dot = {(cell(row, mission::X).toNumber() + dx) / kMapScale, (cell(row, mission::Y).toNumber() + dy) / kMapScale};
    rows.push_back(r);
  }
  return rows;
}

// Buttons fill rows of four upwards from the bottom: n = 5 gives row 1, column 1, so (76, 367).
// From 36 on only the left column is used, since the map's box, from y 61 to 246, takes up the
// middle: 36 stands at (1, 231) and 37 at (1, 214).
rt::Point planeButtonPosition(int n) {
  const int row = n < 36 ? n / 4 : 9 + (n - 36);
  const int column = n < 36 ? n % 4 : 0;
  return {1.0 + 75 * column, 384.0 - 17 * row};
}

std::string locationText(const rt::List& header) {
  std::string place = str_replace("_", " ", cell(header, mission::LOCATION).toString());
  if (place == "DUNKIRK 3") place = "ENGLISH CHANNEL";
  std::string text = "LOCATION : " + place;
  static const char* kWeather[] = {"CLEAR", "PARTLY CLOUDY", "CLOUDY", "STORMY", "FOGGY"};
  const std::string clouds = cell(header, mission::WEATHER).toString();
  // "clouds1.png" adds PARTLY CLOUDY; a picture name outside clouds0 to clouds4 adds no weather
  // line.
  for (int i = 0; i < 5; ++i)
    if (clouds == "clouds" + std::to_string(i) + ".png") text += std::string("\nWEATHER CONDITIONS : ") + kWeather[i];
  return text;
}

std::string objectivesText(const rt::List& goals) {
  std::string text;
  for (std::size_t i = 0; goals && i < goals->size(); ++i) {
    std::string goal = str_replace("_", " ", (*goals)[i].toString());
    // The cast is needed because tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (char& c : goal) c = char(std::tolower(static_cast<unsigned char>(c)));
    text += goal + "\n";
  }
  return text;
}

std::shared_ptr<rt::DisplayObjectContainer> composeBriefingPage(GameRoot& g, const std::string& levelId) {
  const rt::List table = missionTable(g, levelId);
  std::vector<BriefingRow> rows = briefingRows(g, table);

  auto page = std::make_shared<rt::Sprite>();
  rt::Graphics& paper = page->graphics();
  paper.beginBitmapFill(generateBMPByString("paper.png"), {}, true, true);
  paper.drawRect(0, 0, 300, 400);
  paper.endFill();

  auto map = std::make_shared<rt::Sprite>();
  map->setX(kMapX);
  map->setY(kMapY);
  map->graphics().beginFill(0xFFFFFF, 0.5);
  map->graphics().drawRect(-2, -2, kMapSize, kMapSize);
  map->graphics().endFill();
  for (const BriefingRow& r : rows) {
    map->graphics().beginFill(r.colour);
    map->graphics().drawCircle(r.dot.x, r.dot.y, 1);
    map->graphics().endFill();
  }
  page->addChild(map);

  auto lines = std::make_shared<rt::Sprite>();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const rt::Point from = planeButtonPosition(int(i));
    lines->graphics().lineStyle(1, rows[i].colour, 0.3);
    lines->graphics().moveTo(from.x, from.y);
    // The dots are in the map's own coordinates and the lines in the page's, hence the added map
    // origin.
    lines->graphics().lineTo(kMapX + rows[i].dot.x, kMapY + rows[i].dot.y);
  }
  page->addChild(lines);

  // Added after the lines, so that the half-transparent white dims them where they pass beside the
  // map.
  auto strips = std::make_shared<rt::Sprite>();
  strips->graphics().beginFill(0xFFFFFF, 0.5);
  strips->graphics().drawRect(76, kMapY - 2, 19, kMapSize);
  strips->graphics().drawRect(280, kMapY - 2, 18, kMapSize);
  strips->graphics().endFill();
  page->addChild(strips);

  auto header = generateMCByString("MENU_HEADER_LNK");
  header->setX(10);
  header->setY(3);
  setText(*header, "TEXT1", "MISSION BRIEFING");
  setText(*header, "TEXT2", locationText(rowAt(table, 0)));
  page->addChild(header);

  auto buttons = std::make_shared<rt::Sprite>();
  buttons->setName("BUTTONS_MC");
  GameRoot* game = &g;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto button = generateMCByString("MENU_PLANEBUTTON_RO_LNK");
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(button)) clip->gotoAndStop(rows[i].frame);
    setText(*button, "TEXT1", rows[i].lnk);
    // The press handler receives only the event, so the button itself has to carry its aircraft.
    button->setProperty("PLANE", rows[i].lnk);
    const rt::Point at = planeButtonPosition(int(i));
    button->setX(at.x);
    button->setY(at.y);
    OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::MOUSE_DOWN,
                          rt::Handler([game](rt::Event& press) { FLIP_CREATE_PLANEPIC(*game, press); }));
    buttons->addChild(button);
  }
  page->addChild(buttons);
  g.BUTTONS_MC = buttons;

  // Must come before LEVELGOALS is read, or the text would list the goals held from before.
  SET_LEVELGOALS(g, levelId);
  g.OBJECTIVES_TEXT = objectivesText(g.LEVELGOALS);
  auto picture = std::make_shared<rt::BitmapData>(300, 400, false, 0xFFFFFFFF);
  picture->draw(*page);
  g.LEVELMENU_PAGE = picture;
  return page;
}

}  // namespace skyrend
