/*
 * Answers native calls from a table of handlers: each call is journalled, then answered by the
 * device's script if there is one, otherwise by its handler.
 */
#include "sim/ScriptedSide.h"

#include "rt/value/Error.h"
#include "sim/SimulatedDevice.h"

namespace sim {

ScriptedSide& ScriptedSide::on(const std::string& name, Call call) {
  calls_[name] = std::move(call);
  return *this;
}

rt::Value ScriptedSide::call(const std::string& name, const rt::Args& args) {
  recordNativeCall({extensionId_, name, args});
  auto scripted = scriptedAnswer(extensionId_, name);
  auto it = calls_.find(name);
  if (it == calls_.end() && !scripted) unknownCall(name);
  std::size_t linesBefore = deviceLogLinesWritten();
  // Compares the running line counter, not the journal's size, which shrinks when old entries are
  // dropped.
  auto logCall = [&] {
    if (deviceLogLinesWritten() != linesBefore) return;
    std::string line = "I/" + extensionId_ + ": " + name;
    for (const auto& arg : args) {
      line += ' ';
      line += arg.toString();
    }
    writeDeviceLog(line);
  };
  if (scripted) {
    logCall();
    if (scripted->throws) throw rt::Error(scripted->error);
    return scripted->value;
  }
  rt::Value result = it->second(args);
  logCall();
  return result;
}

}  // namespace sim
