#pragma once
// The tutorial's lesson cards. A collected card's picture slides in at the left of the screen
// and stays until the next collection or 7000 ms after any card slid in (each card brings its
// own timer, which only acts in its own level). Once no card is left, at campaign step 1, the
// base's closing order is told and its end ends the level.
namespace skyrend {

class FlyingObject;
class GameRoot;

// The card at its index of PICKUPS is collected: its burst and sound, and its picture slides in.
void collectTutorialCard(GameRoot& g, FlyingObject& card, int index);
// The card picture on screen (TUTORIAL_INSTRUCTION1), if any, slides out to the left and goes.
void slideOutInstruction(GameRoot& g);
// Starts the 7000 ms timer of TUTORIAL_END2.
void TUTORIAL_END(GameRoot& g);
void TUTORIAL_END2(GameRoot& g);
// Whether any card is still in PICKUPS.
bool TUTS_STILL_PRESENT(GameRoot& g);

}  // namespace skyrend
