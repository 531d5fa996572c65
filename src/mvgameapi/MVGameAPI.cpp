/*
 * Joins a game to its host through one shared ApiState. gameReady() and containerReady() may come
 * in either order; the second of them raises CONTAINER_READY and then sends "mvGameReady".
 * Commands leave through the stored host callback together with the game id, direct operations go
 * to apiCall by name, and host notices return through onContainerMessage as events. create() must
 * run before gameReady() and before the static operations that fetch the instance. dispose() drops
 * the instance and the listeners it recorded.
 */
#include "mvgameapi/MVGameAPI.h"

#include <algorithm>

#include "mvgameapi/ApiState.h"
#include "rt/display/DisplayObject.h"
#include "rt/module/ModuleContext.h"
#include "rt/value/Error.h"

namespace morvane::mvgameapi {

// Looked up on every call and not cached, because the current module, and with it the state, can
// differ from one call to the next.
ApiState& apiState() { return rt::ModuleContext::current().state<ApiState>(); }

namespace {

// Notice names and the event types they raise; any other notice raises nothing.
const char* eventForNotice(const std::string& notice) {
  // The name and the event type are the same text in every row but the first, where
  // "mvSetPlatform" raises "mvwSetPlatform". CONTAINER_READY has no row because the handshake
  // raises it, not a notice.
  static const std::pair<const char*, const char*> kNotices[] = {
      {"mvSetPlatform", MVGameEvent::SETTING_PLATFORM},
      {"mvProfileChanged", MVGameEvent::PROFILE_CHANGED},
      {"mvUserPressedBackButton", MVGameEvent::USER_PRESSED_BACK_BUTTON},
      {"mvwGamePausing", MVGameEvent::GAME_PAUSING},
      {"mvwGameResumed", MVGameEvent::GAME_RESUMED},
      {"mvwMoreGamesShowing", MVGameEvent::MORE_GAMES_SHOWING},
      {"mvwMoreGamesDismissed", MVGameEvent::MORE_GAMES_DISMISSED},
      {"mvwGameQuitting", MVGameEvent::GAME_QUITTING},
  };
  for (const auto& [name, type] : kNotices)
    if (notice == name) return type;
  // Null tells onContainerMessage to ignore the notice.
  return nullptr;
}

// Two checks apply in order: getInstance() throws when there is no instance, then send() throws
// when the host has not connected. The temporary pointer keeps the instance alive until send()
// returns, even if the host disposes of it while handling the command.
void sendCommand(const std::string& command, rt::Args args = {}) { MVGameAPI::getInstance()->send(command, std::move(args)); }

// Direct calls of the class-wide operations; like every forward they need the instance.
rt::Value forward(const std::string& name, rt::Args args) {
  // Called only for its throw, since apiCall needs nothing from the instance. Without this line a
  // call made before create() would go on to the host.
  MVGameAPI::getInstance();
  return apiCall(name, std::move(args));
}
bool forwardBool(const std::string& name, rt::Args args) {
  MVGameAPI::getInstance();
  return apiCallBool(name, std::move(args));
}
std::string forwardText(const std::string& name, rt::Args args) {
  MVGameAPI::getInstance();
  return apiCallText(name, std::move(args));
}

}  // namespace

// The constructor has to be public for std::make_shared, so the creating flag guards it instead:
// the flag is up only while create() builds the instance, and direct construction at any other
// time throws.
MVGameAPI::MVGameAPI(std::shared_ptr<rt::DisplayObject> stage, std::string gameId)
    : stage_(std::move(stage)), gameId_(std::move(gameId)) {
  if (!apiState().creating) throw rt::Error("Initialize MVGameAPI with MVGameAPI.create(Stage,gameId).");
  apiState().platform = "willBeSetAfterAPIReadyEvent";
}

std::shared_ptr<MVGameAPI> MVGameAPI::create(std::shared_ptr<rt::DisplayObject> stage, const std::string& gameId) {
  ApiState& s = apiState();
  // Tested before the flag goes up, so a refused second create() leaves both the flag and the
  // existing instance as they were.
  if (s.instance) throw rt::Error("MVGameAPI Already Initialized.");
  s.creating = true;
  try {
    s.instance = std::make_shared<MVGameAPI>(std::move(stage), gameId);
  } catch (...) {
    // The flag must come down on failure too, or later direct construction would pass the
    // constructor's check. The instance is still null here, so create() can be tried again.
    s.creating = false;
    throw;
  }
  s.creating = false;
  // These two are made anew with each instance, so switches written to an earlier config do not
  // carry over. The coins and insights objects live in the state by value and stay the same.
  s.gamedata = std::make_shared<GamedataAPI>();
  s.config = std::make_shared<ConfigAPI>();
  return s.instance;
}

std::shared_ptr<MVGameAPI> MVGameAPI::getInstance() {
  auto& instance = apiState().instance;
  if (!instance) throw rt::Error("MVGameAPI Not initialized; call create(Stage,gameId).");
  // Returns a shared copy, so a caller that holds it keeps the object alive across a dispose().
  return instance;
}

std::string MVGameAPI::platform() { return apiState().platform.value_or(""); }
std::string MVGameAPI::playerName() { return apiState().playerName; }
// The pointer is borrowed from the state: null before the first create(), and no longer valid to
// hold once a later create() has replaced the object. The same goes for gamedata().
ConfigAPI* MVGameAPI::config() { return apiState().config.get(); }
bool MVGameAPI::gameHandlesBackButton() { return apiState().gameHandlesBackButton; }
void MVGameAPI::setGameHandlesBackButton(bool handles) { apiState().gameHandlesBackButton = handles; }
CoinsAPI& MVGameAPI::coins() { return apiState().coins; }
GamedataAPI* MVGameAPI::gamedata() { return apiState().gamedata.get(); }
InsightsAPI& MVGameAPI::insights() { return apiState().insights; }

// Both callers make sure that the host is ready first, so the closing send() passes its ready
// check. After the dispatch the instance is compared with self and not just tested for null, so a
// handler that disposes of this instance and creates another also stops the send.
void MVGameAPI::raiseContainerReady() {
  auto self = std::static_pointer_cast<MVGameAPI>(shared_from_this());  // a ready handler may quit the game
  MVGameEvent ready(MVGameEvent::CONTAINER_READY);
  dispatchEvent(ready);
  // A game that quit inside its ready handlers is gone: the host must not count it as loaded.
  if (apiState().instance != self) return;
  // Sent after the dispatch, so the host hears of the game only once the CONTAINER_READY listeners
  // have run.
  send("mvGameReady");
}

void MVGameAPI::gameReady() {
  // Fetched before the flag is touched: a call made before create() throws and leaves the game not
  // ready.
  auto instance = getInstance();
  ApiState& s = apiState();
  if (s.gameReady) return;
  s.gameReady = true;
  // If the game comes first, hostReady is still false and nothing is raised here; containerReady()
  // later finds gameReady set and raises the event. If the host comes first, this line raises it.
  if (s.hostReady) instance->raiseContainerReady();
}

bool MVGameAPI::isContainerReady() const { return apiState().hostReady; }

// Unlike gameReady(), this has no guard against repeats: a further call replaces the callback and,
// with a ready game, raises CONTAINER_READY again.
void MVGameAPI::containerReady(rt::Fn hostCallback) {
  ApiState& s = apiState();
  // The callback and the flag are both stored before the event is raised, because listeners may
  // send commands at once and raiseContainerReady() itself ends in send().
  s.hostCallback = std::move(hostCallback);
  s.hostReady = true;
  if (s.gameReady && s.instance) s.instance->raiseContainerReady();
}

void MVGameAPI::onContainerMessage(const std::string& name) {
  ApiState& s = apiState();
  // Notices that arrive before gameReady() or without an instance are dropped, not queued for
  // later.
  if (!s.gameReady || !s.instance) return;
  const char* type = eventForNotice(name);
  if (!type) return;
  auto instance = s.instance;  // a listener may dispose of the instance
  MVGameEvent event(type);
  instance->dispatchEvent(event);
}

void MVGameAPI::dispose() {
  ApiState& s = apiState();
  if (!s.instance) return;
  // Moving the pointer out empties the shared slot first, so getInstance() throws from here on,
  // while the local copy keeps the object alive through the loop below. A second dispose() finds
  // the slot empty and returns.
  auto instance = std::move(s.instance);
  // The loop walks its own list, so nothing that changes records_ can disturb the iteration.
  auto records = std::move(instance->records_);
  // Listeners go in reverse order of adding, the newest first. A type that has no listeners left
  // is skipped, as can happen when the same listener was recorded twice.
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (instance->hasEventListener(it->type)) instance->removeSuperListener(it->type, it->listener, it->useCapture);
}

void MVGameAPI::addEventListener(const std::string& type, rt::Handler listener, bool useCapture, int priority, bool) {
  getInstance()->addRecordedListener(type, std::move(listener), useCapture, priority);
}

void MVGameAPI::addRecordedListener(const std::string& type, rt::Handler listener, bool useCapture, int priority) {
  // The listener is copied here and moved into the record afterwards. In the other order the
  // dispatcher would be given a moved-from handler.
  rt::EventDispatcher::addEventListener(type, listener, useCapture, priority);
  records_.push_back({type, std::move(listener), useCapture});
}

void MVGameAPI::removeEventListener(const std::string& type, const rt::Handler& listener, bool useCapture) {
  rt::EventDispatcher::removeEventListener(type, listener, useCapture);
  // A record matches on type, listener and capture flag together, and one call erases all equal
  // records. Removing a bubbling listener therefore leaves the record of the same listener in the
  // capture phase.
  std::erase_if(records_, [&](const ListenerRecord& r) {
    return r.type == type && r.listener == listener && r.useCapture == useCapture;
  });
}

// Goes straight to the base class and leaves records_ alone. dispose() uses it because it has
// already taken the records out.
void MVGameAPI::removeSuperListener(const std::string& type, const rt::Handler& listener, bool useCapture) {
  rt::EventDispatcher::removeEventListener(type, listener, useCapture);
}

void MVGameAPI::send(const std::string& command, rt::Args args) {
  ApiState& s = apiState();
  if (!s.hostReady) throw rt::Error("API not ready; wait for MVGameEvent.CONTAINER_READY.");
  auto callback = s.hostCallback;  // the host may replace it while it handles this command
  // The host receives three values: command, game id and one list of arguments. For example,
  // showAd(10, 20) arrives as "mvShowAd", the id and the list [10, 20], while removeAd() arrives
  // with an empty list.
  callback({command, gameId_, rt::Value(std::make_shared<rt::ListData>(std::move(args)))});
}

void MVGameAPI::log(const std::string& text) { sendCommand("mvLog", {text}); }
void MVGameAPI::setFrameRate(double rate) { sendCommand("mvSetFrameRate", {rate}); }
void MVGameAPI::setStageQuality(const std::string& quality) { sendCommand("mvSetStageQuality", {quality}); }
void MVGameAPI::changeProfile() { sendCommand("mvChangeProfile"); }

void MVGameAPI::submitStat(const std::string& name, int value, bool show, const std::string& type) {
  // Checked before anything is sent, by exact text: "max" passes, while "MAX" throws.
  if (type != STAT_TYPE_MAX && type != STAT_TYPE_MIN && type != STAT_TYPE_REPLACE)
    throw rt::Error(
        "Invalid stat type.  Valid types are MVGameAPI.STAT_TYPE_MIN, MVGameAPI.STAT_TYPE_MAX, "
        "MVGameAPI.STAT_TYPE_REPLACE");
  // The order inside the list is what the host reads by position: submitStat("kills", 5) sends
  // "kills", 5, true, "max".
  send("mvReceiveStat", {name, value, show, type});
}

void MVGameAPI::showLeaderboard(const std::string& name) { send("mvShowLeaderBoard", {name}); }
void MVGameAPI::openAppPurchasePage(const std::string& packageName) { sendCommand("openAppPurchasePage", {packageName}); }
void MVGameAPI::showAd(double x, double y) { sendCommand("mvShowAd", {x, y}); }
void MVGameAPI::removeAd() { sendCommand("mvRemoveAd"); }
void MVGameAPI::showNextAd() { sendCommand("mvShowNextAd"); }
void MVGameAPI::customCommand(const std::string& text) { sendCommand("customCommand", {text}); }
void MVGameAPI::showMoreGames() { sendCommand("mvRequestShowMoreGames"); }
void MVGameAPI::requestPause() { sendCommand("mvRequestPauseGame"); }
void MVGameAPI::requestResume() { sendCommand("mvRequestResumeGame"); }
void MVGameAPI::requestQuit() { sendCommand("mvRequestQuitGame"); }

// A false answer does not prove the package is absent: it is also the result when there is no host
// object, when the host lacks the operation or when the operation fails.
bool MVGameAPI::isPackageInstalled(const std::string& id) { return forwardBool("isPackageInstalled", {id}); }
bool MVGameAPI::usingGameServices() { return forwardBool("usingGameServices", {}); }
std::string MVGameAPI::getGameServicesName() { return forwardText("getGameServicesName", {}); }
void MVGameAPI::displayScoreboard(const std::string& id) { forward("displayScoreboard", {id}); }
void MVGameAPI::hideScoreboard() { forward("hideScoreboard", {}); }
void MVGameAPI::submitScore(const std::string& id, double score, const std::string& extra) {
  forward("submitScore", {id, score, extra});
}
void MVGameAPI::grantAchievement(const std::string& id) { forward("grantAchievement", {id}); }
void MVGameAPI::showAchievements() { forward("showAchievements", {}); }
bool MVGameAPI::hasAchievement(const std::string& id) { return forwardBool("hasAchievement", {id}); }
void MVGameAPI::initChartBoost(const std::string& appId, const std::string& sig) { forward("initChartBoost", {appId, sig}); }
void MVGameAPI::chartBoostShowInterstitial(const std::string& location) { forward("chartBoostShowInterstitial", {location}); }
void MVGameAPI::chartBoostShowMoreApps() { forward("chartBoostShowMoreApps", {}); }
// The host operation is called "showAdvertisement", unlike this method, so a search for the
// method's name will not find it.
void MVGameAPI::show3rdPartyAd(const std::string& location, const std::string& extraData) {
  forward("showAdvertisement", {location, extraData});
}
std::string MVGameAPI::getFilePath(const std::string& filename) { return forwardText("getFilePath", {filename}); }
std::string MVGameAPI::getConfigVariable(const std::string& varName) { return forwardText("getConfigVariable", {varName}); }
void MVGameAPI::initPocketChange(const std::string& id) { forward("initPocketChange", {id}); }
void MVGameAPI::showRewardScreen() { forward("showRewardScreen", {}); }
void MVGameAPI::showShopScreen() { forward("showShopScreen", {}); }
void MVGameAPI::showMorePocketChangeGames() { forward("showMorePocketChangeGames", {}); }
void MVGameAPI::reportGameState(const std::string& gameState) { forward("reportGameState", {gameState}); }
void MVGameAPI::showRewardsOverlay(const std::string& first, const std::string& second) {
  forward("showRewardsOverlay", {first, second});
}
void MVGameAPI::hideRewardsOverlay() { forward("hideRewardsOverlay", {}); }

}  // namespace morvane::mvgameapi
