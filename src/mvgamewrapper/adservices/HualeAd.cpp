// Huale's channel SDK owns the Back key (its quit dialogue) and the more-games page while the
// adapter lives. Its key handler comes before the app controller's, which is added later.
#include "mvgamewrapper/BackKey.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/InterstitialAdapters.h"
#include "mvgamewrapper/adservices/SdkAdapter.h"
#include "rt/app/NativeApplication.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/value/Error.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::textDebug;

class Huale : public SdkAdapter {
 public:
  static constexpr int kAdMode = 2;
  static constexpr int kAdPosition = 102;

  Huale() : SdkAdapter("huale") {}
  // The key handler captures this adapter, so it has to leave the application before the adapter
  // is gone. It is empty when start never ran or threw at init.
  ~Huale() override {
    if (backKey_) rt::NativeApplication::nativeApplication().removeEventListener(rt::KeyboardEvent::KEY_DOWN, backKey_);
  }
  void start() override {
    textDebug("Huale Ad System Created");
    sdk = std::make_unique<AdSdk>(networkName);
    // A failure here throws before the key handler is added, so Back keeps its usual effect when
    // the SDK did not start.
    sdk->callOrThrow("init");
    backKey_ = rt::Handler([this](rt::Event& e) {
      if (static_cast<rt::KeyboardEvent&>(e).keyCode != mvgamewrapper::kBackKeyCode) return;
      // The first call cancels the platform's own reaction to Back, the second keeps later
      // listeners from acting on the same press; other keys have already returned above.
      e.preventDefault();
      e.stopImmediatePropagation();
      sdk->call("quit");
    });
    rt::NativeApplication::nativeApplication().addEventListener(rt::KeyboardEvent::KEY_DOWN, backKey_);
  }
  void showAd(const std::string& location) override {
    textDebug("Showing HualeAd.");
    AdNetworkBase::showAd(location);
    // The SDK gets the fixed mode and position; the location goes only to the base class.
    sdk->call("showAd", {kAdMode, kAdPosition});
  }
  void showMoreGames() override { sdk->call("showMoreGames"); }

 private:
  rt::Handler backKey_;
};

// A weak reference, so this lookup does not keep the adapter alive. Once the adapter is destroyed,
// lock gives null and showHualeMoreGames throws; a newer adapter replaces the earlier entry.
std::weak_ptr<Huale>& liveHuale() {
  static std::weak_ptr<Huale> live;
  return live;
}

}  // namespace

std::shared_ptr<AdNetworkBase> HualeAd() {
  auto adapter = makeAdapter<Huale>();
  interstitialManager().includeAdProvider(adapter);
  liveHuale() = adapter;
  return adapter;
}

void showHualeMoreGames() {
  auto huale = liveHuale().lock();
  if (!huale) throw rt::Error("The Huale SDK is not active.");
  huale->showMoreGames();
}

}  // namespace morvane::advertising
