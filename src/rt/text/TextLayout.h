#pragma once
// Lays out styled text with pango inside a text area (a field's box less its gutter) and
// draws it with cairo. Each paragraph takes its alignment, margins, indent and leading from
// its first character. Lines stack top-down: a line is as tall as its tallest font's ascent
// plus descent, and each line but the last adds its paragraph's leading below it.
// Positions are in text-area pixels at scale 1; metrics do not depend on the drawing scale.
// Use on the program thread only (see TextContext.h).
#include <vector>

#include "rt/geom/Rectangle.h"
#include "rt/text/StyledText.h"

extern "C" {
typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoLayoutLine PangoLayoutLine;
}

namespace rt {

struct TextLine {
  int begin = 0, end = 0;  // characters, the line break included
  double x = 0;            // left edge of the line's text
  double top = 0;
  double width = 0;
  double ascent = 0, descent = 0;
  double leading = 0;
  double height() const { return ascent + descent; }
  double baseline() const { return top + ascent; }
};

class TextLayout {
 public:
  TextLayout() = default;
  ~TextLayout();
  TextLayout(TextLayout&&) noexcept;
  TextLayout& operator=(TextLayout&&) noexcept;
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // areaWidth: the width lines wrap at (with wordWrap) and align in. `emptyFormat` sizes the
  // line of an empty text, so a caret has a height.
  void build(const StyledText& text, double areaWidth, bool wordWrap, const CharFormat& emptyFormat);

  const std::vector<TextLine>& lines() const { return lines_; }
  int numLines() const { return int(lines_.size()); }
  // The widest line including its margins and indent, and the height of all lines; 0 for no text.
  double textWidth() const { return textWidth_; }
  double textHeight() const { return textHeight_; }

  // Draws every line with the text area's top-left at the current origin of `cr`.
  void draw(cairo_t* cr) const;
  // The caret before character `index` (0..length): x, line top, line height, zero width.
  Rectangle caretRect(int index) const;
  // The character position nearest to a point in the text area.
  int indexAtPoint(double x, double y) const;

 private:
  struct Paragraph {
    PangoLayout* layout = nullptr;
    int begin = 0;                  // first character
    std::vector<int> byteOfChar;    // byte offset of each character, plus the end
    int firstLine = 0;              // index into lines_
  };
  struct PlacedLine {
    PangoLayoutLine* line;
    int paragraph;
    double logicalX;  // the line's own logical left, subtracted when drawing at x
  };
  void release();
  int charOfByte(const Paragraph& p, int byte) const;
  int lineOfIndex(int index) const;

  std::vector<Paragraph> paragraphs_;
  std::vector<TextLine> lines_;
  std::vector<PlacedLine> placed_;
  double textWidth_ = 0, textHeight_ = 0;
  int length_ = 0;
};

}  // namespace rt
