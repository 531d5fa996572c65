#pragma once
// The house adverts of one list, one shown at a time at the rotator's origin; it changes only
// when asked (no timer), wrapping at both ends.
#include <memory>
#include <string>
#include <vector>

#include "mvgamewrapper/adservices/Advert.h"
#include "rt/display/Sprite.h"

namespace morvane::advertising {

class AdvertRotator : public rt::Sprite {
 public:
  // Every advert starts loading its picture at once; advert 0 is shown.
  AdvertRotator(const std::vector<pugi::xml_node>& adverts,
                std::shared_ptr<mvgamewrapper::urlHandlers::IURLHandler> linkHandler, const std::string& gameId);
  std::string className() const override { return "AdvertRotator"; }

  // Below 0 is the last advert, at or past the end the first.
  void showAdvert(int index);
  void nextAdvert() { showAdvert(index_ + 1); }
  void previousAdvert() { showAdvert(index_ - 1); }
  void dispose();

  int index() const { return index_; }
  const std::shared_ptr<Advert>& current() const { return current_; }
  std::size_t size() const { return adverts_.size(); }

 private:
  std::vector<std::shared_ptr<Advert>> adverts_;
  std::shared_ptr<Advert> current_;
  int index_ = 0;
};

}  // namespace morvane::advertising
