/*
 * Converts between the partial and the complete text format and between alignment words and the
 * enum. Merging and intersecting partial formats share one field walker, while the conversions
 * list the fields by hand, so a new field has to be added to the walker and to both conversions.
 */
#include "rt/text/TextFormat.h"

#include "rt/value/Error.h"

namespace rt {

TextAlign parseTextAlign(const std::string& word) {
  if (word == "left") return TextAlign::Left;
  if (word == "center") return TextAlign::Center;
  if (word == "right") return TextAlign::Right;
  if (word == "justify") return TextAlign::Justify;
  throw ArgumentError("Error #2008: Parameter align must be one of the accepted values.", 2008);
}

const char* textAlignName(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return "center";
    case TextAlign::Right: return "right";
    case TextAlign::Justify: return "justify";
    // Left shares the final return, which also answers for a value outside the enum.
    case TextAlign::Left: break;
  }
  return "left";
}

namespace {

// Applies `f` to each pair of matching fields of two formats.
template <class A, class B, class F>
void eachField(A& a, B& b, F&& f) {
  f(a.font, b.font);
  f(a.size, b.size);
  f(a.color, b.color);
  f(a.bold, b.bold);
  f(a.italic, b.italic);
  f(a.underline, b.underline);
  f(a.align, b.align);
  f(a.leading, b.leading);
  f(a.letterSpacing, b.letterSpacing);
  f(a.leftMargin, b.leftMargin);
  f(a.rightMargin, b.rightMargin);
  f(a.indent, b.indent);
}

}  // namespace

void TextFormat::mergeFrom(const TextFormat& other) {
  eachField(*this, other, [](auto& mine, const auto& theirs) {
    // An unset field on the other side leaves this one as it was.
    if (theirs) mine = theirs;
  });
}

void TextFormat::keepCommon(const TextFormat& other) {
  eachField(*this, other, [](auto& mine, const auto& theirs) {
    // Unset and set also count as different, so a field once dropped stays unset however many
    // formats follow. Sizes 12, 14, 12 end unset, not 12.
    if (mine != theirs) mine.reset();
  });
}

CharFormat CharFormat::with(const TextFormat& change) const {
  CharFormat f = *this;
  if (change.font) f.font = *change.font;
  if (change.size) f.size = *change.size;
  // Drops bits above the RGB part: 0xFF336699 becomes 0x336699.
  if (change.color) f.color = *change.color & 0xFFFFFF;
  if (change.bold) f.bold = *change.bold;
  if (change.italic) f.italic = *change.italic;
  if (change.underline) f.underline = *change.underline;
  // A bad word throws here, but only the local copy has been changed, so the source format stays
  // intact.
  if (change.align) f.align = parseTextAlign(*change.align);
  if (change.leading) f.leading = *change.leading;
  if (change.letterSpacing) f.letterSpacing = *change.letterSpacing;
  if (change.leftMargin) f.leftMargin = *change.leftMargin;
  if (change.rightMargin) f.rightMargin = *change.rightMargin;
  if (change.indent) f.indent = *change.indent;
  return f;
}

TextFormat CharFormat::toTextFormat() const {
  TextFormat t;
  t.font = font;
  t.size = size;
  t.color = color;
  t.bold = bold;
  t.italic = italic;
  t.underline = underline;
  t.align = textAlignName(align);
  t.leading = leading;
  t.letterSpacing = letterSpacing;
  t.leftMargin = leftMargin;
  t.rightMargin = rightMargin;
  t.indent = indent;
  return t;
}

}  // namespace rt
