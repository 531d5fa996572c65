/*
 * Starts the push SDK when the settings configure it and turns its status events into log lines
 * and, for one kind of event, an opened link. The constructor checks the settings, then the SDK
 * context, then device support, and sets active_ once all three pass. After that the SDK drives
 * the work: a status event reaches onStatus, which parses the JSON in its level and passes a link
 * on to openLink. The link handler is taken from the wrapper's context during construction, so
 * that context has to exist by then for links to open.
 */
#include "mvgamewrapper/retention/EasyPushNotificationManager.h"

#include <nlohmann/json.hpp>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/urlHandlers/IURLHandler.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/GameServiceSdks.h"
#include "rt/native/StatusEvent.h"

namespace morvane::playerservices {
namespace {

using mvgamewrapper::ALSettings;
using mvgamewrapper::textDebug;
using nlohmann::json;

std::shared_ptr<EasyPushNotificationManager>& current() {
  static std::shared_ptr<EasyPushNotificationManager> instance;
  return instance;
}

// A field of the event as text: a text as it stands, anything else as JSON, absent as "".
std::string field(const json& event, const char* name) {
  auto it = event.find(name);
  if (it == event.end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

// For {"payload":"a","badge":3} this gives "a,3,": a missing field leaves its place empty but
// keeps its comma.
std::string payloadFields(const json& event) {
  return field(event, "payload") + "," + field(event, "badge") + "," + field(event, "title");
}

}  // namespace

// The slot is assigned after construction, so a constructor that throws leaves the previous
// instance in place.
std::shared_ptr<EasyPushNotificationManager> EasyPushNotificationManager::make() {
  current() = std::make_shared<EasyPushNotificationManager>();
  return current();
}

EasyPushNotificationManager* EasyPushNotificationManager::instance() { return current().get(); }
void EasyPushNotificationManager::reset() { current().reset(); }

EasyPushNotificationManager::EasyPushNotificationManager() {
  std::string appId = ALSettings::getSubSetting("psh", "app").value_or("");
  std::string sender = ALSettings::getSubSetting("psh", "sender").value_or("");
  // Checked before the SDK is touched, so a game without push settings never reaches the throw
  // below.
  if (appId.empty() || sender.empty()) {
    textDebug("Push is off: the setting psh names no app and sender.");
    return;
  }
  sdk_ = rt::ExtensionContext::create(rt::sdk::kPush, rt::sdk::kContextType);
  if (!sdk_) throw std::runtime_error("the push SDK has no context of its type");
  if (!sdk_->call("isSupported").truthy() || !sdk_->call("areNotificationsAvailable").truthy()) {
    textDebug("Push is not supported or is turned off...");
    return;
  }
  sdk_->call("init", appId, sender, true);
  active_ = true;
  sdk_->addEventListener(rt::StatusEvent::STATUS, rt::Handler([this](rt::Event& e) {
                           auto& status = static_cast<rt::StatusEvent&>(e);
                           onStatus(status.code(), status.level());
                         }));
  // Without a context urlHandler_ stays null, and openLink then logs the link instead of opening
  // it.
  if (auto& ctx = mvgamewrapper::MVGameWrapper::ctx) urlHandler_ = ctx->urlHandler;
}

void EasyPushNotificationManager::onStatus(const std::string& code, const std::string& level) {
  // The parser is told not to throw: malformed text gives a discarded value, which is not an
  // object and is replaced by {}, as a list or a number is. The lookups by name below need an
  // object.
  json event = json::parse(level, nullptr, false);
  if (!event.is_object()) event = json::object();
  if (code == rt::sdk::kTokenRegistered) {
    textDebug("token was registered");
  } else if (code == rt::sdk::kRegistrationFailed) {
    textDebug("reg failed: " + field(event, "errorId") + "=" + field(event, "message"));
  } else if (code == rt::sdk::kForegroundNotification) {
    textDebug("raw:" + code + " " + level);
    textDebug("onForegroundNotificationm, payload=" + payloadFields(event));
  } else if (code == rt::sdk::kResumedFromNotification) {
    textDebug("onResumeNotification, payload=" + payloadFields(event));
    const json custom = event.value("custom", json::object());
    // "custom" can be present and still be null, a text or a list; the search for "link" needs an
    // object.
    if (!custom.is_object()) return;
    for (const auto& [name, value] : custom.items()) textDebug(name + ": " + (value.is_string() ? value.get<std::string>() : value.dump()));
    if (auto link = custom.find("link"); link != custom.end() && link->is_string()) openLink(link->get<std::string>());
  } else if (code == rt::sdk::kAlertDismissed) {
    // Dismissing a notification is not acting on it: its link stays closed.
    textDebug("Alert dismissed, payload=" + payloadFields(event));
  }
}

void EasyPushNotificationManager::openLink(const std::string& link) {
  if (!urlHandler_) {
    textDebug("No link handler to open: " + link);
    return;
  }
  urlHandler_->handleURL(mvgamewrapper::urlHandlers::SimpleURL::parseString(link));
}

}  // namespace morvane::playerservices
