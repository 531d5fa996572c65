/*
 * Draws the two button pictures from vector shapes and text, so they need no image files. Each
 * function builds a temporary drawing on the stack and hands it to render(), which copies it into
 * a bitmap that outlives it.
 */
#include "mvgamewrapper/retention/RetentionPictures.h"

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"

namespace morvane::playerservices {
namespace {

constexpr std::uint32_t kPanel = 0x1F4E79;
constexpr std::uint32_t kPaper = 0xF4F1E8;

std::shared_ptr<rt::Bitmap> render(rt::DisplayObject& drawing, int width, int height) {
  // The bitmap starts fully transparent, so the area outside the rounded corners stays clear.
  auto data = std::make_shared<rt::BitmapData>(width, height, true, 0x00000000);
  data->draw(drawing);
  auto picture = std::make_shared<rt::Bitmap>(data);
  picture->setSmoothing(true);
  return picture;
}

}  // namespace

std::shared_ptr<rt::Bitmap> emailOverlayPicture() {
  rt::Sprite face;
  auto& g = face.graphics();
  g.beginFill(kPanel, 0.92);
  g.drawRoundRect(0, 0, 180, 64, 18);
  g.endFill();
  g.lineStyle(2, 0x1F4E79);
  g.beginFill(kPaper);
  g.drawRect(12, 16, 44, 32);
  g.endFill();
  // The flap of the envelope: two strokes that meet at x = 34, halfway between its sides at 12 and
  // 56.
  g.moveTo(12, 16);
  g.lineTo(34, 34);
  g.lineTo(56, 16);
  auto label = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "Cooper Black";
  format.size = 15;
  format.color = 0xFFFFFF;
  label->setDefaultTextFormat(format);
  label->setMultiline(true);
  label->setWordWrap(true);
  label->setX(64);
  label->setY(10);
  // The text box spans x 64 to 174 and y 10 to 56, inside the 180 x 64 picture and clear of the
  // envelope.
  label->setWidth(110);
  label->setHeight(46);
  label->setText("Get our newsletter");
  face.addChild(label);
  return render(face, 180, 64);
}

std::shared_ptr<rt::Bitmap> lockscreenPicture() {
  rt::Shape face;
  auto& g = face.graphics();
  g.beginFill(kPanel, 0.92);
  g.drawRoundRect(0, 0, 64, 64, 16);
  g.endFill();
  g.beginFill(kPaper);
  g.drawRoundRect(18, 6, 28, 52, 6);
  g.endFill();
  g.lineStyle(3, 0xE8B04A);
  // The shackle, symmetrical about x = 32. Its ends at y = 34 reach one unit into the body, which
  // starts at 33 and is painted over them.
  g.moveTo(26, 34);
  g.lineTo(26, 28);
  g.curveTo(26, 20, 32, 20);
  g.curveTo(38, 20, 38, 28);
  g.lineTo(38, 34);
  g.lineStyle();
  g.beginFill(0xE8B04A);
  g.drawRoundRect(23, 33, 18, 14, 3);
  g.endFill();
  return render(face, 64, 64);
}

}  // namespace morvane::playerservices
