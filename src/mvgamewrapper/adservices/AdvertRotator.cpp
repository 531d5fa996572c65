/*
 * Builds the adverts of one list and keeps the current one as the rotator's child. The constructor
 * and the next and previous steps all go through showAdvert, which settles the index and swaps the
 * child. After dispose the list is empty, so showAdvert returns at once.
 */
#include "mvgamewrapper/adservices/AdvertRotator.h"

#include <pugixml.hpp>

#include "mvgamewrapper/HostLog.h"

namespace morvane::advertising {

AdvertRotator::AdvertRotator(const std::vector<pugi::xml_node>& adverts,
                             std::shared_ptr<mvgamewrapper::urlHandlers::IURLHandler> linkHandler,
                             const std::string& gameId) {
  for (const auto& node : adverts) {
    auto advert = std::make_shared<Advert>(node, linkHandler, gameId);
    advert->loadPicture();
    adverts_.push_back(std::move(advert));
  }
  showAdvert(0);
}

void AdvertRotator::showAdvert(int index) {
  if (adverts_.empty()) return;
  int count = int(adverts_.size());
  // The index jumps to the far end and is not taken modulo the count: with 3 adverts, -1 and -5
  // both give 2, and 3 gives 0.
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  if (current_ && current_->parent() == this) removeChild(current_.get());
  index_ = index;
  current_ = adverts_[std::size_t(index)];
  current_->setX(0);
  current_->setY(0);
  addChild(current_);
}

void AdvertRotator::dispose() {
  mvgamewrapper::textDebug("disposing ad rotator");
  if (parent()) parent()->removeChild(this);
  if (current_ && current_->parent() == this) removeChild(current_.get());
  adverts_.clear();
  current_.reset();
  index_ = 0;
}

}  // namespace morvane::advertising
