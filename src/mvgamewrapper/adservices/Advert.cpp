/*
 * Shows one advert as a clickable container: its data comes from an XML node, its picture from a
 * loader and its link goes to the shared handler. Construction only reads the data and listens for
 * clicks; the picture is fetched by a separate call. A refused or failed picture leaves the advert
 * in place and clickable, only blank.
 */
#include "mvgamewrapper/adservices/Advert.h"

#include <pugixml.hpp>

#include "apis/MVGameDataAPI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/urlHandlers/IURLHandler.h"
#include "rt/display/Bitmap.h"
#include "rt/event/MouseEvent.h"
#include "rt/module/Loader.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::textDebug;

// A missing setting or one that does not start with a number gives 1, the natural size.
double pictureScale() {
  auto setting = mvgamewrapper::ALSettings::getSetting("ads");
  if (!setting) return 1;
  try {
    return std::stod(*setting);
  } catch (const std::exception&) {
    return 1;
  }
}

}  // namespace

Advert::Advert(const pugi::xml_node& advert, std::shared_ptr<mvgamewrapper::urlHandlers::IURLHandler> linkHandler,
               std::string gameId)
    : id(advert.attribute("id").as_string()),
      imageUrl(advert.attribute("imageUrl").as_string()),
      link(advert.attribute("link").as_string()),
      gameId(std::move(gameId)),
      linkHandler_(std::move(linkHandler)) {
  setButtonMode(true);
  setUseHandCursor(true);
  addEventListener(rt::MouseEvent::CLICK, rt::Handler([this](rt::Event&) { click(); }));
}

// Accepts http and https addresses and relative paths that do not climb. A missing attribute reads
// as an empty string and is refused.
bool Advert::fetchable(const std::string& imageUrl) {
  if (imageUrl.rfind("http://", 0) == 0 || imageUrl.rfind("https://", 0) == 0) return true;
  if (imageUrl.empty() || imageUrl.front() == '/' || imageUrl.front() == '\\') return false;
  if (imageUrl.find(':') != std::string::npos) return false;  // another scheme or a drive
  std::size_t start = 0;
  while (start <= imageUrl.size()) {
    std::size_t end = imageUrl.find_first_of("/\\", start);
    if (end == std::string::npos) end = imageUrl.size();
    // Whole path segments are compared, the last one included: "img/../a.png" and "img/.." are
    // refused, "a..b.png" is accepted.
    if (imageUrl.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

void Advert::loadPicture() {
  picture_ = std::make_shared<rt::Loader>();
  double scale = pictureScale();
  picture_->setScaleX(scale);
  picture_->setScaleY(scale);
  addChild(picture_);
  textDebug("loading ad");
  if (!fetchable(imageUrl)) {
    textDebug("ad picture refused: " + imageUrl);
    return;
  }
  // The loader's own listener holds it weakly, since a strong pointer there would make the loader
  // keep itself alive.
  std::weak_ptr<rt::Loader> weak = picture_;
  picture_->contentLoaderInfo().addEventListener(rt::Event::COMPLETE, rt::Handler([weak](rt::Event&) {
    auto loader = weak.lock();
    if (!loader) return;
    // Only a bitmap can be smoothed; other content is still shown as it is.
    if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(loader->content())) {
      bitmap->setSmoothing(true);
    } else {
      textDebug("can't smooth ad");
    }
  }));
  // A picture that cannot be had leaves this advert blank.
  picture_->contentLoaderInfo().addEventListener(rt::ErrorEvent::IO_ERROR, rt::Handler([](rt::Event& e) {
    textDebug("ad picture failed: " + static_cast<rt::ErrorEvent&>(e).text());
  }));
  picture_->load(imageUrl);
}

void Advert::click() {
  // The click is counted before the link is handled, and also when there is no handler.
  apis::MVGameDataAPI::logStat(apis::MVGameDataAPI::STAT_ADVERT_FOLLOW, id);
  if (linkHandler_) linkHandler_->handleURL(mvgamewrapper::urlHandlers::SimpleURL::parseString(link));
}

}  // namespace morvane::advertising
