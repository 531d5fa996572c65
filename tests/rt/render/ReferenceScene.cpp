#include "rt/render/ReferenceScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "rt/display/Bitmap.h"
#include "rt/display/DropShadowFilter.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"

namespace rt::testsupport {
namespace {

std::shared_ptr<Shape> rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(rgb, alpha);
  s->graphics().drawRect(0, 0, w, h);
  s->setX(x);
  s->setY(y);
  return s;
}

}  // namespace

void buildReferenceScene(Stage& stage) {
  stage.setContentSize(kReferenceWidth, kReferenceHeight);
  stage.setWindowSize(kReferenceWidth, kReferenceHeight);
  stage.setScaleMode("showAll");
  stage.setColor(0xFFFFFF);
  stage.setQualityLevel(StageQuality::High);

  // Opaque red, then half-transparent blue over part of it.
  stage.addChild(rect(10, 10, 60, 40, 0xFF0000));
  stage.addChild(rect(40, 20, 60, 40, 0x0000FF, 0.5));

  // Two rotated containers adding up to a quarter turn: the 40x10 bar stands upright left of x=160.
  auto outer = std::make_shared<Sprite>();
  outer->setX(160);
  outer->setY(60);
  outer->setRotation(30);
  auto inner = std::make_shared<Sprite>();
  inner->setRotation(60);
  inner->addChild(rect(0, 0, 40, 10, 0x00FF00));
  outer->addChild(inner);
  stage.addChild(outer);

  // A purple square turned 45 degrees about its corner at (240, 40).
  auto diamond = rect(240, 40, 40, 40, 0x800080);
  diamond->setRotation(45);
  stage.addChild(diamond);

  // A half-transparent orange bitmap, and a 2x2 bitmap blown up 10x without smoothing.
  stage.addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 20, true, 0x80FF8000)))->setY(150);
  stage.getChildAt(stage.numChildren() - 1)->setX(20);
  auto pixels = std::make_shared<BitmapData>(2, 2, false, 0);
  pixels->setPixel32(0, 0, 0xFFFF0000);
  pixels->setPixel32(1, 0, 0xFF00FF00);
  pixels->setPixel32(0, 1, 0xFF0000FF);
  pixels->setPixel32(1, 1, 0xFFFFFFFF);
  auto big = std::make_shared<Bitmap>(pixels);
  big->setX(50);
  big->setY(150);
  big->setScaleX(10);
  big->setScaleY(10);
  stage.addChild(big);

  // A black-to-white linear gradient and a red-to-blue radial one.
  auto linear = std::make_shared<Shape>();
  Matrix box;
  box.createGradientBox(100, 20);
  linear->graphics().beginGradientFill(GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 1}, {0, 255}, box);
  linear->graphics().drawRect(0, 0, 100, 20);
  linear->setX(100);
  linear->setY(150);
  stage.addChild(linear);
  auto radial = std::make_shared<Shape>();
  Matrix circleBox;
  circleBox.createGradientBox(40, 40, 0, -20, -20);
  radial->graphics().beginGradientFill(GradientType::Radial, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, circleBox);
  radial->graphics().drawCircle(0, 0, 20);
  radial->setX(260);
  radial->setY(160);
  stage.addChild(radial);

  // A yellow square with a sharp half-black shadow 4 pixels down and right.
  auto shadowed = rect(200, 190, 30, 30, 0xFFFF00);
  shadowed->setFilters({std::make_shared<DropShadowFilter>(4 * std::sqrt(2.0), 45, 0x000000, 0.5, 1, 1)});
  stage.addChild(shadowed);

  // Grey with red +100 at half red, green -50; then the same inside a half-transparent container.
  ColorTransform offsets(0.5, 1, 1, 1, 100, -50, 0, 0);
  auto tinted = rect(10, 200, 40, 30, 0x808080);
  tinted->setColorTransform(offsets);
  stage.addChild(tinted);
  auto faded = std::make_shared<Sprite>();
  faded->setAlpha(0.5);
  auto tintedInside = rect(60, 200, 40, 30, 0x808080);
  tintedInside->setColorTransform(offsets);
  faded->addChild(tintedInside);
  stage.addChild(faded);

  // A text field on a cyan background: one red full-block glyph, whose ink covers the middle of
  // its cell whatever the face's exact metrics.
  auto text = std::make_shared<TextField>();
  text->setX(175);
  text->setY(100);
  text->setWidth(50);
  text->setHeight(34);
  text->setBackground(true);
  text->setBackgroundColor(0x00FFFF);
  text->setDefaultTextFormat(TextFormat{.font = "DejaVu Sans", .size = 24, .color = 0xFF0000});
  text->setText("\u2588\u2588");
  stage.addChild(text);
}

const std::vector<Probe>& referenceProbes() {
  static const std::vector<Probe> probes = {
      {"white background", 5, 5, 0xFFFFFF, 0},
      {"opaque red", 20, 15, 0xFF0000, 0},
      // blue at 128/255 over red: red 255*127/255 = 127, blue 128
      {"half blue over red", 50, 30, 0x7F0080, 2},
      {"half blue over white", 90, 55, 0x7F7FFF, 2},
      {"bar inside after two rotations", 155, 80, 0x00FF00, 3},
      {"right of the bar", 163, 80, 0xFFFFFF, 3},
      {"above the bar", 155, 57, 0xFFFFFF, 3},
      {"diamond centre", 240, 68, 0x800080, 3},
      {"outside the diamond's upper right edge", 262, 50, 0xFFFFFF, 3},
      // the edge passes through this pixel's centre: half purple, half white
      {"on the diamond's rotated edge", 255, 55, 0xC080C0, 16},
      // orange at 128 over white: 255, 64 + 127, 0 + 127
      {"half orange bitmap", 30, 160, 0xFFBF7F, 2},
      {"nearest red quadrant", 55, 155, 0xFF0000, 0},
      {"nearest green quadrant", 69, 151, 0x00FF00, 0},
      {"nearest blue quadrant", 51, 169, 0x0000FF, 0},
      {"nearest white quadrant", 65, 165, 0xFFFFFF, 0},
      // t = 25.5 / 100 of black to white
      {"linear gradient quarter", 125, 160, 0x414141, 3},
      {"linear gradient middle", 150, 160, 0x808080, 3},
      // the pixel centre is 0.71 from the gradient's centre: 3.5% of the way to blue
      {"radial gradient centre", 260, 160, 0xF60009, 3},
      // the pixel centre is 10.51 out of 20: red 255 * 0.474, blue 255 * 0.526
      {"radial gradient half way", 270, 160, 0x790086, 3},
      {"shadowed square", 215, 205, 0xFFFF00, 0},
      // black at 0.5 (alpha 128) over white: 127
      {"shadow below right", 232, 222, 0x7F7F7F, 2},
      {"no shadow above left", 198, 188, 0xFFFFFF, 0},
      // 128 * 0.5 + 100 = 164, 128 - 50 = 78, 128
      {"offset colour transform", 30, 215, 0xA44E80, 1},
      // the same at alpha 128 over white: 164*128/255 + 127, ...
      {"offset transform at half alpha", 80, 215, 0xD1A6BF, 2},
      // the box is filled with the background; below the line there is no ink
      {"text field background below the line", 200, 131, 0x00FFFF, 0},
      {"text ink", 184, 116, 0xFF0000, 0},
      {"right of the text", 222, 116, 0x00FFFF, 0},
  };
  return probes;
}

std::vector<std::string> probeMismatches(const std::function<std::uint32_t(int x, int y)>& rgbAt) {
  std::vector<std::string> mismatches;
  for (const auto& probe : referenceProbes()) {
    std::uint32_t got = rgbAt(probe.x, probe.y);
    bool near = true;
    for (int shift : {16, 8, 0})
      near = near && std::abs(int((probe.rgb >> shift) & 0xFF) - int((got >> shift) & 0xFF)) <= probe.tolerance;
    if (near) continue;
    char line[160];
    std::snprintf(line, sizeof line, "%s at %d,%d: want %06X got %06X", probe.what, probe.x, probe.y,
                  unsigned(probe.rgb), unsigned(got & 0xFFFFFF));
    mismatches.push_back(line);
  }
  return mismatches;
}

std::string referenceGoldenPath() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "reference_scene.png").string();
}

int maxChannelDifference(const BitmapData& a, const BitmapData& b) {
  if (a.width() != b.width() || a.height() != b.height()) return 256;
  int worst = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
    }
  }
  return worst;
}

}  // namespace rt::testsupport
