#pragma once
// The game's two local stores: the settings store "Skyrend_Data" (tilt sensitivity) and the
// save store "skyrend_save" (progress, unlocks, detail, the tilt choice, editor slots).
namespace skyrend {

class GameRoot;

// Reads slider_sensitivity; a missing store value is written as 1, a value that is not a
// number within 0.5..1.5 reads as 1 and stays in the store.
void loadData(GameRoot& g);
void saveData(GameRoot& g);

// Always writes DETAIL, UNLOCKED_ITEMS and, with an accelerometer, the tilt choice; with
// progress also CINEMATICS_CNT and CREDITS; with editor levels every slot that holds a table.
// A failure shows an OK box with the error.
void SAVE_GAME(GameRoot& g, bool editorLevels = false, bool progress = false);
// Restores what the store holds. A value of the wrong shape is skipped and logged; the rest
// is kept. A failure shows an OK box with the error.
void LOAD_GAME(GameRoot& g);

namespace save {
constexpr int kEditorSlots = 98;
}

}  // namespace skyrend
