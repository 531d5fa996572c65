#pragma once
// The radio storyteller's pieces beside DRAW_STORYTELLER and REMOVE_STORYTELLER (Routines.h):
// its commands, its box's text fields and the cinematic beams.
#include <memory>
#include <string>

namespace rt {
class TextField;
}

namespace skyrend {

class GameRoot;

// A text field of the storyteller box ("PLANENAME" or "LINE"), or nullptr without a box.
std::shared_ptr<rt::TextField> storytellerField(const GameRoot& g, const char* name);
// Carries out one tag as the typing reaches it: a lesson picture, or a speaker's name and portrait.
void STORYTELLER_COMMAND(GameRoot& g, std::string tag);

// The black beams above and below play, the upper one with SKIP; the life indicator and the
// radar move below the upper beam.
void openStoryBeams(GameRoot& g);
// Slides both beams off the stage in one second and puts the HUD items back at the top.
void slideStoryBeamsAway(GameRoot& g);

}  // namespace skyrend
