/*
 * Records what an advert box is asked to do. Shutting it is final, since no method clears shut_,
 * and from then on requests to load, advance or show leave no record.
 */
#include "placeholders/advertising/InGameAd.h"

namespace morvane::advertising {

// Stage and context are ignored; only the game id is kept.
InGameAd::InGameAd(rt::Stage*, std::shared_ptr<mvgamewrapper::AppContext>, std::string gameId)
    : gameId_(std::move(gameId)) {}

void InGameAd::loadAndShowAd(int x, int y) {
  if (shut_) return;
  recorder.record("loadAndShowAd " + std::to_string(x) + "," + std::to_string(y));
}
void InGameAd::showNextAd() {
  if (!shut_) recorder.record("showNextAd");
}
// Does not look at shut_, so hiding is recorded even after the shutdown.
void InGameAd::hideAd() { recorder.record("hideAd"); }
void InGameAd::showAd() {
  if (!shut_) recorder.record("showAd");
}
void InGameAd::shutdownAd() {
  // Repeated shutdowns end here, so the record holds a single "shutdownAd".
  if (shut_) return;
  shut_ = true;
  recorder.record("shutdownAd");
}

}  // namespace morvane::advertising
