/*
 * Turns typed method calls into host operations called by name. They all pass through apiCall,
 * which takes the host object from the shared ApiState, and two narrower forms reduce the answer
 * to a bool or a text. A standard exception from an operation is caught and reported there, so the
 * caller gets an empty value instead. Success and failure callbacks travel as ordinary arguments;
 * nothing here invokes them.
 */
#include "mvgameapi/SubAPIs.h"

#include "mvgameapi/ApiState.h"
#include "rt/value/Error.h"

namespace morvane::mvgameapi {

rt::Value apiCall(const std::string& name, rt::Args args) {
  ApiState& s = apiState();
  auto host = s.wrapperAPI.as<rt::Object>();
  // The empty value is also what a failed operation gives, so callers cannot tell the two apart.
  if (!host || !host->hasProperty(name)) return {};
  try {
    return host->callMethod(name, args);
  } catch (const std::exception& e) {
    // Only rt::Error carries an id; other exceptions give their what() text and id 0. A
    // std::runtime_error("x") from showShopScreen reads "failed api call of:showShopScreen
    // message:x error id:0".
    auto* error = dynamic_cast<const rt::Error*>(&e);
    std::string text = "failed api call of:" + name + " message:" + (error ? error->message() : e.what()) +
                       " error id:" + std::to_string(error ? error->errorID() : 0);
    // The callback is called directly because send() would need an instance and could throw.
    // Without a callback the report is dropped.
    if (s.hostCallback) {
      // A copy, so the running callback survives if the host replaces the stored one meanwhile.
      auto callback = s.hostCallback;
      callback({"mvLog", "failed", rt::Value(rt::makeList({text}))});
    }
    return {};
  }
}

bool apiCallBool(const std::string& name, rt::Args args) {
  rt::Value result = apiCall(name, std::move(args));
  // The kind is tested before the conversion, with no truthiness: a host that answers the number 1
  // yields false.
  return result.isBool() && result.toBool();
}

std::string apiCallText(const std::string& name, rt::Args args) {
  rt::Value result = apiCall(name, std::move(args));
  return result.isString() ? result.asString() : std::string();
}

void CoinsAPI::init(const std::string& appId, int gameId) { apiCall("coinsInit", {appId, gameId}); }
bool CoinsAPI::loggedIn() const { return apiCallBool("coinsGetLoggedIn", {}); }
std::string CoinsAPI::username() const { return apiCallText("coinsGetUsername", {}); }
void CoinsAPI::grantCurrency(const std::string& currency, int amount, const std::string& reason,
                             const std::string& trigger, rt::Fn onSuccess, rt::Fn onFailed) {
  // Arguments are matched by position, so an omitted callback still takes its place as an empty
  // function.
  apiCall("coinsGrant", {currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailed)});
}
void CoinsAPI::spendCurrency(const std::string& currency, int amount, const std::string& reason,
                             const std::string& trigger, rt::Fn onSuccess, rt::Fn onFailed) {
  apiCall("coinsSpend", {currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailed)});
}

void GamedataAPI::subscribe(const std::string& email, const std::string& name, rt::Fn onSuccess, rt::Fn onFailed) {
  apiCall("gamedataSubscribeEmail", {email, name, std::move(onSuccess), std::move(onFailed)});
}
void GamedataAPI::logStat(int stat, const std::string& data, rt::Fn onSuccess, rt::Fn onFailed) {
  apiCall("gamedataLogStat", {stat, data, std::move(onSuccess), std::move(onFailed)});
}

void InsightsAPI::init(const std::string& first, const std::string& second) { apiCall("insightsInit", {first, second}); }
void InsightsAPI::loadAB(const std::string& test) { apiCall("insightsLoadAB", {test}); }
void InsightsAPI::recordEvent(const std::string& event) { apiCall("insightsEvent", {event}); }
bool InsightsAPI::isABLoaded(const std::string& test) { return apiCallBool("insightsIsABLoaded", {test}); }
std::string InsightsAPI::getABVariable(const std::string& test, const std::string& variable,
                                       const std::string& fallback) {
  return apiCallText("insightsGetABVariable", {test, variable, fallback});
}

}  // namespace morvane::mvgameapi
