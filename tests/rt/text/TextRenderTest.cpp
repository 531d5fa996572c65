/*
 * Draws text fields and checks the result, either by rendering a whole Stage to a bitmap and
 * probing single pixels or by calling renderContent on one field and looking at the raster it
 * fills in. Text probes are worked out from the field's own layout, so they follow the font's
 * metrics instead of fixed positions. Colours are set as 0xRRGGBB but read back with alpha in the
 * top byte: 0xC00000 comes back as 0xFFC00000.
 */
#include <gtest/gtest.h>

#include "rt/display/BitmapData.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "rt/text/LogCapture.h"
#include "rt/text/TextField.h"

namespace rt {
namespace {

// A field of solid block glyphs, so probes inside the text land on full ink.
std::shared_ptr<TextField> blockField(std::uint32_t color) {
  auto f = std::make_shared<TextField>();
  TextFormat format;
  format.font = "DejaVu Sans";
  format.size = 40;
  format.color = color;
  // Set before the text, so that the text which follows takes on this size and colour.
  f->setDefaultTextFormat(format);
  f->setText("\u2588\u2588\u2588");
  f->setAutoSize("left");
  return f;
}

struct TextRender : ::testing::Test {
  std::shared_ptr<Stage> stageOwner = std::make_shared<Stage>(300, 200);
  // Bound to what stageOwner holds, so it has to stay declared after it: members are initialised
  // in declaration order.
  Stage& stage = *stageOwner;
  Renderer renderer;
  void SetUp() override {
    // Stage, window and bitmap are all 300 by 200, so a stage coordinate is also a pixel index.
    // The probes in the tests rely on that.
    stage.setWindowSize(300, 200);
    stage.setColor(0xFFFFFF);
  }
  std::shared_ptr<BitmapData> render() { return renderer.renderToBitmap(stage, 300, 200); }
};

TEST_F(TextRender, TextHasInkOfItsColourWhereItIs) {
  auto field = blockField(0xC00000);
  // The box was fitted to the text by "left". With fitting off it can be made 40 wider, which
  // leaves a strip without glyphs on the right. The background probe, 10 in from the new edge,
  // lies 30 past the old one.
  field->setAutoSize("none");
  field->setWidth(field->boxWidth() + 40);
  field->setX(20);
  field->setY(30);
  field->setBackground(true);
  field->setBackgroundColor(0x0000FF);
  field->setBorder(true);
  field->setBorderColor(0x00FF00);
  stage.addChild(field);
  auto image = render();

  const TextLine& line = field->layout().lines()[0];
  // Field position, gutter and line offset lead to the start of the text, half the width to the
  // middle of the blocks. A third of the ascent above the baseline is well inside their ink.
  int inkX = int(20 + TextField::kGutter + line.x + line.width / 2);
  int inkY = int(30 + TextField::kGutter + line.baseline() - line.ascent / 3);
  EXPECT_EQ(image->getPixel32(inkX, inkY), 0xFFC00000u);
  // Past the text the box shows its background, the box's edge the border, outside it the stage.
  EXPECT_EQ(image->getPixel32(int(20 + field->boxWidth() - 10), inkY), 0xFF0000FFu);
  EXPECT_EQ(image->getPixel32(20, inkY), 0xFF00FF00u);
  EXPECT_EQ(image->getPixel32(10, inkY), 0xFFFFFFFFu);
  EXPECT_EQ(image->getPixel32(int(20 + field->boxWidth() + 5), inkY), 0xFFFFFFFFu);
}

TEST_F(TextRender, ScaledFieldsAreDrawnAtScreenResolution) {
  auto field = blockField(0x000000);
  field->setScaleX(3);
  field->setScaleY(3);
  stage.addChild(field);
  ContentRaster raster;
  RenderRequest request;
  // renderContent is called without a Renderer, so the request itself has to carry the scale that
  // the field has on screen.
  request.screenScale = 3;
  ASSERT_TRUE(field->renderContent(request, raster));
  // The raster is counted in screen pixels and its placement shrinks it back to field units: a box
  // 50 wide gives 150 pixels, placed at a scale of 1/3.
  EXPECT_EQ(raster.surface.width(), int(std::ceil(field->boxWidth() * 3)));
  EXPECT_NEAR(raster.placement.a, 1.0 / 3, 1e-12);
}

TEST_F(TextRender, RasterIsKeptUntilSomethingChanges) {
  auto field = blockField(0x000000);
  stage.addChild(field);
  RenderRequest request;
  ContentRaster first, second, third, fourth;
  ASSERT_TRUE(field->renderContent(request, first));
  ASSERT_TRUE(field->renderContent(request, second));
  EXPECT_EQ(first.surface.get(), second.surface.get());
  // Read after both renders, so the difference checked below can only come from appendText.
  unsigned generation = field->contentGeneration();

  field->appendText("\u2588");
  EXPECT_NE(field->contentGeneration(), generation);
  ASSERT_TRUE(field->renderContent(request, third));
  EXPECT_NE(third.surface.get(), second.surface.get());
  EXPECT_GT(third.surface.width(), second.surface.width());

  // The text stays the same here. A new scale alone must also lead to a new surface, as the kept
  // one has the wrong resolution.
  request.screenScale = 2;
  ASSERT_TRUE(field->renderContent(request, fourth));
  EXPECT_NE(fourth.surface.get(), third.surface.get());
}

TEST_F(TextRender, EmptyPlainFieldDrawsNothing) {
  TextField field;
  ContentRaster raster;
  EXPECT_FALSE(field.renderContent(RenderRequest{}, raster));
  // A border is reason enough to draw, even with no text in the field.
  field.setBorder(true);
  EXPECT_TRUE(field.renderContent(RenderRequest{}, raster));
}

TEST_F(TextRender, FocusedInputShowsACaret) {
  auto field = std::make_shared<TextField>();
  field->setType("input");
  TextFormat format;
  format.size = 30;
  format.color = 0x00AA00;
  field->setDefaultTextFormat(format);
  field->setX(10);
  field->setY(10);
  stage.addChild(field);
  // Renders afresh on each call and samples the middle of the caret's height at the text's left
  // edge. The field has no text, so the caret is the only ink that can show up there.
  auto caretColumn = [&] {
    auto image = render();
    int y = int(10 + TextField::kGutter + field->layout().caretRect(0).height / 2);
    return image->getPixel32(int(10 + TextField::kGutter), y);
  };
  EXPECT_EQ(caretColumn(), 0xFFFFFFFFu);
  stage.setFocus(field.get());
  EXPECT_EQ(caretColumn(), 0xFF00AA00u);
}

TEST_F(TextRender, FocusedInputHighlightsItsSelection) {
  auto field = std::make_shared<TextField>();
  field->setType("input");
  TextFormat format;
  format.size = 30;
  field->setDefaultTextFormat(format);
  field->setText("a      b");
  stage.addChild(field);
  stage.setFocus(field.get());
  const TextLayout& l = field->layout();
  // Halfway between carets 2 and 5, which is among the spaces: no glyph can colour this pixel,
  // only the highlight.
  double spaceX = TextField::kGutter + (l.caretRect(2).x + l.caretRect(5).x) / 2;
  int y = int(TextField::kGutter + l.lines()[0].height() / 2);
  EXPECT_EQ(render()->getPixel32(int(spaceX), y), 0xFFFFFFFFu);
  field->setSelection(1, 7);
  std::uint32_t selected = render()->getPixel32(int(spaceX), y);
  EXPECT_NE(selected, 0xFFFFFFFFu);
  EXPECT_GT(selected & 0xFF, (selected >> 16) & 0xFF);  // a blue tint
  // The selection is left as it was; losing the focus alone must take the highlight away.
  stage.setFocus(nullptr);
  EXPECT_EQ(render()->getPixel32(int(spaceX), y), 0xFFFFFFFFu);
}

TEST_F(TextRender, MissingFontLogsOnceAndStillDraws) {
  // Made before the field, so that it sees messages from the first font lookup on.
  testing::LogCapture log;
  auto field = std::make_shared<TextField>();
  TextFormat format;
  format.font = "Font That Is Not There";
  format.size = 30;
  field->setDefaultTextFormat(format);
  field->setText("\u2588");
  field->setAutoSize("left");
  stage.addChild(field);
  EXPECT_GT(field->textWidth(), 5);
  // More text and a render give the lookup further chances to log. The count must still be one.
  field->appendText("\u2588");
  auto image = render();
  EXPECT_EQ(log.countContaining("\"Font That Is Not There\""), 1);
  const TextLine& line = field->layout().lines()[0];
  // The format sets no colour, so the ink is expected in black.
  EXPECT_EQ(image->getPixel32(int(2 + line.width / 2), int(2 + line.baseline() - line.ascent / 3)), 0xFF000000u);
}

}  // namespace
}  // namespace rt
