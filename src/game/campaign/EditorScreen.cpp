// The level editor's screen over a level built in editor mode: the view marker, the no-player
// notice, the left panel with its six buttons and tab, the right panel with both lists, FLY
// MISSION, the scroll buttons, the labels, the sparkles and the music.
#include <memory>
#include <string>
#include <vector>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/campaign/Editor.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Radar.h"
#include "game/sound/Sound.h"
#include "game/ui/Buttons.h"
#include "game/ui/Dialogs.h"
#include "game/util/Geometry.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/event/MouseEvent.h"

namespace skyrend {

namespace {

constexpr const char* kOpeningHint =
    "Click the tab on the left of your screen to start editing. Click and drag the stage and menus to cycle "
    "through them. Click and drag airplanes to move them.";
// The tab's drawing is 260 px high; it stands at the middle of the stage's left edge.
constexpr double kTabHeight = 260;
constexpr double kFlyButtonWidth = 251;

void editorFrame(void* context, rt::Event&) {
  auto& g = *static_cast<GameRoot*>(context);
  const rt::List& sparkles = g.PICKUPS_FX;
  if (!sparkles) return;
  for (std::size_t i = 0; i < sparkles->size(); ++i) PICKUPS_FX_MANAGE(g, (*sparkles)[i], int(i));
}

// Runs the action only for a press that did not drag.
Action unlessDragged(GameRoot& g, void (*action)(GameRoot&)) {
  GameRoot* game = &g;
  return [game, action] {
    if (game->DRAG_TIME < editor::kButtonMoves) action(*game);
  };
}

void slideBothOpenOrShut(GameRoot& g) {
  if (g.MENU1) EDITOR_SLIDEOUT(g, *g.MENU1);
  if (g.MENU2) EDITOR_SLIDEOUT(g, *g.MENU2);
}

void showList(GameRoot& g, bool aircraft) {
  if (g.SUBMENU2) g.SUBMENU2->setVisible(aircraft);
  if (g.SUBMENU3) g.SUBMENU3->setVisible(!aircraft);
  EDITOR_RESET(g);
  slideBothOpenOrShut(g);
}

void openAircraftList(GameRoot& g) {
  if (g.ALLPLANES && double(g.ALLPLANES->size()) >= g.MAX_AIRPLANES) return;
  showList(g, true);
}

void openSceneryList(GameRoot& g) { showList(g, false); }

void askDeleteAll(GameRoot& g) {
  GameRoot* game = &g;
  ARE_YOU_SURE(g, [game] { EDITOR_DELETE_ALL(*game); }, "DELETE ALL AIRCRAFT FROM THE STAGE?");
}

void askQuit(GameRoot& g) {
  GameRoot* game = &g;
  ARE_YOU_SURE(g, [game] { EDITOR_QUIT(*game); }, "GO BACK TO THE TITLESCREEN?", g.CONTAINER.get());
}

struct PanelButton {
  const char* caption;
  const char* secondLine;
  const char* drawing;
  double y;
  void (*action)(GameRoot&);
};

const PanelButton kPanelButtons[] = {
    {"NEW AIRCRAFT", "add a new aircraft to the stage", "EDITOR_MENU_BUTTON_LNK", 0, openAircraftList},
    {"SELECT PLAYER", "select player aircraft", "EDITOR_MENU_BUTTON_LNK", 60, EDITOR_SELECT_PLAYER},
    {"SELECT SCENERY", "change the location, time and weather", "EDITOR_MENU_BUTTON_LNK", 120, openSceneryList},
    {"DELETE AIRCRAFT", "remove an aircraft from the stage", "EDITOR_MENU_BUTTON2_LNK", 210, EDITOR_DELETE},
    {"DELETE ALL", "clear the entire stage", "EDITOR_MENU_BUTTON2_LNK", 270, askDeleteAll},
    {"QUIT", "back to the title screen", "EDITOR_MENU_BUTTON2_LNK", 360, askQuit},
};

// A panel as high as the stage, patterned with the border picture (mirrored for the right one).
std::shared_ptr<rt::Sprite> panel(GameRoot& g, bool mirrored) {
  auto sprite = std::make_shared<rt::Sprite>();
  auto pattern = createBitmapDataFromClip("EDITOR_BORDER_LNK");
  rt::Matrix fill = mirrored ? rt::Matrix(-1, 0, 0, 1, -128, 0) : rt::Matrix();
  sprite->graphics().beginBitmapFill(pattern, fill, true);
  sprite->graphics().drawRect(0, 0, editor::kPanelWidth, g.STAGEHEIGHT);
  sprite->graphics().endFill();
  sprite->setProperty("REV", mirrored);
  sprite->setProperty("SLIDE", "OUT");
  return sprite;
}

// Covers the bounds with a transparent fill, so that the gaps can be pressed to drag the list.
void pressableGaps(rt::Sprite& list) {
  const double w = list.width(), h = list.height();
  list.graphics().beginFill(0x000000, 0);
  list.graphics().drawRect(0, 0, w, h);
  list.graphics().endFill();
}

void makeDraggableList(GameRoot& g, rt::DisplayObjectContainer& list) {
  list.setProperty("LOCK_X", true);
  list.setProperty("LIMIT_Y", true);
  SET_DRAG_AND_DROP(g, list);
}

void buildLeftPanel(GameRoot& g) {
  auto menu = panel(g, false);
  auto buttons = std::make_shared<rt::Sprite>();
  // The tab opens the panel on its press, so the panel slides in under a pointer still held down:
  // the release of that press lands on one of its buttons and must not fire it.
  auto heldFromTab = std::make_shared<bool>(false);
  for (const PanelButton& b : kPanelButtons) {
    Action act = unlessDragged(g, b.action);
    auto button = CREATE_BUTTON(g, *buttons, 0, b.y, b.caption, b.drawing, [heldFromTab, act] {
      if (!*heldFromTab) act();
    }, b.secondLine);
    if (b.action == openAircraftList) g.NEWPLANEBUTTON = button;
  }
  // A press on the panel is its own; a release over it, after its button has heard it, ends the tab's.
  for (const char* type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP})
    OBJECTMAN_ADDLISTENER(*buttons, type, rt::Handler([heldFromTab](rt::Event&) { *heldFromTab = false; }));
  buttons->setY((g.STAGEHEIGHT - buttons->height()) / 2);
  pressableGaps(*buttons);
  menu->addChild(buttons);
  g.SUBMENU1 = buttons;
  makeDraggableList(g, *buttons);
  GameRoot* game = &g;
  const double tabY = (g.STAGEHEIGHT - kTabHeight) / 2;
  auto tab = CREATE_BUTTON(g, *menu, editor::kPanelWidth, tabY, "", "EDITOR_BUTTON_SLIDE_LNK", [game, heldFromTab] {
    *heldFromTab = true;
    EDITOR_SLIDEOUT(*game, *game->MENU1);
    if (game->MENU2 && game->MENU2->x() < game->STAGEWIDTH) EDITOR_SLIDEOUT(*game, *game->MENU2);
  });
  tab->setName("EDITOR_TAB");
  menu->setX(-editor::kPanelWidth);
  menu->setProperty("ORGX", -editor::kPanelWidth);
  g.MENU1 = menu;
  g.HUD->addChild(menu);
}

// A right-panel list, headed by the unlock-more notice while something it could offer is locked.
std::shared_ptr<rt::DisplayObjectContainer> rightList(GameRoot& g,
                                                      std::shared_ptr<rt::DisplayObjectContainer> (*build)(GameRoot&)) {
  g.ALL_UNLOCKED = true;
  auto list = build(g);
  list->setProperty("IS_MENU", true);
  if (!g.ALL_UNLOCKED) {
    for (const auto& child : list->children()) child->setY(child->y() + 70);
    auto notice = generateMCByString("EDITOR_UNLOCK_MORE");
    notice->setName("EDITOR_UNLOCK_MORE");
    notice->setX(10);
    notice->setY(10);
    list->addChild(notice);
  }
  list->setX(11);
  list->setY(0);
  list->setVisible(false);
  makeDraggableList(g, *list);
  return list;
}

void buildRightPanel(GameRoot& g) {
  auto menu = panel(g, true);
  g.SUBMENU2 = rightList(g, EDITOR_AIRCRAFTLIST);
  g.SUBMENU3 = rightList(g, EDITOR_SCENERYLIST);
  menu->addChild(g.SUBMENU2);
  menu->addChild(g.SUBMENU3);
  menu->setX(g.STAGEWIDTH);
  menu->setProperty("ORGX", g.STAGEWIDTH);
  g.MENU2 = menu;
  g.HUD->addChild(menu);
}

void buildNoPlayerNotice(GameRoot& g) {
  const double boxWidth = g.STORYTELLER ? g.STORYTELLER->width() : g.STAGEWIDTH;
  const double boxTop = g.STORYTELLER ? g.STORYTELLER->y() : g.STAGEHEIGHT;
  auto notice = GET_SCALED_BITMAP(g, "EDITOR_NOPLAYER_LNK", {.numerator = boxWidth / 2, .denominator = 1, .reference = 1});
  notice->setX((g.STAGEWIDTH - notice->width()) / 2);
  notice->setY(boxTop - 20 - notice->height());
  notice->setVisible(false);
  g.NO_PLAYER = notice;
  g.HUD->addChild(notice);
}

// The side of the aircraft marked as the player's, "ALLIE" when none is.
std::string playerSide(const GameRoot& g) {
  if (g.ALLPLANES)
    for (const rt::Value& entry : *g.ALLPLANES)
      if (auto plane = entry.as<FlyingObject>(); plane && plane->IS_PLAYER && plane->ALIGNMENT) return *plane->ALIGNMENT;
  return "ALLIE";
}

// The view marker replaces the player's aircraft (which joins ALLPLANES) or an earlier marker.
void placeViewMarker(GameRoot& g) {
  std::string side = "ALLIE";
  if (g.PLAYER && g.PLAYER->IS_PLAYER) {
    FOCUS_CAMERA(g, *g.PLAYER, false);
    g.ALLPLANES->push_back(rt::Value(g.PLAYER));
    side = g.PLAYER->ALIGNMENT.value_or("ALLIE");
  } else {
    if (g.PLAYER) OBJECTMAN_REMOVE(g.PLAYER);
    side = playerSide(g);
  }
  auto marker = std::make_shared<FlyingObject>();
  marker->ALIGNMENT = side;
  marker->PLANE_I = -1;
  g.PLAYER = marker;
  g.STAGE->addChild(marker);
  g.DRAG_OBJECT = rt::Value();
  MANAGE_RADAR(g, true);
}

std::string slotOf(const GameRoot& g) {
  const std::string level = g.CURRENT_LEVEL.value_or("");
  constexpr std::string_view prefix = "_EDITOR";
  return level.starts_with(prefix) ? level.substr(prefix.size()) : level;
}

}  // namespace

rt::Handler EDITOR_LOOP_HANDLER(GameRoot& g) { return rt::Handler(&editorFrame, &g); }

void EDITOR_CONTROLS(GameRoot& g) {
  if (!g.STAGE || !g.HUD) return;
  GAME_LOG(g, "screen editor " + slotOf(g));
  g.STORY = kOpeningHint;
  g.CHUNK = "";
  g.STORY_I = 0;
  g.EDITOR_Mode = "";
  if (!g.ALLPLANES) g.ALLPLANES = rt::makeList();
  placeViewMarker(g);
  g.STAGE->setProperty("SPD", 0);
  g.STAGE->setProperty("ANG", 0);
  g.STAGE->setProperty("IS_STAGE", true);
  const std::vector<std::shared_ptr<rt::DisplayObject>> children(g.STAGE->children().begin(), g.STAGE->children().end());
  for (const auto& child : children)
    if (!child->getProperty("IS_BG").truthy()) SET_DRAG_AND_DROP(g, *child);
  buildNoPlayerNotice(g);
  buildLeftPanel(g);
  buildRightPanel(g);
  g.FLYBUTTON = CREATE_BUTTON(g, *g.HUD, (g.STAGEWIDTH - kFlyButtonWidth) / 2, 10, "FLY MISSION", "BUTTON_SMALL_LNK",
                              unlessDragged(g, EDITOR_GO_FLY));
  EDITOR_SCROLLBUTTONS(g);
  EDITOR_CHECK_FOR_PLAYER(g);
  SET_DRAG_AND_DROP(g, *g.STAGE);
  MARK_AIRPLANES(g);
  g.NEWPLN = false;
  g.PICKUPS_FX = rt::makeList();
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::ENTER_FRAME, EDITOR_LOOP_HANDLER(g));
  g.EDITOR_MUSIC = MUZIEK(g, "music_manseneradeshat.wav", false);
}

}  // namespace skyrend
