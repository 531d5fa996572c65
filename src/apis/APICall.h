#pragma once
// One request to a maker's server: GET base + "/api/" + call + "?" + pairs, a JSON reply.
// A failed request, or a reply that is not JSON, gives the failure callback a record whose
// `error` holds the reason.
#include <string>
#include <utility>
#include <vector>

#include "rt/value/Value.h"

namespace morvane::apis {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

enum class ErrorRule {
  MemberPresent,  // game-data server: a reply with a member `error` is a failure
  MemberNotNull,  // coins server: only when that member is present and not null
};

// Sends at once; the callbacks (none: dropped) hear the outcome on the program thread.
void sendAPICall(const std::string& call, const QueryPairs& pairs, ErrorRule rule, rt::Fn onSuccess, rt::Fn onError);

// The address of a call, for logs and tests.
std::string apiCallAddress(const std::string& call, const QueryPairs& pairs);

}  // namespace morvane::apis
