/*
 * Opens the menu panel over the title and carries out its entries. TITLE_MENU composes the panel,
 * puts it in CONTAINER2 and slides it in; TITLE_BACK slides it out and removes it. The two
 * campaign entries share leaveTitle, which fades to black, closes the title and makes a new
 * CONTAINER before the campaign starts. The callbacks hold a plain pointer to the game root, which
 * therefore has to outlive the running fades, slides and questions.
 */
#include "game/campaign/TitleMenu.h"

#include <algorithm>
#include <memory>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/Boot.h"
#include "game/boot/HostLink.h"
#include "game/campaign/TitleButtons.h"
#include "game/sound/Sound.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Transitions.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"
#include "rt/event/MouseEvent.h"

namespace skyrend {

namespace {

GameRoot& game(void* context) { return *static_cast<GameRoot*>(context); }
void backPressed(void* g, rt::Event& e) { TITLE_BACK(game(g), e); }
void backOver(void* g, rt::Event& e) { BACKBUTTON_ROO(game(g), e); }
void backOut(void* g, rt::Event& e) { BACKBUTTON_ROU(game(g), e); }
void mutePressed(void* g, rt::Event&) { MUTE_GAME(game(g), true); }
void muteOver(void* g, rt::Event& e) { MUTEBUTTON_ROO(game(g), e); }
void muteOut(void* g, rt::Event& e) { MUTEBUTTON_ROU(game(g), e); }

// Also the mark of an open menu: TITLE_MENU looks for a child of this name in CONTAINER2 before it
// builds another.
constexpr const char* kMenuName = "TITLE_MENU";

void menuSound(GameRoot& g, const char* name) { GELUID(g, name, 0, 0, 1); }

std::shared_ptr<rt::Sprite> roundButton(const std::shared_ptr<rt::BitmapData>& picture, double x, double y) {
  auto button = std::make_shared<rt::Sprite>();
  button->addChild(std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true));
  button->setX(x);
  button->setY(y);
  button->setButtonMode(true);
  return button;
}

// The position and money are reset inside the callback, after the title has closed and before
// CINEMATICS is called. Until then the old values stay in place.
void startNewCampaign(GameRoot& g) {
  MUZIEK_FADEOUT(g, g.TITLE_MUSIC, 500, "TITLE_MUSIC");
  leaveTitle(g, [game = &g] {
    CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
    game->CINEMATICS_ONLYONCE = false;
    game->CINEMATICS_CNT = 0;
    game->CREDITS = 0;
    CINEMATICS(*game);
  });
}

void askToExit(GameRoot& g) {
  GameRoot* game = &g;
  ARE_YOU_SURE(g, [game] { TITLE_EXIT_GAME(*game); }, "EXIT GAME?", g.CONTAINER2.get());
}

}  // namespace

// Add the button directly to its panel: TITLE_BACK slides out and removes whatever the button's
// parent is.
std::shared_ptr<rt::Sprite> titleBackButton(GameRoot& g, double x, double y) {
  auto back = roundButton(g.BACK_BUTTON_BMP, x, y);
  back->setName("TITLE_BACK_BUTTON");
  OBJECTMAN_ADDLISTENER(*back, rt::MouseEvent::MOUSE_DOWN, rt::Handler(&backPressed, &g));
  OBJECTMAN_ADDLISTENER(*back, rt::MouseEvent::ROLL_OVER, rt::Handler(&backOver, &g));
  OBJECTMAN_ADDLISTENER(*back, rt::MouseEvent::ROLL_OUT, rt::Handler(&backOut, &g));
  return back;
}

// CLOSE_TITLE empties both layer pointers, so CONTAINER has to be made again before `next` uses
// it. CONTAINER2 stays null until a title is opened again. `next` is called unchecked and must not
// be empty.
void leaveTitle(GameRoot& g, std::function<void()> next) {
  CINEMATICS_BLACK_FADE(g, "IN", g.CONTAINER2.get(), [game = &g, next] {
    CLOSE_TITLE(*game);
    game->CONTAINER = std::make_shared<rt::Sprite>();
    game->addChild(game->CONTAINER);
    next();
  });
}

void TITLE_MENU(GameRoot& g, rt::Event&) {
  if (!g.CONTAINER || !g.CONTAINER2 || g.CONTAINER2->getChildByName(kMenuName)) return;
  menuSound(g, "button_action.wav");
  menuSound(g, "slide_in.wav");
  const double W = g.STAGEWIDTH, H = g.STAGEHEIGHT, b = H * 0.125;
  // On a stage 600 high, b is 75 and y0 is 178.125. The buttons follow in steps of 56.25, less
  // than their height, so each overlaps the one before; the sixth starts at 459.375.
  const double y0 = (H - (4 * b - 3 * b / 4)) / 2;
  auto panel = std::make_shared<rt::Sprite>();
  panel->setName(kMenuName);
  panel->addChild(std::make_shared<rt::Bitmap>(TITLE_BACKGROUND(g, 0, 0, true)));
  // Added empty right above the background, so that the bullet holes drawn later lie under the
  // logo, the aircraft and the buttons.
  auto holes = std::make_shared<rt::Sprite>();
  panel->addChild(holes);
  // The logo's width comes from the room above the first button: y0 of 178.125 leaves 158.125,
  // which gives a width of about 267 after the factor 1.2.
  auto logo = std::make_shared<rt::Bitmap>(TITLE_LOGO(g, (y0 - 20) * 800 / 568 * 1.2), rt::PixelSnapping::Auto, true);
  logo->setX((W - logo->width()) / 2);
  logo->setY(10);
  panel->addChild(logo);
  auto aircraft = std::make_shared<rt::Bitmap>(generateBMPByString("title_single_plane.png"), rt::PixelSnapping::Auto, true);
  const double aircraftWidth = std::min(W * 0.4, 600.0);
  aircraft->setWidth(aircraftWidth);
  aircraft->setHeight(aircraftWidth * 355 / 600);
  aircraft->setX(W - aircraftWidth);
  panel->addChild(aircraft);

  GameRoot* game = &g;
  // Whether CONTINUE is active is decided once, as the panel is built; position 0 leaves it dimmed
  // and without listeners.
  const struct {
    const char* text;
    std::function<void()> action;
    int active;
  } entries[] = {
      {"NEW CAMPAIGN", [game] { TITLE_CAMPAIGN(*game); }, 99},
      {"CONTINUE", [game] { TITLE_CONTINUE(*game); }, g.CINEMATICS_CNT > 0 ? 99 : 0},
      {"LEVEL EDITOR", [game] { TITLE_EDITOR(*game); }, 99},
      {"CREDITS", [game] { VRK_CREDITS(*game, true); }, 99},
      {"MORE GAMES", [game] { MORE_GAMES_OPEN(*game); }, 99},
      {"EXIT", [game] { askToExit(*game); }, 99},
  };
  double y = y0;
  for (const auto& entry : entries) {
    auto button = TITLE_BUTTON(g, entry.text, entry.action, entry.active);
    button->setY(y);
    panel->addChild(button);
    y += 0.75 * b;
  }

  panel->addChild(titleBackButton(g, 10, 10));
  auto mute = roundButton(g.MUTE_BUTTON_BMP, 10, 10);
  // With a back picture of the same width at x 10, this leaves a gap of 10 between the two round
  // buttons.
  mute->setX(20 + mute->width());
  mute->setName("TITLE_MUTE_BUTTON");
  mute->setAlpha(g.MUTE_SOUND.truthy() ? 0.5 : 1);
  OBJECTMAN_ADDLISTENER(*mute, rt::MouseEvent::MOUSE_DOWN, rt::Handler(&mutePressed, &g));
  OBJECTMAN_ADDLISTENER(*mute, rt::MouseEvent::ROLL_OVER, rt::Handler(&muteOver, &g));
  OBJECTMAN_ADDLISTENER(*mute, rt::MouseEvent::ROLL_OUT, rt::Handler(&muteOut, &g));
  panel->addChild(mute);
  g.MUTE_BUTTON = mute;

  g.CONTAINER2->addChild(panel);
  // A plain pointer, valid only while the panel that owns the layer exists. The holes are drawn
  // from the slide's callback, not while the panel is built.
  rt::DisplayObjectContainer* holeLayer = holes.get();
  TRANSITION_SLIDEIN(g, panel, "IN", "RIGHT", [game, holeLayer] { BULLET_HOLES(*game, *holeLayer); }, 3);
  GAME_LOG(g, "screen menu");
}

void TITLE_BACK(GameRoot& g, rt::Event& event) {
  menuSound(g, "button_action.wav");
  menuSound(g, "slide_out.wav");
  auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  if (!button) return;
  // Done before the slide starts, so a second press on the leaving panel cannot start another one.
  OBJECTMAN_REMOVELISTENERS(*button);
  auto* parent = button->parent();
  if (!parent) return;
  std::shared_ptr<rt::DisplayObject> panel = parent->self();
  // The callback holds a share of the panel, which keeps it alive until it is removed.
  TRANSITION_SLIDEIN(g, panel, "OUT", "LEFT", [panel] { OBJECTMAN_REMOVE(panel); });
}

void TITLE_CAMPAIGN(GameRoot& g) {
  menuSound(g, "button_action.wav");
  // Set before the question is asked, so it stays false even if the player declines.
  g.EDITOR_MODE = false;
  GameRoot* game = &g;
  if (g.CINEMATICS_CNT != 0)
    ARE_YOU_SURE(g, [game] { startNewCampaign(*game); }, "A NEW CAMPAIGN CAUSES ALL PROGRESS TO BE LOST", g.CONTAINER2.get());
  else
    startNewCampaign(g);
}

void TITLE_CONTINUE(GameRoot& g) {
  menuSound(g, "button_action.wav");
  MUZIEK_FADEOUT(g, g.TITLE_MUSIC, 5000, "TITLE_MUSIC");
  // Moves a position past the end back to the first value of the last row: with 40 there, 43
  // becomes 40 and 12 stays. This needs the last row to hold the highest position. Without a list
  // the position is left alone.
  if (g.CIN_CNT_BOSSLEVELS && !g.CIN_CNT_BOSSLEVELS->empty()) {
    const double last = g.CIN_CNT_BOSSLEVELS->back().at(0).toNumber();
    if (g.CINEMATICS_CNT > last) g.CINEMATICS_CNT = last;
  }
  leaveTitle(g, [game = &g] {
    CINEMATICS(*game);
    CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
  });
}

void TITLE_EXIT_GAME(GameRoot& g) { HOST_REQUEST_QUIT(g); }

}  // namespace skyrend
