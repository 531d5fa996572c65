/*
 * Checks the geometry a TextLayout computes from styled text: line breaks, wrapping, alignment,
 * spacing, caret places, hit tests and the drawn pixels. Nearly everything goes through layOut,
 * which fills a StyledText and builds a layout from it; the checks then read lines and sizes.
 * Expectations compare layouts with each other or with the area width instead of fixing glyph
 * sizes. Positions are relative to the text area, with no gutter, since that belongs to the field.
 */
#include "rt/text/TextLayout.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "rt/text/Utf8.h"

namespace rt {
namespace {

// Fonts are pinned by the installed packages; this allows for rounding in pango's units.
constexpr double kTolerance = 0.5;

// Asks for "Arial", which the packaged font table maps to Liberation Sans.
CharFormat sans(double size = 12) {
  CharFormat f;
  f.font = "Arial";
  f.size = size;
  return f;
}

struct Laid {
  StyledText text;
  TextLayout layout;
};

// Lays out one run of text in a single format. The format is also given to build, so that empty
// text still has a font to size its caret line. The default width is wide enough that short
// samples are not cut.
Laid layOut(const std::string& utf8, const CharFormat& format, double width = 1000, bool wrap = false) {
  Laid l;
  l.text.append(utf8ToCodePoints(utf8), format);
  l.layout.build(l.text, width, wrap, format);
  return l;
}

TEST(TextLayout, MetricsGrowWithTextAndSize) {
  struct Case {
    const char* smaller;
    double smallerSize;
    const char* larger;
    double largerSize;
  };
  const Case cases[] = {
      {"Hello", 12, "Hello world", 12},
      {"Hello", 12, "Hello", 24},
      {"i", 16, "W", 16},
  };
  for (const auto& c : cases) {
    Laid a = layOut(c.smaller, sans(c.smallerSize));
    Laid b = layOut(c.larger, sans(c.largerSize));
    EXPECT_LT(a.layout.textWidth(), b.layout.textWidth()) << c.smaller << " / " << c.larger;
    EXPECT_LE(a.layout.textHeight(), b.layout.textHeight()) << c.smaller << " / " << c.larger;
  }
  Laid twice = layOut("Hello", sans(24));
  Laid once = layOut("Hello", sans(12));
  // The tolerance is doubled because doubling the smaller measurement also doubles its rounding
  // error.
  EXPECT_NEAR(twice.layout.textWidth(), 2 * once.layout.textWidth(), 2 * kTolerance);
  EXPECT_NEAR(twice.layout.textHeight(), 2 * once.layout.textHeight(), 2 * kTolerance);
  // A line is about as tall as the font's size and then some (ascent plus descent).
  EXPECT_GT(once.layout.textHeight(), 12);
  EXPECT_LT(once.layout.textHeight(), 12 * 1.5);
}

TEST(TextLayout, EmptyTextHasOneLineAndNoSize) {
  Laid l = layOut("", sans());
  EXPECT_EQ(l.layout.numLines(), 1);
  EXPECT_EQ(l.layout.textWidth(), 0);
  EXPECT_EQ(l.layout.textHeight(), 0);
  EXPECT_GT(l.layout.caretRect(0).height, 10);  // a caret still has a line to stand on
}

TEST(TextLayout, LineBreaksMakeParagraphs) {
  struct Case {
    const char* text;
    int lines;
  };
  // Each break adds a line, even at the end of the text, so "a\n" has two and "\n\n" three. "\r\n"
  // counts as one break.
  const Case cases[] = {{"one", 1}, {"a\nb\nc", 3}, {"a\r\nb", 2}, {"a\rb", 2}, {"a\n", 2}, {"\n\n", 3}};
  for (const auto& c : cases) EXPECT_EQ(layOut(c.text, sans()).layout.numLines(), c.lines) << c.text;

  Laid l = layOut("ab\r\ncd", sans());
  EXPECT_EQ(l.layout.lines()[0].begin, 0);
  EXPECT_EQ(l.layout.lines()[0].end, 4);  // the whole \r\n belongs to the first line
  // Indices count the break characters: "ab" is 0 and 1, the break 2 and 3, and "c" is 4.
  EXPECT_EQ(l.layout.lines()[1].begin, 4);
}

TEST(TextLayout, WrapsAtTheAreaWidth) {
  const std::string words = "the quick brown fox jumps over the lazy dog again and again";
  Laid unwrapped = layOut(words, sans(), 100, false);
  // Without wrapping the area width does not limit the line, which runs past 100.
  EXPECT_EQ(unwrapped.layout.numLines(), 1);
  EXPECT_GT(unwrapped.layout.textWidth(), 100);

  Laid wrapped = layOut(words, sans(), 100, true);
  EXPECT_GT(wrapped.layout.numLines(), 3);
  for (const TextLine& line : wrapped.layout.lines()) EXPECT_LE(line.width, 100 + kTolerance);
  EXPECT_EQ(wrapped.layout.lines().front().begin, 0);
  EXPECT_EQ(wrapped.layout.lines().back().end, int(words.size()));
  // Lines cover the text without gaps or overlaps: the space at a wrap belongs to a line, so every
  // index has a line to put its caret on.
  for (size_t i = 1; i < wrapped.layout.lines().size(); ++i)
    EXPECT_EQ(wrapped.layout.lines()[i].begin, wrapped.layout.lines()[i - 1].end);

  // A word longer than the area breaks inside itself rather than overflowing.
  Laid longWord = layOut("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", sans(), 60, true);
  EXPECT_GT(longWord.layout.numLines(), 2);
  EXPECT_LE(longWord.layout.textWidth(), 60 + kTolerance);
}

TEST(TextLayout, AlignmentPlacesLinesInTheArea) {
  const double area = 300;
  struct Case {
    TextAlign align;
    double expectedOffset;  // as a share of the free room
  };
  const Case cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1}, {TextAlign::Justify, 0}};
  for (const auto& c : cases) {
    CharFormat f = sans();
    f.align = c.align;
    Laid l = layOut("Middle", f, area);
    const TextLine& line = l.layout.lines()[0];
    // The free room is 300 less the line's width, and "Center" puts half of it on the left.
    // "Justify" gives 0 because a single line is also the last one, which is not stretched.
    EXPECT_NEAR(line.x, (area - line.width) * c.expectedOffset, kTolerance) << textAlignName(c.align);
  }
  // Text wider than the area starts at its left edge whatever the alignment.
  CharFormat right = sans();
  right.align = TextAlign::Right;
  EXPECT_EQ(layOut("a rather long line of text", right, 20).layout.lines()[0].x, 0);
}

TEST(TextLayout, JustifyStretchesAllButTheLastLine) {
  CharFormat f = sans();
  f.align = TextAlign::Justify;
  Laid l = layOut("aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr ss tt uu", f, 80, true);
  // Stops the test if the text did not wrap, as the first line would then also be the last and
  // stay unstretched.
  ASSERT_GT(l.layout.numLines(), 2);
  EXPECT_NEAR(l.layout.lines()[0].width, 80, 2);
  EXPECT_LT(l.layout.lines().back().width, 70);
}

TEST(TextLayout, MarginsAndIndentShiftLines) {
  CharFormat f = sans();
  f.leftMargin = 10;
  f.rightMargin = 20;
  f.indent = 15;
  Laid l = layOut("one two three four five six seven eight nine ten", f, 150, true);
  ASSERT_GT(l.layout.numLines(), 2);
  // The first line gets margin and indent, 10 + 15; a wrapped line gets the margin alone.
  EXPECT_EQ(l.layout.lines()[0].x, 25);
  EXPECT_EQ(l.layout.lines()[1].x, 10);
  for (const TextLine& line : l.layout.lines()) EXPECT_LE(line.x + line.width, 150 - 20 + kTolerance);

  CharFormat centred = sans();
  centred.align = TextAlign::Center;
  centred.leftMargin = 40;
  const TextLine c = layOut("x", centred, 200).layout.lines()[0];
  // The left margin narrows the room to 200 - 40 = 160, and the line is centred in that, not in
  // the full area.
  EXPECT_NEAR(c.x, 40 + (160 - c.width) / 2, kTolerance);
}

TEST(TextLayout, LeadingAddsBetweenLinesOnly) {
  for (double leading : {2.0, 7.5, -1.0}) {
    CharFormat plain = sans();
    CharFormat spaced = sans();
    spaced.leading = leading;
    for (const char* text : {"one", "one\ntwo", "one\ntwo\nthree"}) {
      Laid a = layOut(text, plain);
      Laid b = layOut(text, spaced);
      // n lines have n - 1 gaps: three lines with leading 7.5 grow by 15, with -1 they shrink by
      // 2, and a single line stays as it is.
      EXPECT_NEAR(b.layout.textHeight() - a.layout.textHeight(), leading * (a.layout.numLines() - 1), 1e-6) << text;
    }
  }
}

TEST(TextLayout, BoldAndLetterSpacingAreWider) {
  CharFormat bold = sans();
  bold.bold = true;
  CharFormat spaced = sans();
  spaced.letterSpacing = 3;
  double regular = layOut("Heavy words", sans()).layout.textWidth();
  EXPECT_GT(layOut("Heavy words", bold).layout.textWidth(), regular + 1);
  // The spacing goes between the 11 characters.
  EXPECT_NEAR(layOut("Heavy words", spaced).layout.textWidth(), regular + 3 * 10, 1.5);
}

TEST(TextLayout, MixedSizesOnALineTakeTheTallest) {
  StyledText t;
  t.append(U"small ", sans(10));
  t.append(U"LARGE", sans(30));
  TextLayout layout;
  layout.build(t, 1000, false, sans());
  double large = layOut("LARGE", sans(30)).layout.textHeight();
  // The small run on the same line must not add to the height.
  EXPECT_NEAR(layout.textHeight(), large, kTolerance);
}

TEST(TextLayout, CaretAndHitTestAgree) {
  Laid l = layOut("abc\ndef", sans(20));
  // Starts below zero so that the first caret may stand at x = 0 and still pass the strict
  // comparison.
  double previous = -1;
  for (int i = 0; i <= 3; ++i) {
    Rectangle caret = l.layout.caretRect(i);
    EXPECT_GT(caret.x, previous) << i;
    EXPECT_EQ(caret.y, 0);
    previous = caret.x;
  }
  // Index 3 is the line break, so 5 lies between "d" and "e" on the second line.
  Rectangle secondLine = l.layout.caretRect(5);
  EXPECT_EQ(secondLine.y, l.layout.lines()[1].top);
  // One unit right of the caret is still in the left half of "e", which resolves to the index
  // before that letter.
  EXPECT_EQ(l.layout.indexAtPoint(secondLine.x + 1, secondLine.y + 5), 5);
  EXPECT_EQ(l.layout.indexAtPoint(-50, 5), 0);
  EXPECT_EQ(l.layout.indexAtPoint(500, 5), 3);    // past the end of the first line: before its break
  EXPECT_EQ(l.layout.indexAtPoint(500, 500), 7);  // below everything: the end
}

TEST(TextLayout, DrawsInkInTheTextColour) {
  CharFormat f = sans(40);
  f.color = 0x00C000;
  Laid l = layOut("\u2588\u2588", f);  // full blocks: solid ink to probe
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 80);
  cairo_t* cr = cairo_create(surface);
  l.layout.draw(cr);
  cairo_destroy(cr);
  // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
  cairo_surface_flush(surface);
  auto pixel = [&](int x, int y) {
    // The stride is in bytes, so the row is found on the byte pointer before it is cast to 32-bit
    // pixels.
    auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
    return row[x];
  };
  const TextLine& line = l.layout.lines()[0];
  // A third of the ascent above the baseline lies well inside the block glyphs.
  int midY = int(line.baseline() - line.ascent / 3);
  // A quarter of the width is the middle of the first of two blocks, away from its edges, where
  // blending could alter the colour. Full alpha is put in front of the text colour.
  EXPECT_EQ(pixel(int(line.width / 4), midY), 0xFF00C000u);
  EXPECT_EQ(pixel(int(line.width) + 20, midY), 0x00000000u);  // right of the text: nothing
  cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace rt
