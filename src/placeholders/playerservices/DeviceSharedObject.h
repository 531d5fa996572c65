#pragma once
// The device's key-value store mirrored to the maker's server, without its server: the desktop
// context goes offline inside prefetch (before anyone listens), every other context on the
// next timer turn.
#include <memory>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/value/Value.h"

namespace morvane::playerservices {

class DeviceSharedObject : public rt::EventDispatcher {
 public:
  static constexpr const char* SYNCED = "dso_synced";
  static constexpr const char* OFFLINE = "dso_offline";

  static void prefetch(const std::string& deviceId, const std::string& packageName, const std::string& context);
  static const std::shared_ptr<DeviceSharedObject>& instance();

  const rt::Record& data() const { return data_; }
  // Every key and value to the host log.
  void dump() const;
  std::string flush();

  std::string className() const override { return "DeviceSharedObject"; }

 private:
  void goOffline();
  rt::Record data_ = rt::makeRecord();
  bool offline_ = false;
};

}  // namespace morvane::playerservices
