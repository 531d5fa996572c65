/*
 * Puts the pause menu over the game and takes it away again, with PAUSE alone deciding which.
 * Opening stacks a dark sheet, the panel and the buttons in CONTAINER, then sets the flag and
 * calls MUTE_GAME; closing undoes this and hands the focus back to CONTAINER. The button actions
 * run later, several of them through PAUSE_GAME again, and hold a plain pointer to the GameRoot,
 * which has to outlive the menu.
 */
#include "game/ui/PauseMenu.h"

#include <string>
#include <vector>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/Boot.h"
#include "game/Routines.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/ui/Buttons.h"
#include "game/ui/Dialogs.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace skyrend {

namespace {

struct MenuButton {
  std::string text;
  std::function<void()> action;
  double alpha = 1;
};

// The first call closes the open menu and the second builds a fresh one, so the selected mark and
// the sound label are read again from the changed state. It counts on PAUSE being true on entry.
void reopen(GameRoot& g) {
  PAUSE_GAME(g);
  PAUSE_GAME(g);
}

void setDetail(GameRoot& g, const char* detail) {
  g.DETAIL = detail;
  SET_DETAIL(g);
  reopen(g);
}

void askToQuit(GameRoot& g) {
  GameRoot* game = &g;
  if (g.RETURN_TO_EDITOR) return ARE_YOU_SURE(g, [game] { BACK_TO_EDITOR(*game); }, "GO BACK TO THE LEVEL EDITOR?");
  const char* question = g.BALLOON_BATTLE || g.POST_MISSION == "NOSTATS" ? "GO BACK TO THE TITLE SCREEN?"
                                                                         : "BACK TO MISSION BRIEFING?";
  ARE_YOU_SURE(g, [game] { BACK_TO_MENU(*game); }, question);
}

void changeControls(GameRoot& g) {
  g.ACCELEROMETER_SUPPORTED = !g.ACCELEROMETER_SUPPORTED;
  PAUSE_GAME(g);
  REDRAW_GAME(g);
  g.MISSION_MESSAGE.emplace(" ");
  SHOW_MISSION_MESSAGE(g, true);
}

std::vector<MenuButton> buttons(GameRoot& g) {
  GameRoot* game = &g;
  std::vector<MenuButton> list = {
      {"LOW DETAIL", [game] { setDetail(*game, "LOW"); }},
      {"MEDIUM DETAIL", [game] { setDetail(*game, "MEDIUM"); }},
      {"HIGH DETAIL", [game] { setDetail(*game, "HIGH"); }},
  };
  // ACCELEROMETER_SUPPORTED2 decides whether the choice is offered, while changeControls flips
  // ACCELEROMETER_SUPPORTED; with a single flag the button would vanish after a switch to touch.
  if (g.ACCELEROMETER_SUPPORTED2) {
    list.push_back({"CHANGE CONTROLS", [game] { changeControls(*game); }});
    list.push_back({"SENSITIVITY", [game] { SLIDER_BOX(*game, "", nullptr, game->CONTAINER2.get()); }});
  }
  list.push_back({"QUIT", [game] { askToQuit(*game); }});
  if (g.SOUND_STAY_MUTED) {
    list.push_back({"SOUND ON", [game] {
                      game->SOUND_STAY_MUTED = false;
                      reopen(*game);
                    }, 0.3});
  } else {
    list.push_back({"SOUND OFF", [game] {
      game->SOUND_STAY_MUTED = true;
      reopen(*game);
    }});
  }
  list.push_back({"CONTINUE", [game] { PAUSE_GAME(*game); }});
  return list;
}

void open(GameRoot& g) {
  auto black = std::make_shared<rt::Sprite>();
  black->graphics().beginFill(0x000000, 0.5);
  black->graphics().drawRect(0, 0, g.STAGEWIDTH, g.STAGEHEIGHT);
  black->graphics().endFill();
  g.BLACK_MC = black;
  g.CONTAINER->addChild(black);
  g.PAUSE_MC = generateMCByString("PAUSE_LNK");
  g.PAUSE_MC->setX((g.STAGEWIDTH - g.PAUSE_MC->width()) / 2);
  g.PAUSE_MC->setY((g.STAGEHEIGHT - g.PAUSE_MC->height()) / 2);
  g.PAUSE_MEN = std::make_shared<rt::Sprite>();
  std::vector<MenuButton> list = buttons(g);
  const char* presets[] = {"LOW", "MEDIUM", "HIGH"};
  for (std::size_t n = 0; n < list.size(); ++n) {
    // Rows are 45 apart in PAUSE_MEN's own coordinates: the third (n = 2) sits at 22 + 90 = 112.
    // PAUSE_MEN takes the panel's position below, so the offsets count from the panel's corner.
    auto button = CREATE_BUTTON(g, *g.PAUSE_MEN, 23, 22 + 45.0 * n, list[n].text, "BUTTON_LNK", list[n].action);
    button->setAlpha(list[n].alpha);
    // The first three entries have to stay the detail presets, in the same order as presets[].
    if (n < 3) {
      if (auto mark = button->getChildByName("selectedMC")) mark->setVisible(g.DETAIL == presets[n]);
    }
  }
  g.CONTAINER->addChild(g.PAUSE_MC);
  g.CONTAINER->addChild(g.PAUSE_MEN);
  g.PAUSE_MEN->setX(g.PAUSE_MC->x());
  g.PAUSE_MEN->setY(g.PAUSE_MC->y());
  g.PAUSE = true;
  MUTE_GAME(g);
}

void close(GameRoot& g) {
  g.PAUSE = false;
  REMOVE_PAUSE_MENU(g);
  if (g.CONTAINER) {
    if (rt::Stage* stage = g.stage()) stage->setFocus(g.CONTAINER.get());
  }
  MUTE_GAME(g);
}

}  // namespace

void PAUSE_GAME(GameRoot& g) {
  if (g.PAUSE) close(g);
  else open(g);
}

void REMOVE_PAUSE_MENU(GameRoot& g) {
  // Pointers to the fields, so that reset() empties the members themselves; ON_CLOSE tests them to
  // see whether a menu exists.
  for (auto* layer : {&g.BLACK_MC, &g.PAUSE_MC, &g.PAUSE_MEN}) {
    OBJECTMAN_REMOVE(*layer);
    layer->reset();
  }
}

}  // namespace skyrend
