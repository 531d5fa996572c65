/*
 * Holds the replaceable GET transport and the address helpers that API requests are built with.
 * The default transport fails at once when there is no server address and otherwise loads through
 * a URLLoader kept alive until it finishes.
 */
#include "apis/ApiTransport.h"

#include <cctype>
#include <memory>
#include <set>

#include "rt/net/NetworkSettings.h"
#include "rt/net/URLLoader.h"

namespace morvane::apis {
namespace {

// Calls done before returning, so callers must be ready for the outcome while still inside their
// request.
void offlineGet(const std::string&, std::function<void(const HttpOutcome&)> done) {
  done({false, "", "Error #2032: Stream Error. The maker's servers are offline (no server address)."});
}

// Loads in flight; each keeps itself here until its outcome has been handed on.
std::set<std::shared_ptr<rt::URLLoader>>& inFlight() {
  static std::set<std::shared_ptr<rt::URLLoader>> loads;
  return loads;
}

void urlLoaderGet(const std::string& url, std::function<void(const HttpOutcome&)> done) {
  if (makerServerBase().empty()) {
    offlineGet(url, std::move(done));
    return;
  }
  auto loader = std::make_shared<rt::URLLoader>();
  // The listeners hold the loader weakly; a strong reference would make the loader own itself
  // through its own listeners.
  std::weak_ptr<rt::URLLoader> weak = loader;
  auto finish = [weak, done](HttpOutcome outcome) {
    // This strong reference keeps the loader alive after the erase drops the set's one, until done
    // returns.
    auto self = weak.lock();
    if (!self) return;
    inFlight().erase(self);
    done(outcome);
  };
  loader->addEventListener(rt::Event::COMPLETE, [weak, finish](rt::Event&) {
    if (auto self = weak.lock()) finish({true, self->data(), ""});
  });
  for (const char* failure : {rt::ErrorEvent::IO_ERROR, rt::ErrorEvent::SECURITY_ERROR})
    loader->addEventListener(failure, [finish](rt::Event& e) { finish({false, "", static_cast<rt::ErrorEvent&>(e).text()}); });
  // Inserted before load(), so that an outcome arriving during load() finds the entry to erase.
  inFlight().insert(loader);
  loader->load(rt::URLRequest(url));
}

HttpGet& currentGet() {
  static HttpGet get = urlLoaderGet;
  return get;
}

}  // namespace

// An empty function restores the default transport.
void setHttpGet(HttpGet get) { currentGet() = get ? std::move(get) : HttpGet(urlLoaderGet); }
const HttpGet& httpGet() { return currentGet(); }

std::string makerServerBase() {
  std::string base = rt::makerServerBase("");
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::string encodeURIComponent(const std::string& text) {
  static constexpr std::string_view kKept = "-_.!~*'()";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Works byte by byte, unsigned so that the shift below gives an index of 0 to 15: a space (0x20)
  // becomes %20, and a UTF-8 é becomes %C3%A9.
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
