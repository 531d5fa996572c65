#include "rt/log/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace rt {
namespace {

struct Sinks {
  std::mutex mutex;
  std::vector<std::pair<int, LogSink>> list;
  int nextId = 1;
  bool toStderr = true;
};

Sinks& sinks() {
  static Sinks s;
  return s;
}

thread_local bool mirroring = false;

}  // namespace

LogMirrorScope::LogMirrorScope() : outer_(mirroring) { mirroring = true; }
LogMirrorScope::~LogMirrorScope() { mirroring = outer_; }

void log(std::string_view line) {
  Sinks& s = sinks();
  std::vector<std::pair<int, LogSink>> copy;
  {
    std::lock_guard lock(s.mutex);
    if (s.toStderr && !mirroring) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    copy = s.list;
  }
  for (auto& [id, sink] : copy) sink(line);
}

int addLogSink(LogSink sink) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.list.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void removeLogSink(int id) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.list, [id](auto& entry) { return entry.first == id; });
}

void setLogToStderr(bool enabled) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.toStderr = enabled;
}

std::string maskSecret(std::string_view secret) {
  constexpr std::size_t kShown = 4;
  if (secret.size() <= kShown) return std::string(secret.size(), '*');
  return std::string(secret.substr(0, kShown)) + std::string(secret.size() - kShown, '*');
}

std::string printableForLog(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

}  // namespace rt
