/*
 * Asks the native component for the device's advertising id and hands the answer to a callback;
 * without the component the callback runs inside the constructor. A caller checks the answer with
 * usableAdvertisingId and can fall back on installId, which reads its id from a file or makes a
 * new one.
 */
#include "mvgamewrapper/adservices/AdvertisingId.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "mvgamewrapper/FileStorage.h"
#include "rt/core/Random.h"
#include "rt/native/AdSdks.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/StatusEvent.h"

namespace morvane::advertising {
namespace {

constexpr const char* kInstallIdFile = "adInstallId";
constexpr std::size_t kInstallIdDigits = 32;

bool isInstallId(const std::string& text) {
  return text.size() == kInstallIdDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

AdvertisingIdQuery::AdvertisingIdQuery(std::function<void(const std::optional<std::string>& id)> answer) {
  if (!rt::hasNativeExtension(rt::adsdk::kAdvertisingId)) {
    answered_ = true;
    answer(std::nullopt);
    return;
  }
  context_ = rt::ExtensionContext::create(rt::adsdk::kAdvertisingId, rt::adsdk::kContextType);
  context_->addEventListener(rt::StatusEvent::STATUS, [this, answer](rt::Event& e) {
    auto& status = static_cast<rt::StatusEvent&>(e);
    if (answered_ || status.code() != rt::adsdk::kAdvertisingIdAnswer) return;
    answered_ = true;
    // An empty level means the device gave no id, while "limited" is passed on as it stands for
    // usableAdvertisingId to turn down.
    answer(status.level().empty() ? std::nullopt : std::optional(status.level()));
  });
  context_->call("request", rt::Args{});
}

bool usableAdvertisingId(const std::optional<std::string>& id) { return id && !id->empty() && *id != "limited"; }

std::string installId() {
  namespace fs = std::filesystem;
  fs::path path = fs::path(mvgamewrapper::FileStorage::getStorageDirectory()) / kInstallIdFile;
  std::string stored;
  // A missing file, or one whose first word is not 32 lowercase hex digits, falls through to a new
  // id.
  if (std::ifstream in(path); in >> stored && isInstallId(stored)) return stored;
  char digits[kInstallIdDigits + 1];
  // Zero padding makes each 64-bit number exactly 16 digits, so two give the 32 that isInstallId
  // demands; without it a small number would yield an id rejected on the next read.
  std::snprintf(digits, sizeof digits, "%016llx%016llx", static_cast<unsigned long long>(rt::random().nextU64()),
                static_cast<unsigned long long>(rt::random().nextU64()));
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream(path) << digits;
  return digits;
}

}  // namespace morvane::advertising
