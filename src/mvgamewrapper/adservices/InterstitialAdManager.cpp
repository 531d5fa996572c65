/*
 * Decides each advert request in two stages: a row of gates that can drop it, then a pick of one
 * adapter. The weights behind the pick come from a reply requested in the constructor; until it is
 * read, picks follow the current network mode. The picked adapter is asked to show, and its answer
 * closes the request or moves it on to another adapter, within a step limit. The awaited adapter,
 * the failed names and the step count belong to the open request and are cleared by each new one.
 */
#include "mvgamewrapper/adservices/InterstitialAdManager.h"

#include <algorithm>
#include <cmath>

#include "apis/APICall.h"
#include "apis/ApiTransport.h"
#include "extensions/PARVI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "rt/core/Random.h"
#include "rt/value/Error.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::textDebug;

std::string numberText(double n) { return rt::Value(n).toString(); }

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + names[i];
  return out;
}

std::size_t draw(std::size_t length) {
  return std::min(length - 1, static_cast<std::size_t>(std::floor(rt::randomNumber() * static_cast<double>(length))));
}

// Trims nothing and keeps empty pieces: "a,,b" gives three items, the middle one empty.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    items.push_back(text.substr(start, at - start));
  items.push_back(text.substr(start));
  return items;
}

}  // namespace

// Swaps each place, from the last down, with a lower one. [A, B, C] with a random 0.5 each time
// swaps places 2 and 1, then 1 and 0, giving [C, A, B]. Two elements always trade places; shorter
// lists stay as they are.
void shuffleKnuth(std::vector<std::shared_ptr<AdNetworkBase>>& list) {
  for (std::size_t i = list.size(); i-- > 1;) {
    auto j = std::min(i - 1, static_cast<std::size_t>(rt::randomNumber() * static_cast<double>(i)));
    std::swap(list[i], list[j]);
  }
}

InterstitialAdManager::InterstitialAdManager(InterstitialGates gates) : gates_(std::move(gates)) {
  using mvgamewrapper::ALSettings;
  using mvgamewrapper::MVGameWrapper;
  textDebug("Intersitial Ad Manager Created");
  std::string platform = MVGameWrapper::ctx ? MVGameWrapper::ctx->getPlatformName() : "";
  std::string device = extensions::PARVI::getPARVI();
  apis::QueryPairs query = {
      {"c", platform}, {"o", MVGameWrapper::ORIENTATION}, {"p", ALSettings::applicationId()}, {"d", device}};
  std::string address = apis::apiCallAddress("network", query);
  // Relies on the device id being the last pair. The address is already built, so only the logged
  // copy carries the masked id.
  query.back().second = mvgamewrapper::maskDeviceId(device);
  textDebug("ad provider request:" + apis::apiCallAddress("network", query));
  // The reply may come after the manager is gone; the expired token stops the callback before it
  // touches `this`.
  std::weak_ptr<bool> alive = alive_;
  apis::httpGet()(address, [this, alive](const apis::HttpOutcome& outcome) {
    if (alive.expired()) return;
    if (outcome.ok) {
      readWeights(outcome.body);
    } else {
      textDebug("error receiving json data");
    }
  });
  if (auto ask = ALSettings::getSetting("ask")) adSkipCount_ = rt::Value(*ask).toNumber();
  if (ALSettings::is("qui", "true") && adSkipCount_ == 0) adSkipCount_ = 1;
}

// Turns weights into repeats, so that a uniform draw over the list is a weighted one: weights 3
// and 1 give four entries and a 75% chance for the first. Names of adapters not registered when
// the reply is read are dropped.
std::vector<std::string> InterstitialAdManager::buildWeightList(const rt::Value& entries) const {
  if (!entries.isList()) throw rt::TypeError("a weight list is no list");
  std::vector<std::string> list;
  for (const auto& entry : *entries.asList()) {
    if (!entry.isRecord()) throw rt::TypeError("a weight entry is no object");
    std::string name = entry.get("network").toString();
    rt::Value weightValue = entry.get("weight");
    double weight = weightValue.isNone() ? 0 : weightValue.toNumber();
    if (weight > 100) weight = 100;
    bool known = name == "default" || std::any_of(adProviders_.begin(), adProviders_.end(),
                                                  [&](const auto& a) { return a->networkName == name; });
    if (!known) continue;
    // A weight of 0 or less adds nothing; a fraction rounds up, so 2.5 adds three entries.
    for (double step = 0; step < weight; ++step) list.push_back(name);
  }
  return list;
}

// Applies the reply piece by piece. A throw halfway keeps the new mode, and weightsReady_ is set
// last so that a first reply that fails leaves selection on the mode alone.
void InterstitialAdManager::readWeights(const std::string& reply) {
  textDebug("Ad Network jsonReady." + reply);
  try {
    rt::Value json = rt::Value::parseJson(reply);
    if (!json.isRecord()) throw rt::TypeError("the reply is no object");
    rt::Value mode = json.get("network");
    if (!mode.isString()) throw rt::TypeError("no network mode");
    networkMode_ = mode.toString();
    rt::Value package = json.get("packageNetworkWeights");
    if (!package.isNone()) {
      usePackageWeights_ = true;
      privateWeights_ = buildWeightList(package);
      textDebug("Private Weights Count:" + std::to_string(privateWeights_.size()));
      textDebug("Private Network Selection:" + joined(privateWeights_));
    }
    rt::Value general = json.get("defaultNetworkWeights");
    if (!general.isNone()) {
      useDefaultWeights_ = true;
      defaultWeights_ = buildWeightList(general);
      textDebug("Default Weights Count:" + std::to_string(defaultWeights_.size()));
      textDebug("Default Network Selection:" + joined(defaultWeights_));
    }
    textDebug("Network mode is:" + networkMode_);
    weightsReady_ = true;
  } catch (const std::exception&) {
    // What was applied stays; the weights stay not ready.
  }
}

// Draws from the package list first; an entry "default" there passes the choice on to the default
// list. With [a, a, default], one draw in three goes on. The result is a name, which need not
// belong to a registered adapter.
std::string InterstitialAdManager::selectNetwork() {
  if (!weightsReady_) {
    textDebug("We haven't gotten our network weights yet. We default to Admob.");
    return networkMode_;
  }
  textDebug("selectNetwork()");
  std::string reached = networkMode_;
  if (usePackageWeights_ && !privateWeights_.empty()) {
    textDebug("looking in package specific list.");
    auto i = draw(privateWeights_.size());
    textDebug("Picking: " + std::to_string(i) + " out of:" + std::to_string(privateWeights_.size()));
    if (privateWeights_[i] != "default") {
      textDebug("selected:" + privateWeights_[i]);
      return privateWeights_[i];
    }
    reached = "default";
  }
  if (useDefaultWeights_) {
    textDebug("looking in default list.");
    if (defaultWeights_.empty()) {
      textDebug("selected:");
      return "";
    }
    auto i = draw(defaultWeights_.size());
    textDebug("selected:" + defaultWeights_[i]);
    return defaultWeights_[i];
  }
  return reached;
}

// An unknown name, "default" included, ends at the first adapter ever registered. The result is
// null only while none is registered.
std::shared_ptr<AdNetworkBase> InterstitialAdManager::getNetworkByName(const std::string& name) {
  for (const auto& adapter : adProviders_) {
    if (adapter->networkName == name) {
      textDebug("found network");
      return adapter;
    }
  }
  textDebug("network not found, using default");
  return defaultProvider_;
}

// The state of the previous request is cleared before any gate, so even a request that is then
// dropped makes late backup calls from the old one count for nothing.
void InterstitialAdManager::showAd(const std::string& location, bool forcedView) {
  backupCount_ = 0;
  lastLocation_ = location;
  failedNetworks_.clear();
  awaited_ = nullptr;
  // Skipped requests are not counted in adCount_, and a forced view does not pass here. With `ask`
  // at 2, the third request is the first to go on.
  if (adSkipCount_ > 0) {
    textDebug("Skipping ad because of ad skip count:" + numberText(adSkipCount_));
    --adSkipCount_;
    return;
  }
  ++adCount_;
  if (auto disable = gates_.gameServicesDisableAds ? gates_.gameServicesDisableAds() : std::nullopt; disable && *disable) {
    textDebug("Skipping ad because of game service said so.");
    if (!forcedView) return;
    textDebug("Except we don't, it was a forced view.  Showing anyways.");
  }
  if (gates_.rateBox && gates_.rateBox()) {
    textDebug("incrementing rate box");
    // Only the request that tips the rating conditions from unmet to met is dropped; once they are
    // met, later requests pass.
    bool metBefore = gates_.rateConditionsMet();
    if (gates_.ratePromptSupported()) gates_.countRateEvent();
    if (!metBefore && gates_.rateConditionsMet()) return;
  }
  // Tried on one request only, the eighth that got past the skip count; it goes on to an advert if
  // no sign-up is shown.
  if (adCount_ == kEmailSignUpRequest) {
    textDebug("IntersitialAdManager: Checking for email opt-in");
    if (gates_.showEmailSignUp && gates_.showEmailSignUp()) {
      textDebug("IntersitialAdManager: Skipping ad because we are showing email sign up.");
      return;
    }
  }
  if (gates_.deviceStoreValue) {
    auto value = gates_.deviceStoreValue("air." + mvgamewrapper::ALSettings::applicationId() + "_disableAds");
    if (value == "true") {
      textDebug("Ads disabled by the power of the dragon!");
      return;
    }
  }
  textDebug("ShowAd Request. Ad Number:" + std::to_string(adCount_));
  if (adProviders_.empty()) {
    textDebug("No Ad Providers Available");
    return;
  }
  std::shared_ptr<AdNetworkBase> chosen;
  // Mode "all" gives each adapter the same chance and leaves the weights aside for this first
  // pick; backups still go through selectNetwork.
  if (networkMode_ == "all") {
    textDebug("number of providers:" + std::to_string(adProviders_.size()));
    auto i = draw(adProviders_.size());
    textDebug("pick num:" + std::to_string(i));
    chosen = adProviders_[i];
  } else {
    std::string name = selectNetwork();
    textDebug("selecting network.  Trying for:" + name);
    chosen = getNetworkByName(name);
  }
  // Tracked before asking, because the adapter may fail at once and start the backup chain. Backup
  // adapters get no such event.
  mvgamewrapper::tracking::TrackingManager::trackCustomEvent("AdCalled-" + chosen->networkName);
  ask(chosen);
}

// awaited_ must be set before the call: an adapter can answer from inside its showAd, and that
// answer would otherwise be ignored. Nothing may follow the call, as a nested ask may already have
// replaced the state.
void InterstitialAdManager::ask(std::shared_ptr<AdNetworkBase> adapter) {
  currentNetwork_ = adapter;
  awaited_ = adapter.get();
  adapter->showAd(lastLocation_);
}

void InterstitialAdManager::adPresented(const AdNetworkBase& caller) {
  if (&caller == awaited_) awaited_ = nullptr;
}

void InterstitialAdManager::showBackupAd(const AdNetworkBase& caller) {
  if (!currentNetwork_ || &caller != awaited_) {
    textDebug("showBackupAd ignored: no pending request");
    return;
  }
  backupStep();
}

// Counts the failure, then looks for a successor. Steps 1 to 5 may ask another adapter; the sixth
// closes the request.
void InterstitialAdManager::backupStep() {
  textDebug("showing backup ad. provider count:" + std::to_string(backupCount_));
  failedNetworks_.push_back(currentNetwork_->networkName);
  ++backupCount_;
  if (backupCount_ > kMaxBackupSteps) {
    textDebug("Unable to show an ad");
    awaited_ = nullptr;
    return;
  }
  // Weighted draws can repeat failed names, so they are retried up to the limit. If the weights
  // are not ready, each draw gives the same mode name, and once that has failed the list below
  // takes over.
  for (int d = 0; d < kBackupDraws; ++d) {
    std::string name = selectNetwork();
    auto failures = std::count(failedNetworks_.begin(), failedNetworks_.end(), name);
    for (long f = 0; f < failures; ++f) textDebug("Network:" + name + " has already failed.  Trying for another.");
    if (failures == 0) {
      ask(getNetworkByName(name));
      return;
    }
  }
  // The step count doubles as the list index: after a first failure it is 1, so adProviders_[1] is
  // taken and the count becomes 2.
  if (backupCount_ < static_cast<int>(adProviders_.size())) {
    auto adapter = adProviders_[static_cast<std::size_t>(backupCount_)];
    ++backupCount_;
    textDebug("selected:" + adapter->networkName);
    // The recursion ends because each pass raises the count by two.
    if (adapter->networkName == networkMode_) {
      textDebug("This the primary network.  Selecting another.");
      backupStep();
      return;
    }
    ask(adapter);
    return;
  }
  textDebug("no more backup ad providers.");
  awaited_ = nullptr;
}

void InterstitialAdManager::receiveGameState(const std::string& gameState) {
  textDebug("IntersitialAdManager::receiveGameState : " + gameState);
  // States must match an item of `gta` exactly. The automatic request passes the same gates as any
  // other and goes out before the adapters hear of the state.
  if (auto gta = mvgamewrapper::ALSettings::getSetting("gta")) {
    auto items = split(*gta, ',');
    if (std::find(items.begin(), items.end(), gameState) != items.end()) showAd(gameState + "_autoAd");
  }
  for (const auto& adapter : adProviders_) adapter->receiveGameState(gameState);
}

// The default is fixed by the first registration, before the shuffle, so later shuffles change the
// order but not the fallback.
void InterstitialAdManager::includeAdProvider(std::shared_ptr<AdNetworkBase> adProvider) {
  if (adProviders_.empty()) defaultProvider_ = adProvider;
  adProviders_.push_back(std::move(adProvider));
  shuffleKnuth(adProviders_);
}

// Shuffling first varies which capable adapter is found; it also reorders the list the backup walk
// uses. Two calls in a row may return different adapters.
std::shared_ptr<AdNetworkBase> InterstitialAdManager::getMoreGamesProvider() {
  textDebug("getMoreGamesProvider");
  shuffleKnuth(adProviders_);
  for (const auto& adapter : adProviders_) {
    if (adapter->isSupportsMoreGames()) {
      textDebug("found:" + adapter->networkName);
      return adapter;
    }
  }
  return nullptr;
}

bool InterstitialAdManager::isSupportsMoreGames() {
  auto provider = getMoreGamesProvider();
  return provider && provider->isSupportsMoreGames();
}

void InterstitialAdManager::showMoreGames() {
  if (auto provider = getMoreGamesProvider()) provider->showMoreGames();
}

}  // namespace morvane::advertising
