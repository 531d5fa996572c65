#pragma once
// What the stand-in server answers when its reply table does not: the device-shared-object
// server at the root (one record per "dso-parvi" header that POST bodies merge into), the
// install reports ("/api/logInstall" answers "true", the appebee service "ok") and the
// daily-level listing and files of a folder.
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace makerserver {

struct ServiceReply {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
};

class MakerServices {
 public:
  // The device shared object's "serverSettings" (an object) and "packageNames" (a list).
  void setDsoConfig(nlohmann::json config);
  // Throws std::invalid_argument when the file cannot be read or is not such an object.
  void loadDsoConfig(const std::string& path);
  // The folder whose sub-folder GAME is listed under "/daily_level/GAME/".
  void setDailyDir(std::string dir);
  // The record kept for a device identifier (null when there is none).
  nlohmann::json dsoRecord(const std::string& parvi) const;

  // The default answer, or none (the server then answers 404).
  std::optional<ServiceReply> answer(const std::string& method, const std::string& path, const std::string& parvi,
                                     const std::string& body);

 private:
  ServiceReply dso(const std::string& parvi);
  std::optional<ServiceReply> daily(const std::string& path) const;

  mutable std::mutex mutex_;
  nlohmann::json settings_ = nlohmann::json::object();
  nlohmann::json packageNames_ = nlohmann::json::array();
  std::map<std::string, nlohmann::json> records_;
  std::string dailyDir_;
};

}  // namespace makerserver
