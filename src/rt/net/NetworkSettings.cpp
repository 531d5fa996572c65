#include "rt/net/NetworkSettings.h"

#include "rt/core/RuntimeOptions.h"

namespace rt {
namespace {
long timeoutMs = 30000;
}

void setURLLoadTimeout(long milliseconds) { timeoutMs = milliseconds; }

long urlLoadTimeout() { return timeoutMs; }

std::string makerServerBase(const std::string& defaultBase) {
  const std::string& override = runtimeOptions().serverUrl;
  return override.empty() ? defaultBase : override;
}

}  // namespace rt
