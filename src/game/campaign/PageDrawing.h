#pragma once
// Filling in the library's page drawings of the book and flattening them into page pictures.
#include <memory>
#include <string>

namespace rt {
class BitmapData;
class DisplayObjectContainer;
}  // namespace rt

namespace skyrend {

// The page's text field of that name; a drawing without it is passed over.
void setPageText(rt::DisplayObjectContainer& page, const std::string& name, const std::string& text);
void showPageChild(rt::DisplayObjectContainer& page, const std::string& name, bool shown);
// The picture laid on the page at (x, y), smoothed.
void addPagePicture(rt::DisplayObjectContainer& page, std::shared_ptr<rt::BitmapData> picture, double x, double y);
// A new 300 x 400 white picture with the page drawn in.
std::shared_ptr<rt::BitmapData> pagePicture(rt::DisplayObjectContainer& page);

}  // namespace skyrend
