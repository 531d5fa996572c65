#pragma once
// One house advert: its picture, scaled by the setting `ads`, with the hand cursor; a click
// counts the advert and hands its link to the store context's link handler.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

namespace pugi {
class xml_node;
}
namespace rt {
class Loader;
}
namespace morvane::mvgamewrapper::urlHandlers {
class IURLHandler;
}

namespace morvane::advertising {

class Advert : public rt::Sprite {
 public:
  Advert(const pugi::xml_node& advert, std::shared_ptr<mvgamewrapper::urlHandlers::IURLHandler> linkHandler,
         std::string gameId);
  std::string className() const override { return "Advert"; }

  const std::string id;
  const std::string imageUrl;
  const std::string link;
  const std::string gameId;

  // Starts loading the picture; a source outside the package and the web is never asked.
  void loadPicture();
  // The followed-advert statistic, then the link to the handler.
  void click();

  // A picture address inside the package's files or on the web.
  static bool fetchable(const std::string& imageUrl);

 private:
  std::shared_ptr<mvgamewrapper::urlHandlers::IURLHandler> linkHandler_;
  std::shared_ptr<rt::Loader> picture_;
};

}  // namespace morvane::advertising
