/*
 * Fills named children of a page drawing, lays pictures on it and flattens it into a bitmap,
 * passing over names the drawing lacks.
 */
#include "game/campaign/PageDrawing.h"

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/text/TextField.h"

namespace skyrend {

void setPageText(rt::DisplayObjectContainer& page, const std::string& name, const std::string& text) {
  if (auto field = std::dynamic_pointer_cast<rt::TextField>(page.getChildByName(name))) field->setText(text);
}

void showPageChild(rt::DisplayObjectContainer& page, const std::string& name, bool shown) {
  if (auto child = page.getChildByName(name)) child->setVisible(shown);
}

// The picture goes above everything already on the page, so marks meant to lie over it must be
// raised afterwards.
void addPagePicture(rt::DisplayObjectContainer& page, std::shared_ptr<rt::BitmapData> picture, double x, double y) {
  auto bitmap = std::make_shared<rt::Bitmap>(std::move(picture), rt::PixelSnapping::Auto, true);
  bitmap->setX(x);
  bitmap->setY(y);
  page.addChild(bitmap);
}

std::shared_ptr<rt::BitmapData> pagePicture(rt::DisplayObjectContainer& page) {
  // Opaque and of fixed size: whatever lies outside 300 x 400 is cut off.
  auto picture = std::make_shared<rt::BitmapData>(300, 400, false, 0xFFFFFFFF);
  picture->draw(page);
  return picture;
}

}  // namespace skyrend
