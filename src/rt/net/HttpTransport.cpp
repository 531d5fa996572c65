/*
 * Runs HTTP transfers on one worker thread and trades jobs and results with the program thread
 * through vectors and queues under one mutex. submit and cancel leave a request and wake the
 * worker, which sorts jobs into a queue per host and starts the next one when that host has
 * nothing running. Progress and results go back the same way, to be collected by the take methods.
 * The curl handles and the Hosts maps are touched by the worker alone while it runs, so they need
 * no lock.
 */
#include "rt/net/HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>
#include <cctype>
#include <unordered_map>

namespace rt {
namespace {

// "http://Example.com:8080/a?b" -> "http://example.com:8080": transfers with the same key share a queue.
std::string hostKey(const std::string& url) {
  std::size_t start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  std::size_t end = url.find_first_of("/?#", start);
  std::string key = url.substr(0, end);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return key;
}

// Curl holds raw pointers to this object, its error buffer and its POST body, so it must stay at
// one address until the easy handle is gone. It lives behind a unique_ptr, whose moves do not move
// the object.
struct Transfer {
  HttpJob job;
  std::string key;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
  curl_off_t received = 0;  // as curl last reported
  curl_off_t expected = 0;
  curl_off_t reported = -1;  // what the program thread was last told

  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

// curl hands over the body decompressed, so this bounds the inflated size too.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
  auto* t = static_cast<Transfer*>(target);
  size_t bytes = size * count;
  // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8
  // bytes held, a chunk of 3 fails because 2 remain; a limit of 0 refuses any non-empty chunk.
  if (bytes > t->job.maxBodyBytes - t->body.size()) {
    t->tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  t->body.append(data, bytes);
  return bytes;
}

// Called by curl inside the worker's own curl calls, so it stores without a lock; run picks the
// numbers up afterwards. Returning 0 lets the transfer go on.
int noteProgress(void* target, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(target);
  t->received = now;
  t->expected = total;
  return 0;
}

// The worker's own bookkeeping: the queue of each host and the transfer running for it.
struct Hosts {
  std::unordered_map<std::string, std::deque<HttpJob>> waiting;
  std::unordered_map<std::string, std::unique_ptr<Transfer>> running;
};

std::unique_ptr<Transfer> makeTransfer(HttpJob job, const std::string& key) {
  auto t = std::make_unique<Transfer>();
  t->job = std::move(job);
  t->key = key;
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  // Keeps curl from using signals for timeouts, which would be unsuitable on a worker thread.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  // Covers the whole transfer, redirects included. Zero means no overall limit, and for the
  // connect timeout below it means curl's default.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->job.timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t->job.timeoutMs);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, noteProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  // Without this curl would hold a POST body back waiting for "100 Continue".
  t->headers = curl_slist_append(t->headers, "Expect:");
  for (const auto& h : t->job.headers) t->headers = curl_slist_append(t->headers, h.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (t->job.post) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The explicit size lets the body contain zero bytes. Curl does not copy the data set below,
    // so it must point into t->job, after the move, and not into the parameter.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t->job.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->job.body.data());
  }
  // Leads from a finished easy handle back to its Transfer in run.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  return t;
}

// A 404 counts as completed, with its body and an empty error. The status is read on failure too,
// so an oversized reply can carry 200 together with an error and no body.
HttpResult resultOf(Transfer& t, CURLcode code) {
  HttpResult r;
  r.id = t.job.id;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (code == CURLE_OK) {
    r.body = std::move(t.body);
  } else if (t.tooLarge) {
    r.error = "reply larger than " + std::to_string(t.job.maxBodyBytes) + " bytes";
  } else {
    r.error = t.error[0] ? t.error : curl_easy_strerror(code);
    r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
  }
  return r;
}

}  // namespace

namespace {
// A plain flag outside the object, so it can still be read after the static instance has been
// destroyed.
bool transportShutDown = false;
}

HttpTransport& HttpTransport::instance() {
  static HttpTransport transport;
  return transport;
}

bool HttpTransport::shutDown() { return transportShutDown; }

HttpTransport::HttpTransport() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, 1L);
  // Started last, because run uses multi_ at once.
  worker_ = std::thread([this] { run(); });
}

HttpTransport::~HttpTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Wakes the worker from its poll so that the join need not wait out the timeout. The multi
  // handle is freed after the join, once run has detached its transfers.
  curl_multi_wakeup(multi_);
  worker_.join();
  curl_multi_cleanup(multi_);
  transportShutDown = true;
}

void HttpTransport::submit(HttpJob job) {
  {
    std::lock_guard lock(mutex_);
    submitted_.push_back(std::move(job));
  }
  curl_multi_wakeup(multi_);
}

void HttpTransport::cancel(std::uint64_t id) {
  {
    std::lock_guard lock(mutex_);
    cancelled_.push_back(id);
  }
  curl_multi_wakeup(multi_);
}

std::vector<HttpResult> HttpTransport::takeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

std::vector<HttpProgress> HttpTransport::takeProgress() {
  std::lock_guard lock(mutex_);
  return std::exchange(progress_, {});
}

void HttpTransport::run() {
  Hosts hosts;
  // The easy handle must leave the multi handle before the erase, which destroys the Transfer and
  // cleans the handle up.
  auto stopRunning = [&](std::string key) {
    auto it = hosts.running.find(key);
    curl_multi_remove_handle(multi_, it->second->easy);
    hosts.running.erase(it);
  };
  for (;;) {
    std::deque<HttpJob> submitted;
    std::vector<std::uint64_t> cancelled;
    {
      std::lock_guard lock(mutex_);
      // Jobs still waiting or running at this point end without a result.
      if (stopping_) break;
      submitted.swap(submitted_);
      cancelled.swap(cancelled_);
    }
    // Submissions are sorted in before cancellations are applied, so a job submitted and cancelled
    // between two rounds is found in its queue and dropped.
    for (auto& job : submitted) {
      std::string key = hostKey(job.url);
      hosts.waiting[key].push_back(std::move(job));
    }
    for (std::uint64_t id : cancelled) {
      for (auto& [key, queue] : hosts.waiting) std::erase_if(queue, [id](const HttpJob& j) { return j.id == id; });
      auto running = std::find_if(hosts.running.begin(), hosts.running.end(), [id](auto& r) { return r.second->job.id == id; });
      if (running != hosts.running.end()) stopRunning(running->first);
    }
    for (auto it = hosts.waiting.begin(); it != hosts.waiting.end();) {
      auto& [key, queue] = *it;
      // One transfer per key: with A and B queued for a host, A starts and B stays in the queue
      // until A has left running.
      if (!queue.empty() && !hosts.running.contains(key)) {
        auto transfer = makeTransfer(std::move(queue.front()), key);
        queue.pop_front();
        curl_multi_add_handle(multi_, transfer->easy);
        hosts.running[key] = std::move(transfer);
      }
      it = queue.empty() ? hosts.waiting.erase(it) : std::next(it);
    }

    int active = 0;
    curl_multi_perform(multi_, &active);
    std::vector<HttpProgress> moved;
    for (auto& [key, transfer] : hosts.running) {
      // Reports a transfer when its byte count has changed since the last report, so a stalled one
      // adds nothing to the queue.
      if (transfer->received <= 0 || transfer->received == transfer->reported) continue;
      transfer->reported = transfer->received;
      moved.push_back({transfer->job.id, std::uint64_t(transfer->received), std::uint64_t(std::max<curl_off_t>(transfer->expected, 0))});
    }
    if (!moved.empty()) {
      std::lock_guard lock(mutex_);
      for (auto& p : moved) progress_.push_back(p);
    }
    int left = 0;
    std::vector<HttpResult> done;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is taken before stopRunning, which destroys the transfer and makes msg invalid.
      done.push_back(resultOf(*transfer, msg->data.result));
      stopRunning(transfer->key);
    }
    if (!done.empty()) {
      std::lock_guard lock(mutex_);
      for (auto& r : done) finished_.push_back(std::move(r));
      continue;  // the hosts that finished may start their next transfer at once
    }
    // Sleeps until there is socket activity, a curl timeout, a wakeup or one second has passed. A
    // wakeup sent before the poll begins still ends it, so a job submitted since the swap above is
    // not left waiting.
    curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
  }
  for (auto& [key, transfer] : hosts.running) curl_multi_remove_handle(multi_, transfer->easy);
}

}  // namespace rt
