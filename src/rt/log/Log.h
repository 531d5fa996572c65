#pragma once
// The runtime's log sink: every line the runtime, the host and the game log goes here.
// Lines go to stderr unless muted (or mirrored copies), and to every added sink (the --log file,
// tests).
#include <functional>
#include <string>
#include <string_view>

namespace rt {

using LogSink = std::function<void(std::string_view line)>;

void log(std::string_view line);
int addLogSink(LogSink sink);
void removeLogSink(int id);
void setLogToStderr(bool enabled);

// While one lives on this thread, lines reach the added sinks but not stderr: for copies of a
// line stderr has shown already (a host line mirrored to the device log).
class LogMirrorScope {
 public:
  LogMirrorScope();
  ~LogMirrorScope();
  LogMirrorScope(const LogMirrorScope&) = delete;
  LogMirrorScope& operator=(const LogMirrorScope&) = delete;

 private:
  bool outer_;
};

// A secret (a device id, a login token) as it may appear in a log: its first four characters,
// the rest masked.
std::string maskSecret(std::string_view secret);
// Outside text (a server's reply) as it may stand in a log line: control bytes such as NUL
// and line breaks are written as \xNN.
std::string printableForLog(std::string_view text);

}  // namespace rt
