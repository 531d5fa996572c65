#include "apis/ApiTransport.h"

#include <cctype>

#include "rt/app/RuntimeOptions.h"

namespace morvane::apis {
namespace {

void offlineGet(const std::string&, std::function<void(const HttpOutcome&)> done) {
  done({false, "", "Error #2032: Stream Error. The maker's servers are offline (no server address)."});
}

HttpGet& currentGet() {
  static HttpGet get = offlineGet;
  return get;
}

}  // namespace

void setHttpGet(HttpGet get) { currentGet() = get ? std::move(get) : HttpGet(offlineGet); }
const HttpGet& httpGet() { return currentGet(); }

std::string makerServerBase() {
  std::string base = rt::runtimeOptions().serverUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::string encodeURIComponent(const std::string& text) {
  static constexpr std::string_view kKept = "-_.!~*'()";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || kKept.find(char(c)) != std::string_view::npos) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace morvane::apis
