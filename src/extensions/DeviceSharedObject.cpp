#include "extensions/DeviceSharedObject.h"

#include "extensions/MakerServers.h"
#include "mvgamewrapper/HostLog.h"
#include "rt/log/Log.h"
#include "rt/net/URLLoader.h"
#include "rt/time/Timeout.h"
#include "rt/value/Error.h"

namespace morvane::extensions {
namespace {

using mvgamewrapper::textDebug;

constexpr const char* kRule = "|-----------------------";
constexpr const char* kPackageNamesKey = "s:packageNames";
constexpr const char* kServerSettingPrefix = "s.";

// Both live to the end of the process: the stores they hold must not close after the
// runtime's store registry has gone at exit.
std::shared_ptr<DeviceSharedObject>& slot() {
  static auto* s = new std::shared_ptr<DeviceSharedObject>;
  return *s;
}

// The local stores opened in this run, by device identifier.
std::map<std::string, std::shared_ptr<rt::SharedObject>>& fetchCache() {
  static auto* cache = new std::map<std::string, std::shared_ptr<rt::SharedObject>>;
  return *cache;
}

bool isServerKey(const std::string& key) { return key.starts_with("s:") || key.starts_with(kServerSettingPrefix); }

// Every key with its value as JSON text, to tell later which keys changed locally.
std::map<std::string, std::string> snapshot(const rt::Record& data) {
  std::map<std::string, std::string> keys;
  for (const auto& [key, value] : *data) keys[key] = value.stringifyJson();
  return keys;
}

std::optional<std::string> valueText(const std::map<std::string, std::string>& keys, const std::string& key) {
  auto it = keys.find(key);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void DeviceSharedObject::prefetch(const std::string& parvi, const std::string& packageName, const std::string& context) {
  slot() = std::make_shared<DeviceSharedObject>(parvi, packageName, context);
}

const std::shared_ptr<DeviceSharedObject>& DeviceSharedObject::instance() { return slot(); }

void DeviceSharedObject::reset() {
  slot().reset();
  fetchCache().clear();
}

DeviceSharedObject::DeviceSharedObject(const std::string& parvi_, std::string packageName_, std::string context_)
    : parvi(parvi_), packageName(std::move(packageName_)), context(std::move(context_)) {
  if (parvi.empty()) {
    textDebug(std::string("DeviceSharedObject: no device identifier; the store is named ") + UNKNOWN_DEVICE);
    parvi = UNKNOWN_DEVICE;
  }
  auto& cache = fetchCache();
  if (auto cached = cache.find(parvi); cached != cache.end()) {
    store_ = cached->second;
    return;
  }
  store_ = rt::SharedObject::getLocal(parvi);
  fetch();
  cache[parvi] = store_;
}

DeviceSharedObject::~DeviceSharedObject() {
  *alive_ = false;
  stopTimeout();
}

const rt::Record& DeviceSharedObject::data() const {
  static const rt::Record closed = rt::makeRecord();
  return store_ ? store_->data() : closed;
}

void DeviceSharedObject::fetch() {
  std::weak_ptr<bool> alive = alive_;
  timeout_ = rt::setTimeout([this, alive] {
    if (alive.expired()) return;
    timeout_ = 0;
    textDebug("Manual Timeout triggered.  DSO if offline.");
    dsoOffline();
  }, TIMEOUT_MS);
  if (context == "desktop") {
    dsoOffline();
    return;
  }
  sendRequest(rt::URLRequestMethod::GET, "/", "");
}

std::string DeviceSharedObject::flush(int minDiskSpace) {
  sendStore();
  return store_ ? store_->flush(minDiskSpace) : "";
}

void DeviceSharedObject::setProperty(const std::string& name, rt::Value value) {
  (*data())[name] = std::move(value);
  sendStore();
}

void DeviceSharedObject::setDirty(const std::string&) { sendStore(); }

void DeviceSharedObject::sendStore() {
  auto body = rt::makeRecord();
  for (const auto& [key, value] : *data())
    if (!isServerKey(key)) (*body)[key] = value;
  sendRequest(rt::URLRequestMethod::POST, "/", rt::Value(body).stringifyJson());
}

void DeviceSharedObject::transmitEvent(const std::string& event, const std::string& eventData) {
  rt::Value body(rt::makeRecord({{"event", rt::Value(event)}, {"data", rt::Value(eventData)}}));
  sendRequest(rt::URLRequestMethod::POST, "/event", body.stringifyJson());
}

rt::Value DeviceSharedObject::getServerSetting(const std::string& name) const {
  auto it = data()->find(kServerSettingPrefix + name);
  return it == data()->end() ? rt::Value() : it->second;
}

rt::Value DeviceSharedObject::getPackageNames() const {
  auto it = data()->find(kPackageNamesKey);
  return it == data()->end() ? rt::Value() : it->second;
}

void DeviceSharedObject::dump() const {
  textDebug("Dump--------------");
  if (!store_) {
    textDebug("How is it null?");
    return;
  }
  for (const auto& [key, value] : *data()) textDebug(key + ": " + value.toString());
}

void DeviceSharedObject::close() {
  flush();
  store_.reset();
}

void DeviceSharedObject::connect(const std::string&, const rt::Args&) {
  throw rt::Error("connect() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::send(const rt::Args&) { throw rt::Error("send() is unavailable for the DeviceSharedObject class"); }

void DeviceSharedObject::dsoOffline() {
  if (offline_) return;
  stopTimeout();
  offline_ = true;
  rt::Event offline(EVENT_OFFLINE);
  dispatchEvent(offline);
}

void DeviceSharedObject::stopTimeout() {
  if (timeout_) rt::clearTimeout(std::exchange(timeout_, 0));
}

void DeviceSharedObject::logRequest(const std::string& address, const std::string& method) const {
  textDebug(kRule);
  textDebug("| DUMPING DSO REQUEST");
  textDebug(kRule);
  textDebug("| URI:     " + address);
  textDebug("| Method:  " + method);
  textDebug("| Headers: (3 total)");
  textDebug("|          dso-parvi: " + mvgamewrapper::maskDeviceId(parvi));
  textDebug("|          dso-package: " + packageName);
  textDebug("|          dso-ctx: " + context);
  textDebug(kRule);
}

void DeviceSharedObject::sendRequest(const std::string& method, const std::string& path, const std::string& body) {
  rt::URLRequest request(makerServerAddress(path));
  request.method = method;
  if (method == rt::URLRequestMethod::POST) request.data = body;
  request.requestHeaders = {{"dso-parvi", parvi}, {"dso-package", packageName}, {"dso-ctx", context}};
  logRequest(request.url, method);

  auto loader = std::make_shared<rt::URLLoader>();
  loads_.insert(loader);
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<rt::URLLoader> weak = loader;
  auto done = [this, alive, weak] {
    if (auto self = weak.lock(); self && !alive.expired()) loads_.erase(self);
  };
  loader->addEventListener(rt::Event::COMPLETE, rt::Handler([this, alive, weak, done, sent = snapshot(data())](rt::Event&) {
                             auto self = weak.lock();
                             if (!self || alive.expired()) return;
                             std::string reply = self->data();
                             done();
                             onReply(sent, reply);
                           }));
  auto failed = [this, alive, done](const char* line) {
    return rt::Handler([this, alive, done, line](rt::Event& e) {
      if (alive.expired()) return;
      done();
      textDebug(line + static_cast<rt::ErrorEvent&>(e).text());
      dsoOffline();
    });
  };
  loader->addEventListener(rt::ErrorEvent::IO_ERROR, failed("DSO: IO Error event:"));
  loader->addEventListener(rt::ErrorEvent::SECURITY_ERROR, failed("DSO: Security Error event:"));
  try {
    loadOrFailOffline(loader, request);
  } catch (const rt::Error& e) {
    loads_.erase(loader);
    textDebug(std::string("DSO: IO Error event:") + e.what());
    dsoOffline();
  }
}

void DeviceSharedObject::onReply(const std::map<std::string, std::string>& sent, const std::string& reply) {
  stopTimeout();
  rt::Value parsed;
  try {
    parsed = rt::Value::parseJson(reply);
  } catch (const rt::Error& e) {
    rt::log(std::string("Error: the reply is not JSON (") + e.what() + ")");
    dsoOffline();
    return;
  }
  if (!parsed.isRecord()) {
    rt::log("Error: the reply is not a JSON object");
    dsoOffline();
    return;
  }
  const auto& members = *parsed.asRecord();
  auto subObjects = members.find("subObjects");
  if (subObjects == members.end()) {
    rt::log("API Error: " + reply);
    dsoOffline();
    return;
  }
  if (!subObjects->second.isRecord()) {
    rt::log("Error: subObjects is not an object");
    dsoOffline();
    return;
  }
  // A key changed locally since this request was sent keeps the local value: the reply
  // describes the store as it was then.
  auto now = snapshot(data());
  for (const auto& [key, value] : *subObjects->second.asRecord())
    if (valueText(now, key) == valueText(sent, key)) (*data())[key] = value;
  if (auto settings = members.find("serverSettings"); settings != members.end() && settings->second.isRecord())
    for (const auto& [name, value] : *settings->second.asRecord()) (*data())[kServerSettingPrefix + name] = value;
  auto names = rt::makeList();
  if (auto listed = members.find("packageNames"); listed != members.end() && listed->second.isList())
    for (const auto& name : *listed->second.asList())
      if (name.isString()) names->push_back(name);
  (*data())[kPackageNamesKey] = rt::Value(names);
  synced = true;
  try {
    if (store_) store_->flush();
  } catch (const rt::Error& e) {
    rt::log(std::string("Error: the device shared object cannot be saved: ") + e.what());
  }
  rt::Event syncedEvent(EVENT_SYNCED);
  dispatchEvent(syncedEvent);
}

}  // namespace morvane::extensions
