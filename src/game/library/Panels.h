#pragma once
// The looks shared by the interface drawings: dark HUD plates, olive menu plates, paper
// sheets and riveted metal, each filling w x h from the origin.
#include "rt/display/Graphics.h"

namespace skyrend::library {

enum class PanelStyle { Hud, Menu, Paper, Metal, Label };

void paintPanel(rt::Graphics& g, double w, double h, PanelStyle style);

// Text colours that read well on each look.
std::uint32_t inkOf(PanelStyle style);

}  // namespace skyrend::library
