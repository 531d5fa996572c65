#pragma once
// The scripted answers of the stand-in server: the first entry whose method and path pattern
// match a request gives its reply. A pattern is an exact path, or a prefix ending in "*".
//
//   [{"path": "/api/network", "method": "GET", "status": 200,
//     "headers": {"Content-Type": "application/json"}, "body": "{\"weights\":[]}", "delayMs": 0}]
//
// "method" (any when left out), "status" (200), "headers", "body" ("") and "delayMs" (0) are optional;
// "drop": true closes the connection without a reply.
// "gzip": true sends the body gzip-compressed with "Content-Encoding: gzip".
// "chunked": true sends the body without a length, in two halves, "holdMs" (0) apart.
// "bodyFile": a file whose bytes are the body (a picture by web address), read at each request.
// Without an entry of their own, GET /api/network, /api/getRewardedAdOrder and /selector/ads/
// get default replies: the default network for every advert, the built-in rewarded-video
// order, and a house-advert list of one advert with a packaged picture.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace makerserver {

struct ScriptedReply {
  std::string pattern;
  std::string method;  // empty: any method
  int status = 200;
  std::map<std::string, std::string> headers;
  std::string body;
  int delayMs = 0;
  bool drop = false;
  bool gzip = false;
  bool chunked = false;
  int holdMs = 0;
  std::string bodyFile = "";

  // The body, or the bytes of bodyFile; none when that file cannot be read.
  std::optional<std::string> content() const;
  bool matches(const std::string& method, const std::string& path) const;
};

class ReplyTable {
 public:
  // Throws std::invalid_argument naming the entry that is malformed.
  static ReplyTable fromJson(const nlohmann::json& table);
  static ReplyTable fromJsonText(const std::string& text);

  std::optional<ScriptedReply> find(const std::string& method, const std::string& path) const;

 private:
  std::vector<ScriptedReply> replies_;
};

}  // namespace makerserver
