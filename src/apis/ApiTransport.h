#pragma once
// How the maker's-server clients send a GET and hear its outcome. The default goes through the
// runtime's URL loader to the base address given by --server; without one the maker's servers
// count as offline and every request fails. Tests put their own transport in.
#include <functional>
#include <string>

namespace morvane::apis {

struct HttpOutcome {
  bool ok = false;
  std::string body;    // the reply when ok
  std::string reason;  // the runtime's description of the failed request otherwise
};
using HttpGet = std::function<void(const std::string& url, std::function<void(const HttpOutcome&)> done)>;

void setHttpGet(HttpGet get);
const HttpGet& httpGet();

// The base address of the maker's servers (--server), without a trailing slash; this build
// names no default, so without --server the servers count as offline.
std::string makerServerBase();

// encodeURIComponent: everything but letters, digits and -_.!~*'() is percent-encoded.
std::string encodeURIComponent(const std::string& text);

}  // namespace morvane::apis
