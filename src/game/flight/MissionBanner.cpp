/*
 * Works out which phase and mission of the campaign the current step belongs to and shows that as
 * a fading picture over the HUD. The numbers come from running the script's steps with
 * DETECT_LEVEL set and watching whether NEXT_LEVEL_NUMBER changes. SHOW_MISSION_INFO is called
 * twice: first to draw the text into MISSION_INFO_BITMAPDATA, then to put that picture on the HUD.
 * From there bannerFrame times the fades and releases the picture at the end.
 */
#include "game/flight/MissionBanner.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"
#include "rt/text/TextField.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

// Indexed by phase - 1, so the order here must follow the order of the phases in the script.
constexpr std::array<std::string_view, 5> kPhaseNames = {"FALL GELB", "DYNAMO", "BATTLE OF BRITAIN", "OVERLORD",
                                                         "FALL OF THE REICH"};

struct Place {
  int phase = 1;
  int mission = 0;
  int phaseSize = 0;
};

// The first element of a CIN_CNT_BOSSLEVELS entry is the step that closes a phase; entries that
// are empty or not lists are passed over.
bool endsPhase(const GameRoot& g, std::size_t step) {
  if (!g.CIN_CNT_BOSSLEVELS) return false;
  for (const rt::Value& pair : *g.CIN_CNT_BOSSLEVELS)
    if (pair.isList() && !pair.asList()->empty() && (*pair.asList())[0].toNumber() == double(step)) return true;
  return false;
}

// Runs one step of the script dry; true when it records a level.
bool recordsLevel(GameRoot& g, std::size_t step) {
  // "0" marks "no level recorded"; without this reset a step that records nothing would inherit
  // the answer of the step before it.
  g.NEXT_LEVEL_NUMBER.emplace("0");
  (*g.CINEMATS)[step].asFn()({});
  return g.NEXT_LEVEL_NUMBER.value_or("0") != "0";
}

// The phase and mission number of the current step, and the number of missions of that phase.
Place placeInCampaign(GameRoot& g) {
  Place place;
  if (!g.CINEMATS) return place;
  // Clears the flag on every way out, also when a script step throws, so that later steps do not
  // run in detection mode.
  struct Clear {
    GameRoot& g;
    ~Clear() { g.DETECT_LEVEL = false; }
  } clear{g};
  g.DETECT_LEVEL = true;
  std::vector<int> sizes;
  int count = 0;
  // The first pass sizes the phases. Levels after the last phase end are never pushed, so a place
  // there keeps phaseSize 0.
  for (std::size_t s = 0; s < g.CINEMATS->size(); ++s) {
    if (recordsLevel(g, s)) ++count;
    if (endsPhase(g, s)) {
      sizes.push_back(count);
      count = 0;
    }
  }
  for (std::size_t s = 0; s < g.CINEMATS->size(); ++s) {
    if (recordsLevel(g, s)) ++place.mission;
    // Stops before endsPhase, so a closing step still counts in its own phase. If steps 0 to 2
    // record levels and step 2 ends the phase, CINEMATICS_CNT 2 gives phase 1, mission 3 of 3.
    if (double(s) == g.CINEMATICS_CNT) break;
    if (endsPhase(g, s)) {
      ++place.phase;
      place.mission = 0;
    }
  }
  if (place.phase >= 1 && std::size_t(place.phase) <= sizes.size()) place.phaseSize = sizes[std::size_t(place.phase) - 1];
  return place;
}

void setText(rt::DisplayObjectContainer& drawing, std::string_view field, const std::string& text) {
  if (auto box = std::dynamic_pointer_cast<rt::TextField>(drawing.getChildByName(field))) box->setText(text);
}

void prepare(GameRoot& g, std::string_view scenery, std::string_view clouds) {
  bool light = scenery == "THE_ARDENNES_WINTER" || clouds == "clouds4.png" || clouds == "clouds2.png";
  auto drawing = generateMCByString(light ? "MISSION_INFO2" : "MISSION_INFO");
  if (!drawing) return;
  auto lines = MISSION_INFO_LINES(g);
  setText(*drawing, "TXT1", lines[0]);
  setText(*drawing, "TXT2", lines[1]);
  auto picture = std::make_shared<rt::BitmapData>(420, 72, true, 0);
  picture->draw(*drawing);
  g.MISSION_INFO_BITMAPDATA = picture;
}

void bannerFrame(void* context, rt::Event& e) {
  auto& g = *static_cast<GameRoot*>(context);
  auto* banner = dynamic_cast<rt::Sprite*>(e.currentTarget());
  if (!banner) return;
  double count = banner->getProperty("CNT").toNumber() + 1;
  banner->setProperty("CNT", count);
  double rate = rt::Clock::frameRate();
  // At 30 frames a second the banner stays invisible through count 60, fades in over 20 frames,
  // holds, and starts to fade out at count 240.
  if (count <= 2 * rate) return;
  if (count < 8 * rate) {
    banner->setAlpha(std::min(1.0, banner->alpha() + 0.05));
    return;
  }
  banner->setAlpha(banner->alpha() - 0.05);
  if (banner->alpha() > 0) return;
  g.MISSION_INFO_BITMAPDATA.reset();
  OBJECTMAN_REMOVE(banner->self());
}

}  // namespace

std::array<std::string, 2> MISSION_INFO_LINES(GameRoot& g) {
  Place place = placeInCampaign(g);
  std::string name = place.phase >= 1 && std::size_t(place.phase) <= kPhaseNames.size()
                         ? std::string(kPhaseNames[std::size_t(place.phase) - 1])
                         : std::string();
  return {"PHASE " + std::to_string(place.phase) + " - " + name,
          "MISSION " + std::to_string(place.mission) + " OF " + std::to_string(place.phaseSize)};
}

void SHOW_MISSION_INFO(GameRoot& g, bool prepareIt, std::string_view scenery, std::string_view clouds) {
  // bannerFrame drops the picture when it ends, so showing again needs a new prepare call first.
  if ((!prepareIt && !g.MISSION_INFO_BITMAPDATA) || g.CINEMATICS_CNT == 1 || g.RETURN_TO_EDITOR || g.EDITOR_MODE ||
      g.BALLOON_BATTLE)
    return;
  if (prepareIt) {
    prepare(g, scenery, clouds);
    return;
  }
  if (!g.HUD) return;
  auto banner = std::make_shared<rt::Sprite>();
  banner->setName("MISSION_INFO");
  banner->addChild(std::make_shared<rt::Bitmap>(g.MISSION_INFO_BITMAPDATA));
  banner->setX((g.STAGEWIDTH - banner->width()) / 2);
  banner->setY(g.STAGEHEIGHT - banner->height() - 10);
  banner->setAlpha(0);
  banner->setProperty("CNT", 0);
  banner->setMouseEnabled(false);
  OBJECTMAN_ADDLISTENER(*banner, rt::Event::ENTER_FRAME, rt::Handler(&bannerFrame, &g));
  g.HUD->addChild(banner);
}

}  // namespace skyrend
