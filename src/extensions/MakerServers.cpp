#include "extensions/MakerServers.h"

#include "apis/ApiTransport.h"
#include "rt/time/Timeout.h"

namespace morvane::extensions {
namespace {
constexpr const char* kAppebeeService = "https://services.appebee.com";
}

std::string makerServerAddress(const std::string& path) {
  std::string base = apis::makerServerBase();
  return base.empty() ? "" : base + path;
}

std::string appebeeServiceAddress(const std::string& path) {
  std::string base = apis::makerServerBase();
  return (base.empty() ? kAppebeeService : base) + path;
}

void loadOrFailOffline(const std::shared_ptr<rt::URLLoader>& loader, const rt::URLRequest& request) {
  if (!request.url.empty()) {
    loader->load(request);
    return;
  }
  std::weak_ptr<rt::URLLoader> weak = loader;
  rt::setTimeout([weak] {
    auto self = weak.lock();
    if (!self) return;
    rt::ErrorEvent failure(rt::ErrorEvent::IO_ERROR,
                           "Error #2032: Stream Error. The maker's servers are offline (no server address).", 2032);
    self->dispatchEvent(failure);
  }, 0);
}

}  // namespace morvane::extensions
