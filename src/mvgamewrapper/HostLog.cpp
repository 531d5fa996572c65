/*
 * Sends a host line, prefixed with "[host] ", to the runtime log and then, without the prefix, to
 * the sink if one is set.
 */
#include "mvgamewrapper/HostLog.h"

#include "rt/log/Log.h"

namespace morvane::mvgamewrapper {
namespace {
// Built on first use, so static initialisation order does not matter.
HostLogSink& sink() {
  static HostLogSink s;
  return s;
}
}  // namespace

void textDebug(std::string_view text) {
  rt::log(std::string("[host] ").append(text));
  if (sink()) sink()(text);
}

void setHostLogSink(HostLogSink s) { sink() = std::move(s); }

ConsoleLog traceConsoleLog() {
  return [](const std::string& text, int level) { rt::log("[console:" + std::to_string(level) + "] " + text); };
}

}  // namespace morvane::mvgamewrapper
