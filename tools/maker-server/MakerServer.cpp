/*
 * Serves scripted HTTP replies from a thread of its own and keeps a log of the requests. Each
 * routed method ends in handle(), which records the request, then tries the reply table, then the
 * default services, and finally answers 404. One mutex guards the log, the table and the stop
 * flag; the condition variable lets stop() wake replies that are waiting out a delay.
 */
#include "maker-server/MakerServer.h"

#include <httplib.h>
#include <strings.h>
#include <zlib.h>

#include <chrono>
#include <stdexcept>

namespace makerserver {

// The first match wins when a header was sent more than once; toJson() joins such values instead.
std::string RecordedRequest::header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return {};
}

nlohmann::json RecordedRequest::toJson() const {
  auto headerMap = nlohmann::json::object();
  for (const auto& [key, value] : headers) {
    // A new key starts as null; a repeated header with values a and b ends as "a, b".
    auto& slot = headerMap[key];
    slot = slot.is_null() ? value : slot.get<std::string>() + ", " + value;
  }
  return {{"method", method}, {"path", path}, {"query", query}, {"headers", headerMap}, {"body", body}};
}

namespace {

std::string gzipped(const std::string& body) {
  z_stream stream{};
  // 15 is zlib's largest window size; adding 16 asks for a gzip wrapper in place of the zlib one.
  constexpr int kGzipWindow = 15 + 16;
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip: cannot start");
  // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH has to
  // reach the end of the stream.
  std::string out(deflateBound(&stream, uLong(body.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = uInt(body.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  // Released before the check, so the throw does not leak the stream's state.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("gzip: cannot compress");
  return out;
}

}  // namespace

MakerServer::MakerServer(ReplyTable replies) : server_(std::make_unique<httplib::Server>()), replies_(std::move(replies)) {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) { handle(request, response); };
  // Every reply closes its connection, so stop() never waits out an idle keep-alive connection.
  server_->set_keep_alive_max_count(1);
  const char* any = R"(.*)";
  server_->Get(any, handler);
  server_->Post(any, handler);
  server_->Put(any, handler);
  server_->Delete(any, handler);
  server_->Patch(any, handler);
  server_->Options(any, handler);
}

MakerServer::~MakerServer() { stop(); }

int MakerServer::start(int port) {
  // For port 0 the assignment inside the condition keeps the port the system chose. Binding
  // happens on the caller's thread, so a failure throws from here and the port is known before
  // serving begins.
  bool bound = port == 0 ? (port = server_->bind_to_any_port("127.0.0.1")) > 0 : server_->bind_to_port("127.0.0.1", port);
  if (!bound) throw std::runtime_error("cannot bind 127.0.0.1:" + std::to_string(port));
  port_ = port;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // httplib ignores a stop() that comes before it runs, so only return once it does.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void MakerServer::stop() {
  {
    // Set under the lock so that a waiting reply cannot test the flag, miss the change and then
    // sleep through the notification.
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  // Waiting replies are woken before the join, which would otherwise last as long as their delays.
  // A second stop(), as from the destructor, finds no thread to join.
  stopping_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string MakerServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void MakerServer::setReplies(ReplyTable replies) {
  std::lock_guard lock(mutex_);
  replies_ = std::move(replies);
}

std::vector<RecordedRequest> MakerServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

nlohmann::json MakerServer::requestsJson() const {
  auto list = nlohmann::json::array();
  // requests() takes the mutex itself and hands back a copy, so this must not be called with the
  // mutex held.
  for (const auto& request : requests()) list.push_back(request.toJson());
  return list;
}

void MakerServer::clearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

void MakerServer::sendInHalves(httplib::Response& response, const std::string& body, int holdMs) {
  // The provider is called repeatedly after this function has returned, so it owns the body and
  // shares this counter. A 5-byte body goes out as 2 bytes, then 3.
  auto halvesSent = std::make_shared<int>(0);
  // A type the server never compresses: compression would hold the first half back.
  response.set_chunked_content_provider("application/octet-stream", [this, body, holdMs, halvesSent](std::size_t, httplib::DataSink& sink) {
    std::size_t half = body.size() / 2;
    if (*halvesSent == 0) {
      *halvesSent = 1;
      return sink.write(body.data(), half);
    }
    {
      std::unique_lock lock(mutex_);
      stopping_.wait_for(lock, std::chrono::milliseconds(holdMs), [this] { return stopped_; });
    }
    *halvesSent = 2;
    bool written = sink.write(body.data() + half, body.size() - half);
    sink.done();
    return written;
  });
}

void MakerServer::handle(const httplib::Request& request, httplib::Response& response) {
  // Tested before anything is recorded, and for GET only; a POST to this path is logged and
  // answered like other requests.
  if (request.method == "GET" && request.path == LOG_PATH) {
    response.set_content(requestsJson().dump(2), "application/json");
    return;
  }
  RecordedRequest recorded{request.method, request.path, "", {}, request.body};
  // Cut from the raw target, so the query stays as sent, still encoded: /a?x=1 gives x=1.
  if (auto mark = request.target.find('?'); mark != std::string::npos) recorded.query = request.target.substr(mark + 1);
  for (const auto& [key, value] : request.headers) {
    // httplib files the connection's addresses among the headers; they were never sent.
    if (key == "REMOTE_ADDR" || key == "REMOTE_PORT" || key == "LOCAL_ADDR" || key == "LOCAL_PORT") continue;
    recorded.headers.emplace_back(key, value);
  }

  // Held by value, so setReplies() during the delay cannot change the reply being sent.
  std::optional<ScriptedReply> reply;
  {
    // The request is logged before the delay, so callers can see it while its reply is pending.
    // Waiting releases the mutex, which lets other requests through in the meantime.
    std::unique_lock lock(mutex_);
    requests_.push_back(recorded);
    reply = replies_.find(request.method, request.path);
    if (reply && reply->delayMs > 0)
      stopping_.wait_for(lock, std::chrono::milliseconds(reply->delayMs), [this] { return stopped_; });
  }
  if (!reply) {
    if (auto service = services_.answer(request.method, request.path, recorded.header("dso-parvi"), request.body)) {
      response.status = service->status;
      response.set_content(service->body, service->contentType);
      return;
    }
    response.status = 404;
    response.set_content("no scripted reply for " + request.path, "text/plain");
    return;
  }
  if (reply->drop) {
    // The status line goes out, then the connection closes before any body.
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink&) { return false; });
    return;
  }
  auto content = reply->content();
  // Reached when the entry's body file cannot be read; its scripted status is then not used.
  if (!content) {
    response.status = 404;
    response.set_content("cannot read " + reply->bodyFile, "text/plain");
    return;
  }
  response.status = reply->status;
  std::string contentType = "text/plain";
  for (const auto& [key, value] : reply->headers) {
    // Set aside because set_content takes the type as an argument of its own; without such a
    // header the reply is text/plain.
    if (strcasecmp(key.c_str(), "Content-Type") == 0)
      contentType = value;
    else
      response.set_header(key, value);
  }
  if (reply->chunked) {
    sendInHalves(response, reply->body, reply->holdMs);
    return;
  }
  if (reply->gzip) response.set_header("Content-Encoding", "gzip");
  response.set_content(reply->gzip ? gzipped(*content) : *content, contentType);
}

}  // namespace makerserver
