/*
 * Turns a loader address into a local path plus the origin that decides how far it is trusted.
 * Absolute paths are sorted by the directory they lie in; the other forms go through
 * resolveAddress, which settles or refuses them, and count as Storage or Install by their scheme.
 */
#include "rt/module/ModuleAddress.h"

#include <filesystem>

#include "rt/core/RuntimeOptions.h"
#include "rt/log/Log.h"
#include "rt/net/Address.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kAppScheme = "app:/";
constexpr std::string_view kFileScheme = "file://";

bool within(const fs::path& path, const std::string& dir) {
  if (dir.empty()) return false;
  // Compared part by part, not as text: /data/app2/x is not within /data/app. The path must
  // already be canonical, as absolute() makes it.
  auto base = fs::weakly_canonical(dir);
  auto [b, p] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
  return b == base.end();
}

LocalAddress absolute(std::string_view text) {
  // Links and ".." are resolved first, so the origin reflects where the path really ends.
  fs::path path = fs::weakly_canonical(fs::path(std::string(text)));
  auto origin = within(path, runtimeOptions().appDir)       ? AddressOrigin::Install
                : within(path, runtimeOptions().storageDir) ? AddressOrigin::Storage
                                                            : AddressOrigin::Elsewhere;
  return LocalAddress{path.string(), origin};
}

}  // namespace

std::optional<LocalAddress> resolveLocalAddress(std::string_view address) {
  if (address.starts_with(kFileScheme)) address.remove_prefix(kFileScheme.size());
  if (address.starts_with('/')) return absolute(address);
  if (address.starts_with(kAppScheme)) address.remove_prefix(kAppScheme.size());
  auto resolved = resolveAddress(address);
  if (resolved.kind == ResolvedAddress::Kind::Refused) log("[loader] address " + std::string(address) + " refused: " + resolved.location);
  if (resolved.kind != ResolvedAddress::Kind::File) return std::nullopt;
  if (addressScheme(address) == "app-storage") return LocalAddress{resolved.location, AddressOrigin::Storage};
  fs::path path = resolved.location;
  std::error_code ec;
  if (!path.has_extension() && !fs::exists(path, ec)) path += ".so";  // a bare module name
  return LocalAddress{path.string(), AddressOrigin::Install};
}

}  // namespace rt
