#pragma once
// The network side of the URL loader: one worker thread drives libcurl's multi interface.
// Requests to one host (scheme, host and port) go out one after another, in the order they
// were submitted, over one connection, so a server sees them in program order: statistics
// calls must reach it in the order the game made them. The price is kept on purpose: a slow
// reply delays every later request to the same host. Finished transfers wait in a queue
// until the program thread takes them; no program code ever runs on the worker.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt {

struct HttpJob {
  std::uint64_t id = 0;
  std::string url;
  bool post = false;
  std::string body;
  std::vector<std::string> headers;  // "Name: value"
  long timeoutMs = 0;
  // A reply body past this many bytes (after decompression) fails the transfer; the URL
  // loader passes urlReplyLimit().
  std::size_t maxBodyBytes = 0;
};

// How far a running transfer has got: the bytes received and the size the reply names (0: none).
struct HttpProgress {
  std::uint64_t id = 0;
  std::uint64_t loaded = 0;
  std::uint64_t total = 0;
};

struct HttpResult {
  std::uint64_t id = 0;
  long status = 0;     // 0 when no reply arrived
  std::string body;
  std::string error;   // empty when the transfer completed (whatever the status)
  bool timedOut = false;
};

class HttpTransport {
 public:
  static HttpTransport& instance();
  // True once the transport has stopped at exit; instance() must not be used then.
  static bool shutDown();

  void submit(HttpJob job);
  // Drops a queued or running transfer; its result never appears.
  void cancel(std::uint64_t id);
  std::vector<HttpResult> takeFinished();
  // The progress reported since the last call, in the order it was made.
  std::vector<HttpProgress> takeProgress();

  ~HttpTransport();

 private:
  HttpTransport();
  void run();

  std::mutex mutex_;
  std::deque<HttpJob> submitted_;
  std::vector<std::uint64_t> cancelled_;
  std::vector<HttpResult> finished_;
  std::vector<HttpProgress> progress_;
  bool stopping_ = false;
  void* multi_;
  std::thread worker_;
};

}  // namespace rt
