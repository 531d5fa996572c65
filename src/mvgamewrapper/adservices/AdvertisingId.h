#pragma once
// The device's advertising identifier, for the networks that tie rewards to a user. Only the
// first answer counts. When the player limited ad tracking (or the device gives no id), the
// networks get a random install id instead, so they can count rewards without tracking.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class ExtensionContext;
}

namespace morvane::advertising {

class AdvertisingIdQuery {
 public:
  // `answer` gets the id, "limited", or none (no id, or no such component on the device).
  explicit AdvertisingIdQuery(std::function<void(const std::optional<std::string>& id)> answer);

 private:
  std::shared_ptr<rt::ExtensionContext> context_;
  bool answered_ = false;
};

// Whether the answer is an id the player lets the networks use.
bool usableAdvertisingId(const std::optional<std::string>& id);

// 32 hex digits, made once from the random source and kept in the application storage.
std::string installId();

}  // namespace morvane::advertising
