#pragma once
// The class-wide state of MVGameAPI for one module load. It is never reset during the load:
// the ready flags and the host callback survive __dispose.
#include <memory>
#include <optional>
#include <string>

#include "mvgameapi/ConfigAPI.h"
#include "mvgameapi/SubAPIs.h"
#include "rt/value/Value.h"

namespace morvane::mvgameapi {

class MVGameAPI;

struct ApiState {
  std::optional<std::string> platform;
  std::string playerName = "NotSet";
  rt::Value wrapperAPI;
  std::shared_ptr<ConfigAPI> config;
  bool gameHandlesBackButton = false;
  CoinsAPI coins;
  std::shared_ptr<GamedataAPI> gamedata;
  InsightsAPI insights;
  bool gameReady = false;
  bool hostReady = false;
  rt::Fn hostCallback;
  std::shared_ptr<MVGameAPI> instance;
  bool creating = false;
};

// The state of the load whose code runs now.
ApiState& apiState();

}  // namespace morvane::mvgameapi
