/*
 * Passes each request to the mediation library and turns its dismissed and failed callbacks into
 * named notices for the game, keeping no state of its own between them.
 */
#include "mvgamewrapper/adservices/InterstitialAdManagerBrennik.h"

#include "airconnector/Brennik.h"
#include "mvgamewrapper/HostLog.h"

namespace morvane::advertising {

using mvgamewrapper::textDebug;

// The comma expression puts the log line before the library instance is fetched. An empty sink is
// replaced by the host's, so the callbacks can call notifyGame_ unchecked.
InterstitialAdManagerBrennik::InterstitialAdManagerBrennik(NoticeSink notifyGame)
    : brennik_((textDebug("InterstitialAdManagerBrennik:: constructor"), airconnector::Brennik::getInstance())),
      notifyGame_(notifyGame ? std::move(notifyGame) : hostNotices()) {}

void InterstitialAdManagerBrennik::showAd(const std::string&, bool) {
  // The library decides alone: no location rule or ads-off key applies in this mode.
  textDebug("InterstitialAdManagerBrennik:: showAd");
  brennik_.showInterstitialAd();
}

void InterstitialAdManagerBrennik::onInterstitialAdDismissed() {
  textDebug("InterstitialAdManagerBrennik:: onInterstitialAdDismissed");
  notifyGame_("interstitialDismissed");
}

void InterstitialAdManagerBrennik::onInterstitialAdFailed() {
  textDebug("InterstitialAdManagerBrennik:: onInterstitialAdFailed");
  notifyGame_("interstitialFailed");
}

}  // namespace morvane::advertising
