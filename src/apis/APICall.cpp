/*
 * Builds the request address, sends it through the current transport and sorts the outcome into
 * success or failure.
 */
#include "apis/APICall.h"

#include "apis/ApiTransport.h"
#include "rt/log/Log.h"
#include "rt/value/Error.h"

namespace morvane::apis {
namespace {

// A reply that is not a record, such as a list, is never a failure. For {"error": null},
// MemberPresent says failure and MemberNotNull says success.
bool isFailure(const rt::Value& reply, ErrorRule rule) {
  if (!reply.isRecord()) return false;
  const auto& fields = *reply.asRecord();
  auto found = fields.find("error");
  if (found == fields.end()) return false;
  return rule == ErrorRule::MemberPresent || !found->second.isNone();
}

}  // namespace

// Only values are encoded, so call and the keys must already be fit for a URL: "balance" with
// device "a b" and auth "x" ends in /api/balance?device=a%20b&auth=x.
std::string apiCallAddress(const std::string& call, const QueryPairs& pairs) {
  std::string address = makerServerBase() + "/api/" + call + "?";
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (i) address += '&';
    address += pairs[i].first + "=" + encodeURIComponent(pairs[i].second);
  }
  return address;
}

void sendAPICall(const std::string& call, const QueryPairs& pairs, ErrorRule rule, rt::Fn onSuccess, rt::Fn onError) {
  // The callbacks are captured by copy because the outcome may come after this function has
  // returned.
  httpGet()(apiCallAddress(call, pairs), [rule, onSuccess, onError](const HttpOutcome& outcome) {
    if (!outcome.ok) {
      if (onError) onError({rt::makeRecord({{"error", outcome.reason}})});
      return;
    }
    rt::Value reply;
    try {
      reply = rt::Value::parseJson(outcome.body);
    } catch (const rt::Error&) {
      rt::log("[APICall] reply is not JSON: " + rt::printableForLog(outcome.body.substr(0, 200)));
      if (onError) onError({rt::makeRecord({{"error", "reply is not JSON"}})});
      return;
    }
    if (isFailure(reply, rule)) {
      if (onError) onError({reply});
    } else if (onSuccess) {
      onSuccess({reply});
    }
  });
}

}  // namespace morvane::apis
