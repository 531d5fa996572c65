#include "mvgamewrapper/GameConfig.h"

#include <map>
#include <set>

#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/SettingsText.h"

namespace morvane::mvgamewrapper {
namespace {
std::map<std::string, std::optional<std::string>, std::less<>>& variables() {
  static std::map<std::string, std::optional<std::string>, std::less<>> v;
  return v;
}
}  // namespace

std::optional<std::string> GameConfig::get(std::string_view name) {
  auto found = variables().find(name);
  if (found == variables().end()) return std::nullopt;
  return found->second;
}

void GameConfig::set(const std::string& name, std::optional<std::string> value) {
  variables()[name] = std::move(value);
}

bool GameConfig::is(std::string_view name, std::string_view value) {
  auto v = get(name);
  return v && *v == value;
}

void GameConfig::clear() { variables().clear(); }

void GameConfig::loadVariables(std::string_view var) {
  textDebug("Found var values");
  auto items = splitText(var, "|");
  if (items.size() == 1) items = splitText(var, ";");
  for (const auto& item : items) {
    NameValue pair = parseNameValue(item);
    textDebug("Adding variable:" + pair.name + " with value:" + pair.value.value_or("null"));
    set(pair.name, pair.value);
  }
}

std::string GameConfig::replaceText(std::string text) {
  // A value holding its own reference would grow without end; a ring of variables is caught by
  // the texts already seen; the pass limit bounds whatever grows through other variables.
  constexpr int kMaxPasses = 1000;
  std::set<std::string> seen;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    std::size_t open = text.find('{');
    std::size_t close = text.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return text;
    std::string reference = text.substr(open, close - open + 1);
    std::string name = reference.substr(1, reference.size() - 2);
    std::string value = get(name).value_or("null");
    if (value.find(reference) != std::string::npos) return text;
    std::string replaced = text;
    replaced.replace(open, reference.size(), value);
    if (replaced == text || !seen.insert(text).second) return text;
    text = std::move(replaced);
  }
  return text;
}

}  // namespace morvane::mvgamewrapper
