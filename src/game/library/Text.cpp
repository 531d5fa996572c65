/*
 * Builds a text field from a TextStyle, names and places it, and adds it to the parent, handing
 * the same field back for later changes.
 */
#include "game/library/Text.h"

namespace skyrend::library {

std::shared_ptr<rt::TextField> addText(rt::DisplayObjectContainer& parent, const std::string& name,
                                       const std::string& text, double x, double y, double w, double h,
                                       const TextStyle& style) {
  auto field = std::make_shared<rt::TextField>();
  field->setName(name);
  rt::TextFormat format;
  format.font = style.font;
  format.size = style.size;
  format.color = style.colour;
  format.bold = style.bold;
  format.align = style.align;
  field->setDefaultTextFormat(format);
  field->setEmbedFonts(true);
  field->setSelectable(false);
  field->setMultiline(style.multiline);
  // One style flag drives both settings, so text wraps at the box width only in multiline fields.
  field->setWordWrap(style.multiline);
  field->setWidth(w);
  field->setHeight(h);
  field->setText(text);
  field->setX(x);
  field->setY(y);
  parent.addChild(field);
  return field;
}

}  // namespace skyrend::library
