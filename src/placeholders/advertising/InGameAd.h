#pragma once
// The 300 x 250 house-advert box, as a stand-in that records what it was asked and shows
// nothing; once shut it stays shut.
#include <functional>
#include <memory>
#include <string>

#include "placeholders/playerservices/Recorder.h"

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

  std::function<void(const std::string& text, int level)> log;

  void loadAndShowAd(int x, int y);
  void showNextAd();
  void hideAd();
  void showAd();
  void shutdownAd();

  bool isShut() const { return shut_; }
  const std::string& gameId() const { return gameId_; }
  playerservices::Recorder recorder;

 private:
  std::string gameId_;
  bool shut_ = false;
};

}  // namespace morvane::advertising
