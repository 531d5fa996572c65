/*
 * Decides where a loader may read an address from, and prepares addresses for log texts.
 * resolveAddress takes the scheme first and then picks network, storage directory, install
 * directory or refusal, with the reason in place of a location. addressForLog works on the text
 * alone and leaves unmasked parts as they were.
 */
#include "rt/net/Address.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "rt/core/RuntimeOptions.h"
#include "rt/log/Log.h"
#include "rt/store/StorageFiles.h"

namespace rt {
namespace {

// Matches the whole name in any letter case: "Auth" matches, "author" fails on length.
bool isCredentialField(std::string_view name) {
  for (std::string_view secret : {"auth", "device"}) {
    if (name.size() != secret.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) == secret[i];
    if (same) return true;
  }
  return false;
}

// Copies the query field by field with its separators: "auth=xyz&level=3" becomes "auth=", the
// masked "xyz", then "&level=3". A field without '=' is copied whole.
std::string maskedQuery(std::string_view query) {
  std::string out;
  for (std::size_t at = 0; at <= query.size();) {
    std::size_t end = std::min(query.find('&', at), query.size());
    std::string_view field = query.substr(at, end - at);
    std::size_t equals = field.find('=');
    if (equals != std::string_view::npos && isCredentialField(field.substr(0, equals)))
      out.append(field.substr(0, equals + 1)).append(maskSecret(field.substr(equals + 1)));
    else
      out.append(field);
    if (end < query.size()) out += '&';
    at = end + 1;
  }
  return out;
}

}  // namespace

std::string addressForLog(std::string_view address) {
  std::size_t hostStart = address.find("://");
  hostStart = hostStart == std::string_view::npos ? 0 : hostStart + 3;
  // Ending the host at the first of these characters keeps an '@' in the path or query from being
  // taken for the end of a user name.
  std::size_t hostEnd = std::min(address.find_first_of("/?#", hostStart), address.size());
  std::string_view host = address.substr(hostStart, hostEnd - hostStart);
  if (std::size_t user = host.rfind('@'); user != std::string_view::npos) host.remove_prefix(user + 1);
  std::string out = std::string(address.substr(0, hostStart)).append(host);
  std::string_view rest = address.substr(hostEnd);
  std::size_t question = rest.find('?');
  if (question == std::string_view::npos) return out.append(rest);
  // The fragment is split off before masking, so in "?auth=x#top" the value masked is "x" and
  // "#top" stays readable.
  std::size_t fragment = std::min(rest.find('#', question), rest.size());
  out.append(rest.substr(0, question + 1));
  out.append(maskedQuery(rest.substr(question + 1, fragment - question - 1)));
  return out.append(rest.substr(fragment));
}

std::string addressScheme(std::string_view address) {
  std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0]))) return {};
  std::string scheme;
  for (char c : address.substr(0, colon)) {
    unsigned char u = static_cast<unsigned char>(c);
    // A character no scheme may hold means the colon belongs to a name: "img/a:b.png" has no
    // scheme, while "c:/x" has the scheme "c" and is refused by resolveAddress.
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    scheme += char(std::tolower(u));
  }
  return scheme;
}

ResolvedAddress resolveAddress(std::string_view address) {
  std::string scheme = addressScheme(address);
  if (scheme == "http" || scheme == "https") return {ResolvedAddress::Kind::Remote, std::string(address)};
  if (scheme == "app-storage") {
    // Skips the scheme and its colon; the loop below strips leading slashes, since joining an
    // absolute path would replace the storage directory. "app-storage:/save/a.dat" leaves
    // "save/a.dat".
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
