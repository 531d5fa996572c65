#pragma once
// The host's one log (`MVGameWrapper.instance.textDebug`), reachable by every host part without
// the document object: the document object installs itself as the sink once the settings are
// read; lines before that are dropped. Every line also reaches the runtime's log sinks.
#include <functional>
#include <string>
#include <string_view>

#include "rt/log/Log.h"

namespace morvane::mvgamewrapper {

using HostLogSink = std::function<void(std::string_view)>;

void textDebug(std::string_view text);
// Replaces the sink (none: lines only reach the runtime's log).
void setHostLogSink(HostLogSink sink);

// The console log of the wrapper and the controllers: a development trace line, or the
// desktop test console; level 2 marks an error.
using ConsoleLog = std::function<void(const std::string& text, int level)>;
ConsoleLog traceConsoleLog();

// A device identifier as it may appear in a log: its first four characters, the rest masked.
inline std::string maskDeviceId(std::string_view id) { return rt::maskSecret(id); }

}  // namespace morvane::mvgamewrapper
