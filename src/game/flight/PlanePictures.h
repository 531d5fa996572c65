#pragma once
// The aircraft photographs of the menus: the briefing desk's black-and-white photo card and the
// framed small photo of the statistics pages, drawn afresh from a flying object at each call.
#include <memory>
#include <string_view>

namespace rt {
class BitmapData;
class DisplayObjectContainer;
}  // namespace rt

namespace skyrend {

class GameRoot;

// The 300 x 400 card: grass, shadow, the grey aircraft 280 px wide, its name, air force, role,
// wingspan, ratings, top speed and rockets. Shows the invasion stripes of the campaign's next
// mission, which stay set afterwards.
std::shared_ptr<rt::BitmapData> CREATE_PLANEPIC(GameRoot& g, std::string_view lnk);
// The card before it is drawn into its picture.
std::shared_ptr<rt::DisplayObjectContainer> planePicCard(GameRoot& g, std::string_view lnk);
// The 200 x 150 framed photo: grass, shadow and the grey aircraft 180 px wide.
std::shared_ptr<rt::BitmapData> CREATE_SMALL_PLANEPIC(GameRoot& g, std::string_view lnk);

}  // namespace skyrend
