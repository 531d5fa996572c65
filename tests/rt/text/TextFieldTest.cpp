/*
 * Exercises TextField without a stage: box sizing, formats, HTML, scrolling and access by property
 * name. Text goes in through setters or markup, takes on formats, and is laid out; the tests then
 * read the outcome from the field's metrics or its layout. The box is the layout's text size plus
 * a gutter when auto-sizing is on, and otherwise what the caller set. Text put in as plain text
 * takes the default format, so that format has to be set before the text.
 */
#include "rt/text/TextField.h"

#include <gtest/gtest.h>

#include "rt/display/Sprite.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

constexpr double kTolerance = 0.5;

// Sets the default format first, since setText gives its characters the default of that moment.
// With the order swapped, the text would be set in the class defaults.
std::shared_ptr<TextField> field(const std::string& text, double size = 14) {
  auto f = std::make_shared<TextField>();
  TextFormat format;
  format.font = "Arial";
  format.size = size;
  f->setDefaultTextFormat(format);
  f->setText(text);
  return f;
}

TEST(TextField, ClassicDefaults) {
  TextField f;
  EXPECT_EQ(f.boxWidth(), 100);
  EXPECT_EQ(f.boxHeight(), 100);
  EXPECT_EQ(f.text(), "");
  EXPECT_EQ(f.type(), "dynamic");
  EXPECT_EQ(f.autoSize(), "none");
  EXPECT_TRUE(f.selectable());
  EXPECT_FALSE(f.wordWrap());
  // Empty text still counts as one line.
  EXPECT_EQ(f.numLines(), 1);
  EXPECT_EQ(f.defaultTextFormat().size, 12);
  EXPECT_EQ(f.defaultTextFormat().align, "left");
}

TEST(TextField, TextMetricsLeaveOutTheGutter) {
  auto f = field("Measure me");
  EXPECT_NEAR(f->textWidth(), f->layout().textWidth(), 1e-9);
  f->setAutoSize("left");
  // The 4 is a gutter of 2 on both sides of the text, which the box includes and textWidth leaves
  // out.
  EXPECT_NEAR(f->boxWidth(), f->textWidth() + 4, 1e-9);
  EXPECT_NEAR(f->boxHeight(), f->textHeight() + 4, 1e-9);
  EXPECT_NEAR(f->width(), f->boxWidth(), 1e-9);  // the box is the field's bounds
}

TEST(TextField, AutoSizeKeepsItsAnchor) {
  struct Case {
    const char* mode;
    double anchorShare;  // 0 left edge, 0.5 middle, 1 right edge stays put
  };
  const Case cases[] = {{"left", 0}, {"center", 0.5}, {"right", 1}};
  for (const auto& c : cases) {
    auto f = field("short");
    f->setX(200);
    f->setWidth(300);
    f->setAutoSize(c.mode);
    // With x = 200 and width 300 the fixed point is 200 for "left", 350 for "center" and 500 for
    // "right".
    double anchor = 200 + 300 * c.anchorShare;
    // Checked once after switching the mode on, which shrinks the box, and again after longer text
    // has widened it. In "center" and "right" x has to move to make up for the new width.
    EXPECT_NEAR(f->x() + f->boxWidth() * c.anchorShare, anchor, 1e-9) << c.mode;
    double widthBefore = f->boxWidth();
    f->setText("a much longer text than before");
    EXPECT_GT(f->boxWidth(), widthBefore) << c.mode;
    EXPECT_NEAR(f->x() + f->boxWidth() * c.anchorShare, anchor, 1e-9) << c.mode;
  }
  EXPECT_THROW(field("x")->setAutoSize("middle"), ArgumentError);
}

TEST(TextField, AutoSizeWithWordWrapGrowsDownOnly) {
  auto f = field("one two three four five six seven eight nine ten eleven twelve");
  f->setWidth(120);
  f->setWordWrap(true);
  f->setAutoSize("center");
  // With word wrap on, the width is the caller's and only the height follows the text. The anchor
  // mode then has nothing to move, so x stays 0 even for "center".
  EXPECT_EQ(f->boxWidth(), 120);
  EXPECT_EQ(f->x(), 0);
  EXPECT_GT(f->numLines(), 2);
  EXPECT_NEAR(f->boxHeight(), f->textHeight() + 4, 1e-9);
  // Lines have the box width less the gutter: 120 - 4 = 116.
  for (const TextLine& line : f->layout().lines()) EXPECT_LE(line.width, 116 + kTolerance);
}

TEST(TextField, WidthSetsTheBoxNotTheScale) {
  auto f = field("x");
  f->setWidth(250);
  f->setHeight(40);
  EXPECT_EQ(f->scaleX(), 1);
  EXPECT_EQ(f->boxWidth(), 250);
  // Setting by name has to end in the same box resize as setWidth, not in a scale change.
  f->setProperty("width", 300);
  EXPECT_EQ(f->boxWidth(), 300);
  EXPECT_EQ(f->getProperty("height").toNumber(), 40);
  // Scaled: the box takes the width in the parent's units.
  auto parent = std::make_shared<Sprite>();
  parent->addChild(f);
  f->setScaleX(2);
  f->setWidth(300);
  // 300 in the parent's units at scale 2 is a box of 300 / 2 = 150, and width() multiplies it
  // back.
  EXPECT_EQ(f->boxWidth(), 150);
  EXPECT_NEAR(f->width(), 300, 1e-9);
}

TEST(TextField, RangeFormatsAndNewText) {
  auto f = field("Hello world");
  TextFormat bold;
  bold.bold = true;
  bold.color = 0xFF0000;
  // The end index is exclusive: 0 to 5 covers "Hello" and leaves the space alone.
  f->setTextFormat(bold, 0, 5);
  EXPECT_EQ(f->getTextFormat(0, 5).bold, true);
  EXPECT_EQ(f->getTextFormat(0, 5).color, 0xFF0000u);
  EXPECT_FALSE(f->getTextFormat().bold.has_value());  // mixed over the whole text
  EXPECT_EQ(f->getTextFormat().size, 14);             // shared by all
  EXPECT_EQ(f->getTextFormat(6).bold, false);         // one character

  // Appended text takes the default format, not the format of the text before it.
  f->appendText("!");
  // "Hello world" has 11 characters, so the "!" sits at index 11.
  EXPECT_EQ(f->getTextFormat(11).bold, false);
  f->replaceText(0, 5, "Howdy");
  EXPECT_EQ(f->text(), "Howdy world!");
  // Replacement text takes the default format too: "Howdy" is plain although the "Hello" it
  // replaced was bold.
  EXPECT_EQ(f->getTextFormat(0, 5).bold, false);

  f->setTextFormat(bold);  // the whole text
  EXPECT_EQ(f->getTextFormat().bold, true);
  f->setText("fresh");
  EXPECT_EQ(f->getTextFormat().bold, false);

  // "fresh" has 5 characters. A range starting beyond the text throws here, where StyledText's
  // replace clamps.
  EXPECT_THROW(f->setTextFormat(bold, 99, 100), RangeError);
  TextFormat badAlign;
  badAlign.align = "sideways";
  EXPECT_THROW(f->setTextFormat(badAlign), ArgumentError);
  // The align name is checked when the default is set, not put off until text uses it.
  EXPECT_THROW(f->setDefaultTextFormat(badAlign), ArgumentError);
}

TEST(TextField, BoldRangeWidensTheText) {
  auto plain = field("Wide words here");
  auto bolder = field("Wide words here");
  TextFormat bold;
  bold.bold = true;
  bolder->setTextFormat(bold, 0, 4);
  EXPECT_GT(bolder->textWidth(), plain->textWidth());
}

TEST(TextField, TextColorReachesAllText) {
  auto f = field("abc");
  TextFormat red;
  red.color = 0xFF0000;
  f->setTextFormat(red, 0, 1);
  // Overrides the red on the first character and also changes the default format, which is why the
  // "d" appended afterwards is green.
  f->setTextColor(0x00FF00);
  EXPECT_EQ(f->getTextFormat().color, 0x00FF00u);
  f->appendText("d");
  EXPECT_EQ(f->getTextFormat(3).color, 0x00FF00u);
}

TEST(TextField, HtmlText) {
  struct Case {
    const char* html;
    const char* text;
    int lines;
  };
  // Tag names match in either case, and unknown tags vanish while their content stays. A second
  // paragraph starts a new line without leaving a break after the last one. Numeric entities may
  // be decimal or hex: 65 is "A", hex 42 is "B". A "<" whose tag is not closed is kept as text.
  const Case cases[] = {
      {"plain", "plain", 1},
      {"one<br>two<BR/>three", "one\ntwo\nthree", 3},
      {"<b>bold</b> and <i>italic</i>", "bold and italic", 1},
      {"a &lt;b&gt; &amp; &quot;c&quot; &#65;&#x42;", "a <b> & \"c\" AB", 1},
      {"<p>first</p><p align=\"center\">second</p>", "first\nsecond", 2},
      {"<unknown attr=1>kept</unknown>", "kept", 1},
      {"dangling <b", "dangling <b", 1},
  };
  for (const auto& c : cases) {
    auto f = field("");
    f->setHtmlText(c.html);
    EXPECT_EQ(f->text(), c.text) << c.html;
    EXPECT_EQ(f->numLines(), c.lines) << c.html;
  }

  auto f = field("");
  f->setHtmlText("x<b>y</b><font color=\"#00FF00\" size=\"20\">z</font>");
  EXPECT_EQ(f->getTextFormat(0).bold, false);
  EXPECT_EQ(f->getTextFormat(1).bold, true);
  EXPECT_EQ(f->getTextFormat(2).color, 0x00FF00u);
  EXPECT_EQ(f->getTextFormat(2).size, 20);

  // What htmlText gives back reads in as the same text and formats.
  auto copy = field("");
  copy->setHtmlText(f->htmlText());
  EXPECT_EQ(copy->text(), "xyz");
  // Compares one character at a time, because a format read over the whole text would have its
  // differing fields empty and hide a mismatch.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(copy->getTextFormat(i), f->getTextFormat(i)) << i;

  auto escaped = field("a<b>&\nc");
  // Text in the field's own default format comes out without tags. Markup characters are escaped
  // and the newline becomes a br tag, so reading it in cannot mistake the text for markup.
  EXPECT_EQ(escaped->htmlText(), "a&lt;b&gt;&amp;<br>c");

  f->setHtmlText("<font size=\"+6\">big</font><font size=\"-4\">small</font>");
  EXPECT_EQ(f->getTextFormat(0).size, 20);  // the field's 14 + 6
  // Index 3 is the "s" of "small". Its size is 14 - 4 = 10, counted from the field's default and
  // not from the 20 of the run before it.
  EXPECT_EQ(f->getTextFormat(3).size, 10);
}

TEST(TextField, ScrollsByLines) {
  auto f = field("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
  f->setHeight(60);
  // Scroll positions are line numbers starting at 1, so 1 means that nothing is scrolled.
  EXPECT_EQ(f->scrollV(), 1);
  EXPECT_GT(f->maxScrollV(), 1);
  EXPECT_LT(f->bottomScrollV(), 10);
  f->setScrollV(100);
  // 100 is beyond the end and clamps to the largest position, at which the tenth line is the
  // bottom one. Below the range, -3 clamps to 1.
  EXPECT_EQ(f->scrollV(), f->maxScrollV());
  EXPECT_EQ(f->bottomScrollV(), 10);
  f->setScrollV(-3);
  EXPECT_EQ(f->scrollV(), 1);
}

TEST(TextField, PropertiesByName) {
  auto f = field("hi");
  f->setProperty("text", "by name");
  f->setProperty("wordWrap", true);
  f->setProperty("border", true);
  f->setProperty("borderColor", 0x123456);
  f->setProperty("type", "input");
  f->setProperty("restrict", "0-9");
  EXPECT_EQ(f->text(), "by name");
  EXPECT_TRUE(f->wordWrap());
  EXPECT_EQ(f->borderColor(), 0x123456u);
  EXPECT_TRUE(f->isInput());
  EXPECT_EQ(f->getProperty("restrict").toString(), "0-9");
  // "by name" has 7 characters.
  EXPECT_EQ(f->getProperty("length").toInt(), 7);
  EXPECT_EQ(f->getProperty("numLines").toInt(), 1);
  // Names resolve for the text properties and for position alike.
  EXPECT_TRUE(f->hasProperty("textWidth"));
  EXPECT_TRUE(f->hasProperty("x"));
  f->callMethod("appendText", {Value("!")});
  EXPECT_EQ(f->text(), "by name!");
  EXPECT_THROW(f->setProperty("type", "static"), ArgumentError);
}

}  // namespace
}  // namespace rt
