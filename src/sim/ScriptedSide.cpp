#include "sim/ScriptedSide.h"

#include "sim/SimulatedDevice.h"

namespace sim {

ScriptedSide& ScriptedSide::on(const std::string& name, Call call) {
  calls_[name] = std::move(call);
  return *this;
}

rt::Value ScriptedSide::call(const std::string& name, const rt::Args& args) {
  recordNativeCall({extensionId_, name, args});
  auto it = calls_.find(name);
  if (it == calls_.end()) unknownCall(name);
  return it->second(args);
}

}  // namespace sim
