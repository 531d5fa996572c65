#pragma once
// The device's key-value store: a local store named by the device identifier, mirrored to the
// maker's device-shared-object server. Plain keys are the device's own and travel on every
// store request; "s." + name keys hold server settings and "s:packageNames" the server's
// package list, which never travel back. One instance per run (prefetch).
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/net/URLLoader.h"
#include "rt/store/SharedObject.h"
#include "rt/value/Value.h"

namespace morvane::extensions {

class DeviceSharedObject : public rt::EventDispatcher {
 public:
  static constexpr const char* EVENT_SYNCED = "dso_synced";
  static constexpr const char* EVENT_OFFLINE = "dso_offline";
  static constexpr double TIMEOUT_MS = 20000;
  // Names the store of a device without an identifier, as without the extension.
  static constexpr const char* UNKNOWN_DEVICE = "unknown";

  // Makes the run's instance, replacing any earlier one.
  static void prefetch(const std::string& parvi, const std::string& packageName = "", const std::string& context = "");
  static const std::shared_ptr<DeviceSharedObject>& instance();
  // Drops the instance and the stores opened so far (tests).
  static void reset();

  // Reuses the store already opened for this identifier (no fetch); otherwise opens it and
  // fetches the server's copy. The context "desktop" goes offline at once instead.
  DeviceSharedObject(const std::string& parvi, std::string packageName = "", std::string context = "");
  ~DeviceSharedObject() override;
  std::string className() const override { return "DeviceSharedObject"; }

  std::string parvi;
  std::string packageName;
  std::string context;
  bool synced = false;

  // The live record of the local store; writes stay in memory until flush.
  const rt::Record& data() const;
  // Sends the store request, then saves locally; the save's status text.
  std::string flush(int minDiskSpace = 0);
  // Writes the value and sends the store request; nothing is saved locally.
  void setProperty(const std::string& name, rt::Value value = {});
  void setDirty(const std::string& name);
  void transmitEvent(const std::string& event, const std::string& data = "");
  rt::Value getServerSetting(const std::string& name) const;
  rt::Value getPackageNames() const;
  // Every key and value to the host log.
  void dump() const;
  void close();
  void clear() {}
  [[noreturn]] void connect(const std::string& connection, const rt::Args& parameters = {});
  [[noreturn]] void send(const rt::Args& arguments = {});
  // Goes offline once: stops the time-out and raises dso_offline.
  void dsoOffline();
  bool offline() const { return offline_; }

 private:
  void fetch();
  void sendStore();
  void sendRequest(const std::string& method, const std::string& path, const std::string& body);
  void logRequest(const std::string& address, const std::string& method) const;
  void onReply(const std::map<std::string, std::string>& sentKeys, const std::string& reply);
  void stopTimeout();

  std::shared_ptr<rt::SharedObject> store_;
  bool offline_ = false;
  std::uint32_t timeout_ = 0;
  std::set<std::shared_ptr<rt::URLLoader>> loads_;  // requests in flight
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::extensions
