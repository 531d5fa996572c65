#include "rt/net/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <set>
#include <thread>

#include "rt/log/Log.h"
#include "rt/net/Address.h"

extern char** environ;

namespace rt {
namespace {

struct LinkSettings {
  std::string opener;
  std::set<std::string> schemes = {"http", "https", "mailto"};
};

LinkSettings& settings() {
  static LinkSettings s;
  return s;
}

}  // namespace

void setLinkOpener(std::string program) { settings().opener = std::move(program); }

void allowLinkScheme(const std::string& scheme) {
  std::string lower = scheme;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  settings().schemes.insert(lower);
}

std::string linkForLog(const std::string& url) {
  if (addressScheme(url) != "mailto") return url;
  std::size_t start = url.find(':') + 1, end = url.find('?', start);
  if (end == std::string::npos) end = url.size();
  std::string out = url.substr(0, start);
  // Each mailbox of the comma-separated list keeps its first character and its domain.
  for (std::size_t from = start; from < end;) {
    std::size_t comma = std::min(url.find(',', from), end);
    std::string address = url.substr(from, comma - from);
    std::size_t at = address.find('@');
    out += at == std::string::npos ? "***" : address.substr(0, std::min<std::size_t>(at, 1)) + "***" + address.substr(at);
    if (comma < end) out += ",";
    from = comma + 1;
  }
  return out + url.substr(end);
}

bool navigateToURL(const std::string& url) {
  std::string scheme = addressScheme(url);
  if (scheme.empty() || !settings().schemes.contains(scheme) || url.find('\0') != std::string::npos) {
    log("navigateToURL refused: " + linkForLog(url));
    return false;
  }
  std::string program = settings().opener;
  if (program.empty()) {
    log("open " + linkForLog(url));
    return true;
  }
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  if (int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); failure != 0) {
    log("navigateToURL: cannot start " + program + ": " + std::strerror(failure));
    return false;
  }
  // The opener may run for a while (a browser started in the foreground); wait for it
  // off the program thread so it never lingers as a zombie.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace rt
