#pragma once
// The runtime's log sink: every line the runtime, the host and the game log goes here.
// Lines go to stderr unless muted, and to every added sink (the --log file, tests).
#include <functional>
#include <string>
#include <string_view>

namespace rt {

using LogSink = std::function<void(std::string_view line)>;

void log(std::string_view line);
int addLogSink(LogSink sink);
void removeLogSink(int id);
void setLogToStderr(bool enabled);

}  // namespace rt
