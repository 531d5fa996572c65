#pragma once
// Our stand-in for the maker's servers: an HTTP server on 127.0.0.1 that records every
// request and answers from a scripted reply table, else from its default services
// (MakerServices.h). Tests run it in-process; the
// maker-server executable runs it on its own. GET /_maker-server/requests answers the
// request log as JSON (and is not itself recorded).
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "maker-server/MakerServices.h"
#include "maker-server/ReplyTable.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace makerserver {

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string query;  // as sent, without the "?"
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::string header(const std::string& name) const;  // case-insensitive; empty when absent
  nlohmann::json toJson() const;
};

class MakerServer {
 public:
  static constexpr const char* LOG_PATH = "/_maker-server/requests";

  explicit MakerServer(ReplyTable replies = {});
  ~MakerServer();
  MakerServer(const MakerServer&) = delete;
  MakerServer& operator=(const MakerServer&) = delete;

  // Binds 127.0.0.1 on the port (0: any free one) and serves on a thread of its own.
  // Returns the bound port; throws std::runtime_error when the port cannot be bound.
  int start(int port = 0);
  // Stops serving; replies still waiting out a delay are cut short.
  void stop();
  int port() const { return port_; }
  // "http://127.0.0.1:PORT"
  std::string baseUrl() const;

  void setReplies(ReplyTable replies);
  // The answers of requests the reply table does not match.
  MakerServices& services() { return services_; }
  std::vector<RecordedRequest> requests() const;
  nlohmann::json requestsJson() const;
  void clearRequests();

 private:
  void handle(const httplib::Request& request, httplib::Response& response);
  // A reply without a length, as application/octet-stream: the first half of the body at
  // once, the rest `holdMs` later.
  void sendInHalves(httplib::Response& response, const std::string& body, int holdMs);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  ReplyTable replies_;
  MakerServices services_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace makerserver
