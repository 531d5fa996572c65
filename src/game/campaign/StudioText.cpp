// The text fields of the studio's screens and of the pre-render page.
#include <algorithm>
#include <cctype>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "rt/text/TextField.h"

namespace skyrend {

// The margin is the total of both sides: margin 40 and width 600 give x 20 and a field 560 wide. A
// width of 0 or less stands for VRK_STAGE_WIDTH.
std::shared_ptr<rt::TextField> VRK_TEXT(GameRoot& g, std::string_view text, double y, bool bold,
                                        std::string_view align, double size, double margin, double width,
                                        std::uint32_t colour) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format = field->defaultTextFormat();
  format.font = "Segoe_UI_Semibold";
  format.size = size;
  format.bold = bold;
  format.color = colour;
  format.leading = 2;
  std::string word(align);
  // The cast to unsigned char matters, as tolower is undefined for negative values. Case is
  // ignored, so "Center" works; a word other than the three below leaves the field's default
  // alignment.
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (word == "left" || word == "center" || word == "right") format.align = word;
  field->setDefaultTextFormat(format);
  field->setWordWrap(true);
  field->setSelectable(false);
  field->setX(margin / 2);
  field->setY(y);
  field->setWidth((width > 0 ? width : g.VRK_STAGE_WIDTH.toNumber()) - margin);
  field->setText(std::string(text));
  return field;
}

}  // namespace skyrend
