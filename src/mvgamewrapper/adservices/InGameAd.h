#pragma once
// The 300 x 250 house-advert box of the game and the picker: fetches its list from the maker's
// house-advert selector (once), falls back to the packaged list (once), and shows the list's
// adverts one at a time just above the game or picker. Once shut down it stays shut and late
// replies are ignored.
#include <functional>
#include <memory>
#include <string>

#include "mvgamewrapper/adservices/AdvertRotator.h"

namespace rt {
class Stage;
}
namespace morvane::mvgamewrapper {
class AppContext;
}

namespace morvane::advertising {

class InGameAd {
 public:
  InGameAd(rt::Stage* stage, std::shared_ptr<mvgamewrapper::AppContext> context, std::string gameId);
  ~InGameAd();

  // The box's own log lines; the creators put their own log in.
  std::function<void(const std::string& text, int level)> log;

  void loadAndShowAd(int xPos, int yPos);
  void showAd();
  void hideAd();
  void showNextAd();
  void shutdownAd();

  const std::string& gameId() const { return gameId_; }
  bool isShut() const { return disposed_; }
  const std::shared_ptr<rt::Sprite>& container() const { return container_; }
  const std::shared_ptr<AdvertRotator>& rotator() const { return adRotator_; }

 private:
  void askSelector();
  void askPackagedList();
  void listArrived(const std::string& text);
  void requestFailed(const std::string& reason);

  rt::Stage* stage_;
  std::shared_ptr<mvgamewrapper::AppContext> context_;
  std::string gameId_;
  std::shared_ptr<rt::Sprite> container_;
  std::shared_ptr<AdvertRotator> adRotator_;
  std::shared_ptr<rt::EventDispatcher> packagedLoad_;
  bool visible_ = false;
  bool packagedAsked_ = false;
  bool disposed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::advertising
