#include "rt/net/NetworkSettings.h"

#include "rt/core/RuntimeOptions.h"

namespace rt {
namespace {
long timeoutMs = 30000;
std::size_t replyLimit = std::size_t(16) << 20;
}

void setURLLoadTimeout(long milliseconds) { timeoutMs = milliseconds; }

long urlLoadTimeout() { return timeoutMs; }

void setURLReplyLimit(std::size_t bytes) { replyLimit = bytes; }

std::size_t urlReplyLimit() { return replyLimit; }

std::string makerServerBase(const std::string& defaultBase) {
  const std::string& override = runtimeOptions().serverUrl;
  return override.empty() ? defaultBase : override;
}

}  // namespace rt
