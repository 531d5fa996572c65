#pragma once
// The game's button switches, written by the host by name.
#include <string>

#include "rt/value/Object.h"
#include "rt/value/Value.h"

namespace morvane::mvgameapi {

class ConfigAPI : public rt::Object {
 public:
  bool showQuitButtons = false;
  bool showMoreGamesButtons = false;
  bool showLeaderboardButtons = false;

  std::string className() const override { return "ConfigAPI"; }
  rt::Value getProperty(const std::string& name) const override;
  // ReferenceError #1056 for any other name.
  void setProperty(const std::string& name, const rt::Value& value) override;
  bool hasProperty(const std::string& name) const override;

 private:
  bool* field(const std::string& name);
};

}  // namespace morvane::mvgameapi
