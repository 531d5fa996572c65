/*
 * Builds the panel of slot buttons over the title screen and handles a press on one of them.
 * TITLE_EDITOR works out how many cells fit the stage, places the buttons with even gaps and
 * slides the panel in. A press reaches EDITORBUTTON_CLICK, which settles on a slot number, puts a
 * header into a slot that was empty, and creates the level once the title has been left. The slot
 * tables in the game root are the state shared with the button code, which decides there what
 * counts as empty.
 */
#include "game/campaign/SlotGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/boot/SaveData.h"
#include "game/campaign/TitleMenu.h"
#include "game/sound/Sound.h"
#include "game/tables/Missions.h"
#include "game/ui/Transitions.h"
#include "rt/display/Bitmap.h"
#include "rt/event/Event.h"

namespace skyrend {

namespace {

constexpr double kSlotWidth = 230, kSlotHeight = 110;
constexpr double kCellWidth = 250, kCellHeight = 130;

void menuSound(GameRoot& g, const char* name) { GELUID(g, name, 0, 0, 1); }

// The lowest slot without objects; never above the pressed empty slot, so always one the save keeps.
int lowestFreeSlot(GameRoot& g) {
  int slot = 1;
  while (!isEmptyEditorSlot(g, slot)) ++slot;
  return slot;
}

}  // namespace

void TITLE_EDITOR(GameRoot& g) {
  // The panel is found by its name, so a second call while the grid is already up does nothing.
  if (!g.CONTAINER2 || g.CONTAINER2->getChildByName(kSlotGridName)) return;
  menuSound(g, "button_action.wav");
  menuSound(g, "slide_in.wav");
  const double W = g.STAGEWIDTH, H = g.STAGEHEIGHT;
  auto panel = std::make_shared<rt::Sprite>();
  panel->setName(kSlotGridName);
  panel->addChild(std::make_shared<rt::Bitmap>(TITLE_BACKGROUND(g)));
  // Added before the buttons, so the bullet holes lie above the background but behind the slots.
  auto holes = std::make_shared<rt::Sprite>();
  panel->addChild(holes);

  const int columns = int(std::floor(W / kCellWidth)), rows = int(std::floor(H / kCellHeight));
  // Slots past the last one the save keeps would be lost at the next start.
  const int shown = std::min(columns * rows, save::kEditorSlots);
  // The space left over is shared among the gaps, outer ones included. A stage of 1000 by 700
  // holds 4 columns and 5 rows, with gaps of (1000 - 920) / 5 = 16 and (700 - 550) / 6 = 25.
  const double gapX = (W - kSlotWidth * columns) / (columns + 1), gapY = (H - kSlotHeight * rows) / (rows + 1);
  for (int slot = 1; slot <= shown; ++slot) {
    // The column counts from 1 and the row from 0. With 4 columns, slot 6 is column 2 of row 1; on
    // the stage above that puts it at x = 230 + 32 = 262 and y = 110 + 50 = 160.
    const int c = (slot - 1) % columns + 1, r = (slot - 1) / columns;
    auto button = TITLE_EDITOR_BUTTON(g, slot);
    button->setX(kSlotWidth * (c - 1) + gapX * c);
    button->setY(kSlotHeight * r + gapY * (r + 1));
    panel->addChild(button);
  }

  auto back = titleBackButton(g, 10, 0);
  back->setY(H - 10 - back->height());
  panel->addChild(back);

  g.CONTAINER2->addChild(panel);
  GameRoot* game = &g;
  rt::DisplayObjectContainer* holeLayer = holes.get();
  TRANSITION_SLIDEIN(g, panel, "IN", "RIGHT", [game, holeLayer] { BULLET_HOLES(*game, *holeLayer); }, 3);
  GAME_LOG(g, "screen slots " + std::to_string(shown));
}

void EDITORBUTTON_CLICK(GameRoot& g, rt::Event& event) {
  auto* button = dynamic_cast<EditorSlotButton*>(event.currentTarget());
  if (!button || !g.CONTAINER2) return;
  menuSound(g, "button_action.wav");
  g.EDITOR_MODE = true;
  int slot = button->LEVEL;
  if (isEmptyEditorSlot(g, slot)) {
    slot = lowestFreeSlot(g);
    // The new table holds the header alone, so isEmptyEditorSlot still reports the slot as empty
    // until something more is stored in it.
    g.setEditorSlot(slot, rt::makeList({defaultMissionHeader()}));
  }
  // One slot opens: further presses while the title fades would build a second level.
  if (auto* grid = button->parent()) SET_MOUSE_ENABLED(*grid, false);
  // The slot number is copied into the callback, which therefore does not depend on the button;
  // slot 3 opens as "_EDITOR3".
  leaveTitle(g, [game = &g, slot] {
    CREATE_LEVEL(*game, "_EDITOR" + std::to_string(slot));
    MUZIEK_FADEOUT(*game, game->TITLE_MUSIC, 500, "TITLE_MUSIC");
    CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
  });
}

}  // namespace skyrend
