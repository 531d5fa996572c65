/*
 * Maps three setting names to boolean members through one lookup, so reading, writing and testing
 * for a property agree on which names exist.
 */
#include "mvgameapi/ConfigAPI.h"

#include "rt/value/Error.h"

namespace morvane::mvgameapi {

bool* ConfigAPI::field(const std::string& name) {
  if (name == "showQuitButtons") return &showQuitButtons;
  if (name == "showMoreGamesButtons") return &showMoreGamesButtons;
  if (name == "showLeaderboardButtons") return &showLeaderboardButtons;
  return nullptr;
}

rt::Value ConfigAPI::getProperty(const std::string& name) const {
  bool* f = const_cast<ConfigAPI*>(this)->field(name);
  return f ? rt::Value(*f) : rt::Value();
}

void ConfigAPI::setProperty(const std::string& name, const rt::Value& value) {
  // The name is resolved before the value is converted, so an unknown name throws and changes
  // nothing. A known one stores only the value's truthiness.
  bool* f = field(name);
  if (!f) throw rt::ReferenceError("Cannot create property " + name + " on ConfigAPI.", 1056);
  *f = value.truthy();
}

bool ConfigAPI::hasProperty(const std::string& name) const { return const_cast<ConfigAPI*>(this)->field(name); }

}  // namespace morvane::mvgameapi
