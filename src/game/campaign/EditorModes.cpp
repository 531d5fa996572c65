// The editor's press modes (mark as player, delete), their end, the side labels on the aircraft
// and the player check that sets FLY MISSION and the no-player notice.
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Editor.h"
#include "game/campaign/Storyteller.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Radar.h"
#include "game/sound/Sound.h"
#include "game/tables/Airplanes.h"
#include "rt/display/Shape.h"
#include "rt/media/Sound.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

constexpr double kLabelWidth = 21, kLabelHeight = 11;
constexpr double kHoldPassed = 999;

void setUsable(const field::Layer& button, bool usable, double dimmed) {
  if (!button) return;
  button->setAlpha(usable ? 1 : dimmed);
  SET_MOUSE_ENABLED(*button, usable);
}

void stopTypingSound(GameRoot& g) {
  if (g.STORYTELLER_SOUND) g.STORYTELLER_SOUND->stop();
  g.STORYTELLER_SOUND.reset();
}

void holdPassed(GameRoot& g) {
  if (g.STORYTELLER) g.STORYTELLER->setProperty("COUNT", kHoldPassed);
}

// A shut panel rests at x = STAGEWIDTH, and EDITOR_SLIDEOUT would open it, so only a panel
// reaching into the stage is sent sliding.
void closeRightPanelIfOpen(GameRoot& g) {
  if (g.MENU2 && g.MENU2->x() < g.STAGEWIDTH) EDITOR_SLIDEOUT(g, *g.MENU2);
}

void startMode(GameRoot& g, const char* hint, const char* mode) {
  g.STORY = hint;
  g.STORY_I = 0;
  holdPassed(g);
  g.EDITOR_Mode = mode;
  // MENU1 is sent sliding without a look at its position, so it has to be open when a mode starts,
  // or this would open it.
  if (g.MENU1) EDITOR_SLIDEOUT(g, *g.MENU1);
  closeRightPanelIfOpen(g);
}

std::string sideOf(const GameRoot& g, const FlyingObject& plane) {
  const rt::List record = GET_PLANERECORD(g, plane.LNK.value_or(""));
  return record->size() > aircraft::ALIGNMENT ? (*record)[aircraft::ALIGNMENT].toString() : plane.ALIGNMENT.value_or("");
}

struct Label {
  const char* name;
  std::shared_ptr<rt::BitmapData> picture;
};

// Each plane needs a shape of its own, as a display object has one parent at a time; the picture
// is shared between them.
std::shared_ptr<rt::Shape> labelShape(const Label& label) {
  auto shape = std::make_shared<rt::Shape>();
  shape->setName(label.name);
  shape->graphics().beginBitmapFill(label.picture);
  shape->graphics().drawRect(0, 0, kLabelWidth, kLabelHeight);
  shape->graphics().endFill();
  return shape;
}

// Clears the mark on every listed plane first, so that at most one is the player's. PLAYER takes
// the side before MARK_AIRPLANES runs, which picks the labels by it.
void markAsPlayer(GameRoot& g, FlyingObject& plane) {
  for (std::size_t i = 0; i < g.ALLPLANES->size(); ++i)
    if (FlyingObject* other = editor::planeAt(g.ALLPLANES, i)) other->IS_PLAYER = false;
  plane.IS_PLAYER = true;
  if (g.PLAYER) g.PLAYER->ALIGNMENT = sideOf(g, plane);
  MARK_AIRPLANES(g);
  MANAGE_RADAR(g, true);
  GELUID(g, "button_action.wav", 0, 0, 1);
}

void deletePlane(GameRoot& g, FlyingObject& plane) {
  const double index = plane.PLANE_I;
  // PLANE_I is only as fresh as the last MARK_AIRPLANES. The negated test also turns away NaN, and
  // the pointer comparison turns away a stale index, so no other plane is erased by mistake.
  if (!(index >= 0) || editor::planeAt(g.ALLPLANES, std::size_t(index)) != &plane) return;
  // Keeps the plane alive: erasing it from the list may drop the last other reference while
  // OBJECTMAN_REMOVE still needs it.
  auto keep = plane.self();
  g.ALLPLANES->erase(g.ALLPLANES->begin() + std::ptrdiff_t(index));
  OBJECTMAN_REMOVE(keep);
  // The planes behind the gap need new numbers: once plane 1 of 0 to 3 is gone, the old 2 and 3
  // become 1 and 2.
  MARK_AIRPLANES(g);
  MANAGE_RADAR(g, true);
  GELUID(g, "damage.wav", 0, 0, 1);
}

}  // namespace

// A missing list, an index past the end, an entry that is no object and an object of another type
// all give nullptr, so callers test only the result. The pointer owns nothing and is good while
// something else holds the plane.
FlyingObject* editor::planeAt(const rt::List& planes, std::size_t i) {
  if (!planes || i >= planes->size() || !(*planes)[i].isObject()) return nullptr;
  return dynamic_cast<FlyingObject*>((*planes)[i].asObject().get());
}

void EDITOR_SELECT_PLAYER(GameRoot& g) {
  startMode(g, "SELECT PLAYER : Click the airplane you wish to fly.", "MARK_AS_PLAYER");
}

void EDITOR_DELETE(GameRoot& g) { startMode(g, "DELETE : Click the airplane to remove it.", "DELETE"); }

void EDITOR_MODE_PRESS(GameRoot& g, rt::DisplayObject& aircraft) {
  auto* plane = dynamic_cast<FlyingObject*>(&aircraft);
  if (!plane || !g.ALLPLANES) return;
  if (g.EDITOR_Mode == "MARK_AS_PLAYER") markAsPlayer(g, *plane);
  else if (g.EDITOR_Mode == "DELETE") deletePlane(g, *plane);
}

void EDITOR_RESET(GameRoot& g) {
  g.EDITOR_Mode = "";
  g.STORY = "";
  g.CHUNK = "";
  if (auto line = storytellerField(g, "LINE")) line->setText("");
  holdPassed(g);
  if (g.STORYTELLER) g.STORYTELLER->setVisible(false);
  g.STORY_I = 0;
  // deletePlane does not run this check itself, so it is here that a removed player dims
  // FLYBUTTON.
  EDITOR_CHECK_FOR_PLAYER(g);
  closeRightPanelIfOpen(g);
  stopTypingSound(g);
}

void MARK_AIRPLANES(GameRoot& g) {
  if (!g.ALLPLANES) return;
  setUsable(g.NEWPLANEBUTTON, double(g.ALLPLANES->size()) < g.MAX_AIRPLANES, 0.5);
  const std::string side = g.PLAYER ? g.PLAYER->ALIGNMENT.value_or("") : "";
  const Label you{"YOU_LNK", generateBMPByString("YOU_LNK")};
  const Label friendly{"CPU_LNK_GROEN", generateBMPByString("CPU_LNK_GROEN")};
  const Label enemy{"CPU_LNK_ROOD", generateBMPByString("CPU_LNK_ROOD")};
  for (std::size_t i = 0; i < g.ALLPLANES->size(); ++i) {
    FlyingObject* plane = editor::planeAt(g.ALLPLANES, i);
    if (!plane) continue;
    plane->PLANE_I = double(i);
    // The old label goes first, or each call would stack another one on the plane. The parent is
    // checked because only a child can be removed.
    if (plane->SIGN && plane->SIGN->parent() == plane) plane->removeChild(plane->SIGN.get());
    // A missing side reads as empty for both, so a plane without one is friendly when PLAYER has
    // none either.
    const bool ownSide = plane->ALIGNMENT.value_or("") == side;
    auto sign = labelShape(plane->IS_PLAYER ? you : ownSide ? friendly : enemy);
    plane->addChild(sign);
    plane->SIGN = sign;
  }
}

bool EDITOR_CHECK_FOR_PLAYER(GameRoot& g) {
  bool found = false;
  if (g.ALLPLANES)
    for (std::size_t i = 0; i < g.ALLPLANES->size() && !found; ++i)
      if (FlyingObject* plane = editor::planeAt(g.ALLPLANES, i)) found = plane->IS_PLAYER;
  // With a player the notice goes. Without one it shows only if there are aircraft, and an empty
  // list leaves it as it was; FLYBUTTON is dimmed either way.
  if (found) {
    if (g.NO_PLAYER) g.NO_PLAYER->setVisible(false);
  } else if (g.NO_PLAYER && g.ALLPLANES && !g.ALLPLANES->empty()) {
    g.NO_PLAYER->setVisible(true);
  }
  setUsable(g.FLYBUTTON, found, 0.4);
  return found;
}

}  // namespace skyrend
