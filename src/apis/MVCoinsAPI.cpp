/*
 * Keeps the coin account of one logged-in device in a single static state and fills it from server
 * replies. loginFromDevice() comes first: until its reply arrives, the balance, transfer and app
 * requests return without sending anything. Replies pass through onReply() to handlers that update
 * the state and then fire the public change callbacks. Grants and spends do not adjust the balance
 * locally but ask the server for it again.
 */
#include "apis/MVCoinsAPI.h"

#include <algorithm>

#include "apis/APICall.h"
#include "rt/log/Log.h"

namespace morvane::apis {
namespace {

struct CoinsState {
  int gameId = 1;
  bool loggedIn = false;
  std::string auth, username, deviceId;
  rt::Value userObject;
  // Unset until an app list has arrived, which differs from a list that arrived empty.
  std::optional<std::vector<std::string>> apps;
  std::map<std::string, double> balance;
  std::map<std::string, rt::Value> currencies;
};

CoinsState& state() {
  static CoinsState s;
  return s;
}

rt::Fn logError() {
  return rt::Fn([](const rt::Args& args) {
    rt::log("[APICall] Error " + (args.empty() ? std::string() : args[0].get("error").toString()));
    return rt::Value();
  });
}

// Every request here uses MemberNotNull, so a reply with "error": null still counts as success.
void call(const std::string& name, QueryPairs pairs, rt::Fn onSuccess, rt::Fn onError) {
  sendAPICall(name, pairs, ErrorRule::MemberNotNull, std::move(onSuccess), std::move(onError));
}

QueryPairs authPairs() { return {{"device", state().deviceId}, {"auth", state().auth}}; }

// Adapts a one-value handler to the callback type; a call without arguments hands it a none value.
rt::Fn onReply(std::function<void(const rt::Value&)> handle) {
  return rt::Fn([handle = std::move(handle)](const rt::Args& args) {
    handle(args.empty() ? rt::Value() : args[0]);
    return rt::Value();
  });
}

// Anything but a list is skipped, so handlers need no check of their own.
void forEachEntry(const rt::Value& list, const std::function<void(const rt::Value&)>& visit) {
  if (!list.isList()) return;
  for (const auto& entry : *list.asList()) visit(entry);
}

void takeBalance(const rt::Value& entries) {
  // Merges by currency: a balance of {a: 5, b: 2} that receives only a = 7 becomes {a: 7, b: 2}.
  forEachEntry(entries, [](const rt::Value& e) { state().balance[e.get("currency_id").toString()] = e.get("amount").toNumber(); });
  if (MVCoinsAPI::onBalanceChange) MVCoinsAPI::onBalanceChange({});
}

void takeApps(const rt::Value& entries) {
  std::vector<std::string> apps;
  forEachEntry(entries, [&](const rt::Value& e) { apps.push_back(e.get("app_id").toString()); });
  // Replaces the whole list, unlike the balance; a reply that is not a list leaves it set but
  // empty.
  state().apps = std::move(apps);
  if (MVCoinsAPI::onAppsChange) MVCoinsAPI::onAppsChange({});
}

void transfer(const std::string& name, const std::string& currency, int amount, const std::string& reason,
              const std::string& trigger, rt::Fn onSuccess, rt::Fn onFailed) {
  // When not logged in, neither callback runs, so a caller must not wait for one.
  if (!state().loggedIn) return;
  QueryPairs pairs = authPairs();
  pairs.insert(pairs.end(), {{"currency", currency},
                             {"amount", std::to_string(amount)},
                             {"reason", reason},
                             {"trigger", trigger},
                             {"game_id", std::to_string(state().gameId)}});
  // Wraps both callbacks alike, so the balance is requested after a failure as well. That request
  // is sent before the caller's callback runs, but its answer may come later, so the callback
  // should not count on the new balance.
  auto then = [](rt::Fn callback) {
    return onReply([callback](const rt::Value& reply) {
      MVCoinsAPI::requestBalance();
      if (callback) callback({reply});
    });
  };
  call(name, pairs, then(std::move(onSuccess)), then(std::move(onFailed)));
}

}  // namespace

rt::Fn MVCoinsAPI::onAuth, MVCoinsAPI::onBalanceChange, MVCoinsAPI::onAppsChange;

void MVCoinsAPI::loginFromDevice(const std::string& deviceId, int gameId) {
  // Set before the request goes out, so it stays changed even if the login fails.
  state().gameId = gameId;
  call("loginFromDevice", {{"device", deviceId}}, onReply([](const rt::Value& reply) {
         auto& s = state();
         // Must precede requestBalance() and getInstalledApps() below, and onAuth too, since those
         // requests return early while it is false.
         s.loggedIn = true;
         s.auth = reply.get("auth_hash").toString();
         s.username = reply.get("username").toString();
         // Later requests identify the device by the id in the reply, not by the argument given to
         // the login.
         s.deviceId = reply.get("device_id").toString();
         s.userObject = reply;
         if (onAuth) onAuth({reply});
         requestBalance();
         getInstalledApps();
       }),
       logError());
}

void MVCoinsAPI::requestBalance() {
  if (!state().loggedIn) return;
  call("balance", authPairs(), onReply(takeBalance), logError());
}

void MVCoinsAPI::grantCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, rt::Fn onSuccess, rt::Fn onFailed) {
  transfer("grantCurrency", currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailed));
}

void MVCoinsAPI::spendCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, rt::Fn onSuccess, rt::Fn onFailed) {
  transfer("spendCurrency", currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailed));
}

void MVCoinsAPI::getInstalledApps() {
  if (!state().loggedIn) return;
  call("getInstalledApps", authPairs(), onReply(takeApps), onReply([](const rt::Value& error) {
         rt::log("AppsListError:" + error.get("error").toString());
       }));
}

void MVCoinsAPI::grantAppInstall(const std::string& appId) {
  auto& s = state();
  if (!s.loggedIn) return;
  // An app already in the list is not granted again. While the list is still unset nothing is
  // known, so the request is sent.
  if (s.apps && std::find(s.apps->begin(), s.apps->end(), appId) != s.apps->end()) return;
  QueryPairs pairs = authPairs();
  pairs.insert(pairs.end(), {{"app_id", appId}, {"game_id", std::to_string(s.gameId)}});
  call("grantAppInstall", pairs, onReply([](const rt::Value& reply) {
         // One reply carries both lists, so onAppsChange fires before onBalanceChange, with no
         // further request.
         takeApps(reply.get("apps"));
         takeBalance(reply.get("balance"));
       }),
       logError());
}

// Needs no login and sends no pairs. A successful reply replaces the whole table, which
// formatCurrency() reads.
void MVCoinsAPI::getCurrencySchemas() {
  call("getCurrencySchemas", {}, onReply([](const rt::Value& reply) {
         state().currencies.clear();
         forEachEntry(reply, [](const rt::Value& e) { state().currencies[e.get("currency").toString()] = e; });
       }),
       logError());
}

// With prefix "$" and suffix " each", amount "5" gives "$5 each". A currency without a loaded
// schema gives the amount back unchanged.
std::string MVCoinsAPI::formatCurrency(const std::string& currency, const std::string& amount) {
  auto found = state().currencies.find(currency);
  if (found == state().currencies.end()) return amount;
  return found->second.get("prefix").toString() + amount + found->second.get("suffix").toString();
}

bool MVCoinsAPI::loggedIn() { return state().loggedIn; }
// This and the accessors below that return references point into the shared state, so their
// contents change with later replies and with reset(); copy a value that has to stay.
const std::string& MVCoinsAPI::username() { return state().username; }
int MVCoinsAPI::gameId() { return state().gameId; }
const std::optional<std::vector<std::string>>& MVCoinsAPI::apps() { return state().apps; }
const std::map<std::string, double>& MVCoinsAPI::balance() { return state().balance; }

// Clears the public callbacks as well as the account, so listeners have to be set again before the
// next login.
void MVCoinsAPI::reset() {
  state() = CoinsState{};
  onAuth = onBalanceChange = onAppsChange = rt::Fn();
}

}  // namespace morvane::apis
