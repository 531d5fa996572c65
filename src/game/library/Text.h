#pragma once
// Text children of the catalogue's drawings: named text fields in the game's fonts.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/text/TextField.h"

namespace skyrend::library {

struct TextStyle {
  double size = 14;
  std::uint32_t colour = 0xFFFFFF;
  std::string align = "left";
  bool bold = false;
  bool multiline = false;
  std::string font = "Segoe_UI_Semibold";
};

// A dynamic, unselectable text field named `name` in a box at (x, y) of w x h.
std::shared_ptr<rt::TextField> addText(rt::DisplayObjectContainer& parent, const std::string& name,
                                       const std::string& text, double x, double y, double w, double h,
                                       const TextStyle& style = {});

}  // namespace skyrend::library
