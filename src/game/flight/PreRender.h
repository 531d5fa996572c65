#pragma once
// The start-up pre-render pass: one work package a frame (three packages of HUD, button,
// radar, effect and tutorial pictures, then every background at the four times of day) under a
// progress screen, then the title screen. Every picture it makes lives for the whole run.
#include <string_view>

#include "rt/event/EventDispatcher.h"

namespace skyrend {

class GameRoot;

// The pass's per-frame handler on the stage (START_GAME registers it; it removes itself).
void PRE_RENDER(GameRoot& g, rt::Event& frame);
// PRE_RENDER bound to the game, as the stage's frame listener.
rt::Handler preRenderHandler(GameRoot& g);
// Appends the 80 background pairs [id, time of day] to PRE_RENDER_PACKAGES.
void PRE_RENDER_SETUP(GameRoot& g);
// Replaces the progress screen by one showing the text.
void PRE_RENDER_SCREEN(GameRoot& g, std::string_view text);
// The life-HUD picture of n per cent, stored under "LIFEHUD" + n.
void PRE_RENDER_LIFEHUD(GameRoot& g, int percent);

}  // namespace skyrend
