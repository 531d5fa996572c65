/*
 * Turns a JSON array into scripted replies and looks up the one for a request. fromJsonText()
 * parses the text and passes it to fromJson(), which keeps the array's order; find() depends on
 * that order, as the first match wins, and falls back to built-in feeds. find() returns a copy,
 * whose content() then supplies the body.
 */
#include "maker-server/ReplyTable.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace makerserver {

bool ScriptedReply::matches(const std::string& requestMethod, const std::string& path) const {
  if (!method.empty() && method != requestMethod) return false;
  if (!pattern.empty() && pattern.back() == '*') return path.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1));
  return path == pattern;
}

std::optional<std::string> ScriptedReply::content() const {
  // A bodyFile takes precedence over body when an entry gives both.
  if (bodyFile.empty()) return body;
  std::ifstream in(bodyFile, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ReplyTable ReplyTable::fromJson(const nlohmann::json& table) {
  if (!table.is_array()) throw std::invalid_argument("reply table: expected an array of replies");
  ReplyTable result;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& entry = table[i];
    try {
      ScriptedReply reply;
      // "path" is the one required key: at() throws when it is missing, while value() falls back
      // to a default but still throws on a wrong type. Either error rejects the whole table, with
      // entries counted from 0.
      reply.pattern = entry.at("path").get<std::string>();
      reply.method = entry.value("method", "");
      reply.status = entry.value("status", 200);
      reply.body = entry.value("body", "");
      reply.delayMs = entry.value("delayMs", 0);
      reply.drop = entry.value("drop", false);
      reply.gzip = entry.value("gzip", false);
      reply.chunked = entry.value("chunked", false);
      reply.holdMs = entry.value("holdMs", 0);
      reply.bodyFile = entry.value("bodyFile", "");
      if (entry.contains("headers")) reply.headers = entry.at("headers").get<std::map<std::string, std::string>>();
      result.replies_.push_back(std::move(reply));
    } catch (const nlohmann::json::exception& e) {
      throw std::invalid_argument("reply table entry " + std::to_string(i) + ": " + e.what());
    }
  }
  return result;
}

ReplyTable ReplyTable::fromJsonText(const std::string& text) {
  auto table = nlohmann::json::parse(text, nullptr, false);
  if (table.is_discarded()) throw std::invalid_argument("reply table: not JSON");
  return fromJson(table);
}

std::optional<ScriptedReply> ReplyTable::find(const std::string& method, const std::string& path) const {
  for (const auto& reply : replies_)
    if (reply.matches(method, path)) return reply;
  // The advertising feeds answer even without a table entry, as the maker's server does.
  static const std::vector<ScriptedReply> feeds = {
      {"/api/network", "GET", 200, {{"Content-Type", "application/json"}},
       R"({"network":"admob","defaultNetworkWeights":[{"network":"default","weight":1}]})", 0},
      {"/api/getRewardedAdOrder", "GET", 200, {{"Content-Type", "application/json"}},
       R"(["mediabrix","hyprmx","supersonic","inmobi","adcolony","testRewardVideoAd"])", 0},
      {"/selector/ads/", "GET", 200, {{"Content-Type", "text/xml"}},
       R"(<adverts><advert id="7" imageUrl="ads/cloudhop-nook.png" link="nookdetails://2940043417329"/></adverts>)", 0},
  };
  // Reached after the table has failed to match, so an entry for the same path and method replaces
  // a feed. An entry limited to POST leaves the GET feed in place.
  for (const auto& reply : feeds)
    if (reply.matches(method, path)) return reply;
  return std::nullopt;
}

}  // namespace makerserver
