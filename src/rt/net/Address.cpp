#include "rt/net/Address.h"

#include <cctype>
#include <filesystem>

#include "rt/core/RuntimeOptions.h"
#include "rt/store/StorageFiles.h"

namespace rt {

std::string addressScheme(std::string_view address) {
  std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0]))) return {};
  std::string scheme;
  for (char c : address.substr(0, colon)) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    scheme += char(std::tolower(u));
  }
  return scheme;
}

ResolvedAddress resolveAddress(std::string_view address) {
  std::string scheme = addressScheme(address);
  if (scheme == "http" || scheme == "https") return {ResolvedAddress::Kind::Remote, std::string(address)};
  if (scheme == "app-storage") {
    std::string_view name = address.substr(scheme.size() + 1);
    while (name.starts_with('/')) name.remove_prefix(1);
    if (!staysInsideDirectory(name)) return {ResolvedAddress::Kind::Refused, "file name leaves the storage directory"};
    return {ResolvedAddress::Kind::File, (std::filesystem::path(runtimeOptions().storageDir) / std::string(name)).string()};
  }
  if (!scheme.empty()) return {ResolvedAddress::Kind::Refused, "scheme " + scheme + " is not allowed"};
  if (!staysInsideDirectory(address)) return {ResolvedAddress::Kind::Refused, "file name leaves the install directory"};
  return {ResolvedAddress::Kind::File, (std::filesystem::path(runtimeOptions().appDir) / std::string(address)).string()};
}

}  // namespace rt
