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

}  // namespace rt
