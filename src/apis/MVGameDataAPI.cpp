#include "apis/MVGameDataAPI.h"

#include "apis/APICall.h"
#include "rt/log/Log.h"
#include "rt/time/Clock.h"
#include "rt/value/Error.h"

namespace morvane::apis {
namespace {

struct GameDataState {
  std::string gameId, deviceId, context, mainGameId;
  bool comboGame = false;
  bool initialized = false;
  bool comboGameLoaded = false;
  double comboLoadedAt = 0;
};

GameDataState& state() {
  static GameDataState s;
  return s;
}

void requireInit() {
  if (!state().initialized) throw rt::Error("GameData API not initialized");
}

QueryPairs commonPairs() {
  return {{"game_id", state().gameId}, {"device", state().deviceId}, {"context", state().context}};
}

}  // namespace

void MVGameDataAPI::init(const std::string& gameId, const std::string& deviceId, const std::string& context,
                         bool comboGame) {
  auto& s = state();
  s.gameId = s.mainGameId = gameId;
  s.deviceId = deviceId;
  s.context = context;
  s.comboGame = comboGame;
  s.initialized = true;
}

void MVGameDataAPI::logStat(int stat, const std::string& data, rt::Fn onSuccess, rt::Fn onError) {
  requireInit();
  QueryPairs pairs = commonPairs();
  pairs.emplace_back("stat", std::to_string(stat));
  if (!data.empty()) pairs.emplace_back("data", data);
  sendAPICall("logStat", pairs, ErrorRule::MemberPresent, std::move(onSuccess), std::move(onError));
}

void MVGameDataAPI::subscribe(const std::string& email, const std::string& name, rt::Fn onSuccess, rt::Fn onError) {
  requireInit();
  QueryPairs pairs = commonPairs();
  pairs.emplace_back("email", email);
  if (!name.empty()) pairs.emplace_back("name", name);
  sendAPICall("subscribe", pairs, ErrorRule::MemberPresent, std::move(onSuccess), std::move(onError));
}

void MVGameDataAPI::comboGameLoaded(const std::string& gameId) {
  auto& s = state();
  if (!s.comboGame) return;
  if (s.comboGameLoaded) rt::log("[MVGameDataAPI] Bad game switch, no unload called for previous combo game.");
  logStat(STAT_COMBOGAME_LOAD, gameId);
  s.gameId = gameId;
  s.comboLoadedAt = rt::Clock::nowMs();
  s.comboGameLoaded = true;
}

void MVGameDataAPI::unloadComboGame() {
  auto& s = state();
  if (!s.comboGame || !s.comboGameLoaded) return;
  std::string unloaded = s.gameId;
  s.gameId = s.mainGameId;
  s.comboGameLoaded = false;
  auto seconds = static_cast<long long>((rt::Clock::nowMs() - s.comboLoadedAt) / 1000);
  logStat(STAT_COMBOGAME_UNLOAD, unloaded + "," + std::to_string(seconds));
}

const std::string& MVGameDataAPI::gameId() { return state().gameId; }
bool MVGameDataAPI::initialized() { return state().initialized; }
void MVGameDataAPI::reset() { state() = GameDataState{}; }

}  // namespace morvane::apis
