/*
 * Answers requests from a per-device JSON store, fixed acknowledgements and a folder of files.
 * answer() takes the mutex, tests method and path in turn, and hands the work to dso() or daily(),
 * which rely on that lock being held already. The setters and dsoRecord() lock the same mutex for
 * themselves. Records live in memory, while daily files are read from disk at each request.
 */
#include "maker-server/MakerServices.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace makerserver {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDailyPrefix = "/daily_level/";

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A version text that changes whenever the bytes do (FNV-1a, 64 bits).
std::string versionOf(const std::string& bytes) {
  std::uint64_t hash = 1469598103934665603ull;
  // The unsigned char keeps bytes of 128 and above from being sign-extended into the upper bits of
  // the hash; the multiplication wraps modulo 2^64.
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// Only names of files directly inside the folder.
bool plainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

void MakerServices::setDsoConfig(nlohmann::json config) {
  std::lock_guard lock(mutex_);
  // A key left out resets its setting to the empty default instead of keeping the earlier value.
  // config must be an object, since value() throws on other kinds.
  settings_ = config.value("serverSettings", nlohmann::json::object());
  packageNames_ = config.value("packageNames", nlohmann::json::array());
}

void MakerServices::loadDsoConfig(const std::string& path) {
  auto text = readFile(path);
  if (!text) throw std::invalid_argument("cannot read " + path);
  auto config = nlohmann::json::parse(*text, nullptr, false);
  // The non-throwing parse gives a discarded value for bad syntax, which is no object either, so
  // this one test covers both cases.
  if (!config.is_object()) throw std::invalid_argument(path + ": expected a JSON object");
  setDsoConfig(std::move(config));
}

void MakerServices::setDailyDir(std::string dir) {
  std::lock_guard lock(mutex_);
  dailyDir_ = std::move(dir);
}

nlohmann::json MakerServices::dsoRecord(const std::string& parvi) const {
  std::lock_guard lock(mutex_);
  auto it = records_.find(parvi);
  return it == records_.end() ? nlohmann::json() : it->second;
}

ServiceReply MakerServices::dso(const std::string& parvi) {
  // An identifier seen for the first time gets an empty record, so after a plain GET dsoRecord()
  // gives {} and no longer null. Don't lock here: answer() holds the mutex, which is not
  // recursive.
  auto& record = records_.try_emplace(parvi, nlohmann::json::object()).first->second;
  nlohmann::json reply = {{"subObjects", record}, {"serverSettings", settings_}, {"packageNames", packageNames_}};
  return {200, "application/json", reply.dump()};
}

std::optional<ServiceReply> MakerServices::answer(const std::string& method, const std::string& path,
                                                  const std::string& parvi, const std::string& body) {
  std::lock_guard lock(mutex_);
  if (path == "/api/logInstall" && method == "POST") return ServiceReply{200, "text/plain", "true"};
  if (path == "/web_services/google_play_notification.php" && method == "POST") return ServiceReply{200, "text/plain", "ok"};
  if (path == "/" && method == "GET") return dso(parvi);
  if (path == "/" && method == "POST") {
    auto merged = nlohmann::json::parse(body, nullptr, false);
    if (!merged.is_object()) return ServiceReply{400, "text/plain", "the body is not a JSON object"};
    auto& record = records_.try_emplace(parvi, nlohmann::json::object()).first->second;
    // The merge is shallow: {"a":{"x":1}} followed by {"a":{"y":2}} leaves {"a":{"y":2}}. A null
    // is stored and does not delete its key.
    for (auto& [key, value] : merged.items()) record[key] = value;
    return dso(parvi);
  }
  if (path == "/event" && method == "POST") return dso(parvi);
  if (method == "GET" && path.starts_with(kDailyPrefix)) return daily(path);
  return std::nullopt;
}

std::optional<ServiceReply> MakerServices::daily(const std::string& path) const {
  if (dailyDir_.empty()) return std::nullopt;
  // "/daily_level/g1/a.xml" leaves "g1/a.xml", split into game "g1" and name "a.xml".
  // "/daily_level/g1/" has an empty name and asks for the listing; without that last slash there
  // is no answer.
  std::string rest = path.substr(kDailyPrefix.size());
  std::size_t slash = rest.find('/');
  if (slash == std::string::npos) return std::nullopt;
  std::string game = rest.substr(0, slash), name = rest.substr(slash + 1);
  if (!plainName(game)) return std::nullopt;
  fs::path folder = fs::path(dailyDir_) / game;
  if (name.empty()) {
    std::string listing = "<files>\n";
    std::error_code ec;
    std::vector<fs::path> files;
    // With an error code passed in, a missing folder ends the loop at once and gives an empty
    // listing with status 200.
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the listing the same between
    // requests.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      auto bytes = readFile(file).value_or("");
      listing += "  <file name=\"" + xmlEscaped(file.filename().string()) + "\" md5=\"" + versionOf(bytes) + "\" size=\"" +
                 std::to_string(bytes.size()) + "\"/>\n";
    }
    return ServiceReply{200, "application/xml", listing + "</files>\n"};
  }
  if (!plainName(name)) return std::nullopt;
  auto bytes = readFile(folder / name);
  if (!bytes) return std::nullopt;
  return ServiceReply{200, "application/octet-stream", *bytes};
}

}  // namespace makerserver
