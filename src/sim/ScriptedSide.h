#pragma once
// A simulated native side: a table of calls by name. Every call is written to the journal
// of the simulated device before it runs; a call scripted on the device (scriptCall), also one
// the side does not have, answers or throws as scripted instead; a call that writes no
// device-log line writes one naming itself and its arguments.
#include <functional>
#include <map>
#include <string>

#include "rt/native/NativeSide.h"

namespace sim {

class ScriptedSide : public rt::NativeSide {
 public:
  using Call = std::function<rt::Value(const rt::Args&)>;

  explicit ScriptedSide(std::string extensionId) : extensionId_(std::move(extensionId)) {}
  ScriptedSide& on(const std::string& name, Call call);
  rt::Value call(const std::string& name, const rt::Args& args) override;

 private:
  std::string extensionId_;
  std::map<std::string, Call> calls_;
};

}  // namespace sim
