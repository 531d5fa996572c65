#include "rt/module/ModuleAddress.h"

#include <filesystem>

#include "rt/app/RuntimeOptions.h"
#include "rt/log/Log.h"
#include "rt/store/StorageFiles.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kStorageScheme = "app-storage:/";
constexpr std::string_view kAppScheme = "app:/";
constexpr std::string_view kFileScheme = "file://";

bool within(const fs::path& path, const std::string& dir) {
  if (dir.empty()) return false;
  auto base = fs::weakly_canonical(dir);
  auto [b, p] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
  return b == base.end();
}

std::optional<LocalAddress> packaged(std::string_view name) {
  if (!staysInsideDirectory(name)) {
    log("[loader] packaged name refused: " + std::string(name));
    return std::nullopt;
  }
  fs::path path = fs::path(runtimeOptions().appDir) / std::string(name);
  std::error_code ec;
  if (!path.has_extension() && !fs::exists(path, ec)) path += ".so";
  return LocalAddress{path.string(), AddressOrigin::Install};
}

std::optional<LocalAddress> absolute(std::string_view text) {
  fs::path path = fs::weakly_canonical(fs::path(std::string(text)));
  auto origin = within(path, runtimeOptions().appDir)       ? AddressOrigin::Install
                : within(path, runtimeOptions().storageDir) ? AddressOrigin::Storage
                                                            : AddressOrigin::Elsewhere;
  return LocalAddress{path.string(), origin};
}

}  // namespace

bool isLocalAddress(std::string_view address) {
  auto colon = address.find(':');
  auto slash = address.find('/');
  bool hasScheme = colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash);
  return !hasScheme || address.starts_with(kStorageScheme) || address.starts_with(kAppScheme) ||
         address.starts_with(kFileScheme);
}

std::optional<LocalAddress> resolveLocalAddress(std::string_view address) {
  if (!isLocalAddress(address) || address.empty() || address.find('\0') != std::string_view::npos) return std::nullopt;
  if (address.starts_with(kStorageScheme)) {
    auto name = address.substr(kStorageScheme.size());
    if (!staysInsideDirectory(name)) {
      log("[loader] storage name refused: " + std::string(name));
      return std::nullopt;
    }
    return LocalAddress{storageFilePath(name), AddressOrigin::Storage};
  }
  if (address.starts_with(kAppScheme)) return packaged(address.substr(kAppScheme.size()));
  if (address.starts_with(kFileScheme)) address.remove_prefix(kFileScheme.size());
  if (address.starts_with('/')) return absolute(address);
  return packaged(address);
}

}  // namespace rt
