#include "rt/net/URLLoader.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "rt/data/ByteOrderMark.h"
#include "rt/data/FileBytes.h"
#include "rt/log/Log.h"
#include "rt/net/Address.h"
#include "rt/net/HTTPStatusEvent.h"
#include "rt/net/HttpTransport.h"
#include "rt/net/ProgressEvent.h"
#include "rt/net/NetworkSettings.h"
#include "rt/time/FramePump.h"
#include "rt/value/Error.h"

namespace rt {

struct LoadOutcome {
  enum class Kind { Loaded, Failed, Refused };
  std::uint64_t id = 0;
  Kind kind = Kind::Loaded;
  long status = 0;
  std::string body;
  std::string why;  // what went wrong, for the event text
};

// The loads in flight, by transfer id, and their delivery in the Network phase. Program thread only.
class LoaderRegistry {
 public:
  // Never destroyed: loaders held by static objects still close after it at exit.
  static LoaderRegistry& get() {
    static LoaderRegistry* registry = new LoaderRegistry;
    return *registry;
  }

  std::uint64_t add(URLLoader* loader) {
    std::uint64_t id = nextId_++;
    loaders_[id] = loader;
    return id;
  }

  void remove(std::uint64_t id) {
    loaders_.erase(id);
    std::erase_if(local_, [id](const LoadOutcome& o) { return o.id == id; });
    if (networkUsed_ && !HttpTransport::shutDown()) HttpTransport::instance().cancel(id);
  }

  void submit(HttpJob job) {
    networkUsed_ = true;
    HttpTransport::instance().submit(std::move(job));
  }

  void close(std::uint64_t id) {
    if (auto it = loaders_.find(id); it != loaders_.end()) it->second->close();
  }

  void deliverLater(LoadOutcome outcome) { local_.push_back(std::move(outcome)); }

 private:
  LoaderRegistry() {
    addFramePump(FramePhase::Network, [this] { deliver(); });
  }

  void deliver() {
    std::vector<LoadOutcome> outcomes = std::exchange(local_, {});
    if (networkUsed_) {
      // Progress first: it was reported before any of the outcomes taken after it.
      for (const auto& p : HttpTransport::instance().takeProgress())
        if (auto it = loaders_.find(p.id); it != loaders_.end()) it->second->progressed(p.id, p.loaded, p.total);
      for (auto& r : HttpTransport::instance().takeFinished()) outcomes.push_back(fromHttp(std::move(r)));
    }
    // Ids grow with every load, so this is program order among the loads done by now.
    std::sort(outcomes.begin(), outcomes.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    for (auto& outcome : outcomes) {
      auto it = loaders_.find(outcome.id);
      if (it == loaders_.end()) continue;  // closed meanwhile
      URLLoader* loader = it->second;
      loaders_.erase(it);
      loader->finish(outcome);
    }
  }

  static LoadOutcome fromHttp(HttpResult r) {
    LoadOutcome o{r.id, LoadOutcome::Kind::Loaded, r.status, std::move(r.body), {}};
    if (r.timedOut) {
      o.kind = LoadOutcome::Kind::Failed;
      o.why = "timed out";
    } else if (!r.error.empty()) {
      o.kind = LoadOutcome::Kind::Failed;
      o.why = r.error;
    } else if (r.status < 200 || r.status > 299) {
      o.kind = LoadOutcome::Kind::Failed;
      o.why = "HTTP status " + std::to_string(r.status);
    }
    return o;
  }

  std::unordered_map<std::uint64_t, URLLoader*> loaders_;
  std::vector<LoadOutcome> local_;
  std::uint64_t nextId_ = 1;
  bool networkUsed_ = false;  // the network worker starts with the first remote load
};

namespace {

bool breaksHeader(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

std::string withQuery(const std::string& url, const std::string& query) {
  if (query.empty()) return url;
  std::size_t hash = url.find('#');
  std::string base = url.substr(0, hash);
  base += (base.find('?') == std::string::npos ? '?' : '&') + query;
  return hash == std::string::npos ? base : base + url.substr(hash);
}

std::string encodedData(const URLRequest& request) {
  if (auto* fields = std::get_if<URLVariables>(&request.data)) return fields->toString();
  if (auto* text = std::get_if<std::string>(&request.data)) return *text;
  return {};
}

LoadOutcome readFile(std::uint64_t id, const std::string& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) {
    std::error_code ec;
    return {id, LoadOutcome::Kind::Failed, 0, {}, std::filesystem::exists(path, ec) ? "read failed" : "no such file"};
  }
  return {id, LoadOutcome::Kind::Loaded, 0, std::string(bytes->begin(), bytes->end()), {}};
}

}  // namespace

URLLoader::URLLoader() : domain_(CodeDomain::current()) {}

URLLoader::~URLLoader() { close(); }

void URLLoader::load(const URLRequest& request) {
  for (const auto& h : request.requestHeaders) {
    if (h.name.empty() || breaksHeader(h.name) || breaksHeader(h.value) || h.name.find(':') != std::string::npos)
      throw ArgumentError("Error #2096: The HTTP request header " + h.name + " cannot be set.", 2096);
  }
  if (breaksHeader(request.contentType)) throw ArgumentError("Error #2096: The content type cannot be set.", 2096);
  close();
  url_ = request.url;
  data_.clear();
  variables_ = {};
  auto& registry = LoaderRegistry::get();
  std::uint64_t id = transfer_ = registry.add(this);
  auto domain = domain_.lock();
  if (!domain) domain = CodeDomain::current();
  if (domain) unloadHook_ = domain->hookUnload([id] { LoaderRegistry::get().close(id); });

  ResolvedAddress address = resolveAddress(request.url);
  switch (address.kind) {
    case ResolvedAddress::Kind::Refused:
      log("URL load refused: " + addressForLog(request.url) + " (" + address.location + ")");
      registry.deliverLater({id, LoadOutcome::Kind::Refused, 0, {}, address.location});
      return;
    case ResolvedAddress::Kind::File:
      registry.deliverLater(readFile(id, address.location));
      return;
    case ResolvedAddress::Kind::Remote: break;
  }
  HttpJob job;
  job.id = id;
  job.post = request.method == URLRequestMethod::POST;
  job.url = job.post ? request.url : withQuery(request.url, encodedData(request));
  if (job.post) {
    job.body = encodedData(request);
    job.headers.push_back("Content-Type: " + request.contentType);
  }
  for (const auto& h : request.requestHeaders) job.headers.push_back(h.name + ": " + h.value);
  job.timeoutMs = urlLoadTimeout();
  job.maxBodyBytes = urlReplyLimit();
  registry.submit(std::move(job));
}

void URLLoader::close() {
  if (transfer_ == 0) return;
  LoaderRegistry::get().remove(std::exchange(transfer_, 0));
}

void URLLoader::progressed(std::uint64_t id, std::uint64_t loaded, std::uint64_t total) {
  auto keepAlive = weak_from_this().lock();
  if (transfer_ != id) return;
  ProgressEvent progress(ProgressEvent::PROGRESS, loaded, total);
  dispatchEvent(progress);
}

void URLLoader::finish(LoadOutcome& outcome) {
  auto keepAlive = weak_from_this().lock();  // a handler may drop the last reference
  if (outcome.status != 0) {
    HTTPStatusEvent status(HTTPStatusEvent::HTTP_STATUS, int(outcome.status));
    dispatchEvent(status);
    if (transfer_ != outcome.id) return;  // closed or restarted by the handler
  }
  transfer_ = 0;
  if (outcome.kind == LoadOutcome::Kind::Loaded) {
    data_ = std::move(outcome.body);
    if (dataFormat == DataFormat::Text) data_.erase(0, data_.size() - withoutByteOrderMark(data_).size());
    if (dataFormat == DataFormat::Variables) variables_.decode(data_);
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
    return;
  }
  bool refused = outcome.kind == LoadOutcome::Kind::Refused;
  const char* type = refused ? ErrorEvent::SECURITY_ERROR : ErrorEvent::IO_ERROR;
  // The text reaches logs, so the address loses its credentials here.
  std::string shown = addressForLog(url_);
  std::string text = refused ? "Error #2048: Security sandbox violation: cannot load " + shown + " (" + outcome.why + ")"
                             : "Error #2032: Stream Error. URL: " + shown + " (" + outcome.why + ")";
  if (!hasEventListener(type)) log(std::string("Error #2044: Unhandled ") + type + ":. text=" + text);
  ErrorEvent error(type, text, refused ? 2048 : 2032);
  dispatchEvent(error);
}

}  // namespace rt
