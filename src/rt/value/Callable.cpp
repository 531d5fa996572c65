/*
 * Numbers lambdas so that separately made ones compare unequal, and logs calls into unloaded
 * domains, skipping a repeat for the same non-null domain.
 */
#include "rt/value/Callable.h"

#include <atomic>

#include "rt/log/Log.h"

namespace rt::detail {

std::uint64_t nextCallableSerial() {
  static std::atomic<std::uint64_t> serial{1};
  return serial++;
}

void logDeadDomainCall(const CodeDomain* domain) {
  static const CodeDomain* lastLogged = nullptr;
  if (domain && domain == lastLogged) return;
  lastLogged = domain;
  log("[rt] call into an unloaded code domain ignored");
}

}  // namespace rt::detail
