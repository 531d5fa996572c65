/*
 * Reaches every field of the game's state by its name as text. Each call first looks in a fixed
 * table that pairs a declared field's name with functions to read, write and empty it; a name not
 * found there goes to the map of dynamic values. A declared name therefore never lands in the map.
 * The calls for mission tables, allowed lists, stories and editor slots only compose a name and
 * take the same path, so they work for either kind of field.
 */
#include "game/state/GameState.h"

#include "game/flight/FlyingObject.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/media/Sound.h"

namespace skyrend {

namespace {

struct Accessor {
  rt::Value (*get)(const GameState&);
  void (*set)(GameState&, const rt::Value&);
  void (*clear)(GameState&);
};

using AccessorTable = std::unordered_map<std::string_view, Accessor>;

// Built once, on the first lookup, with an entry for each field in SKYREND_ALL_FIELDS. The keys
// are views of the string literals made by #name, which last as long as the program; a view of a
// temporary string would dangle.
const AccessorTable& accessors() {
  static const AccessorTable table = [] {
    AccessorTable t;
#define SKYREND_ACCESSOR(kind, name)                                                    \
  t.emplace(#name, Accessor{[](const GameState& g) { return field::toValue(g.name); },  \
                            [](GameState& g, const rt::Value& v) { field::assign(g.name, v); }, \
                            [](GameState& g) { g.name = field::emptyValue<field::kind>(); }});
    SKYREND_ALL_FIELDS(SKYREND_ACCESSOR)
#undef SKYREND_ACCESSOR
    return t;
  }();
  return table;
}

const Accessor* findAccessor(std::string_view name) {
  const auto& table = accessors();
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

std::string composed(std::string_view prefix, std::string_view id) {
  std::string name(prefix);
  name += id;
  return name;
}

rt::List listOrNull(const rt::Value& v) { return v.isList() ? v.asList() : nullptr; }

}  // namespace

rt::Value GameState::get(std::string_view name) const {
  if (auto* a = findAccessor(name)) return a->get(*this);
  auto it = dynamic_.find(name);
  return it == dynamic_.end() ? rt::Value() : it->second;
}

void GameState::set(std::string_view name, const rt::Value& value) {
  if (auto* a = findAccessor(name)) return a->set(*this, value);
  auto it = dynamic_.find(name);
  if (it == dynamic_.end()) dynamic_.emplace(std::string(name), value);
  else it->second = value;
}

// A dynamic field stays in the map holding none, so isField still reports it while has does not.
void GameState::clear(std::string_view name) {
  if (auto* a = findAccessor(name)) return a->clear(*this);
  set(name, rt::Value());
}

bool GameState::isDeclared(std::string_view name) { return findAccessor(name) != nullptr; }

rt::List GameState::missionTable(std::string_view levelId) const { return listOrNull(get(composed("LEVEL", levelId))); }

void GameState::setMissionTable(std::string_view levelId, rt::List table) {
  set(composed("LEVEL", levelId), field::toValue(table));
}

rt::List GameState::allowed(std::string_view missionId) const { return listOrNull(get(composed("ALLOWED", missionId))); }

rt::Value GameState::story(std::string_view missionId) const { return get(composed("STORY", missionId)); }

bool GameState::noPickups(std::string_view missionId) const { return has(composed("NOPICKUPS", missionId)); }

rt::List GameState::editorSlot(int slot) const { return missionTable("_EDITOR" + std::to_string(slot)); }

void GameState::setEditorSlot(int slot, rt::List table) { setMissionTable("_EDITOR" + std::to_string(slot), std::move(table)); }

}  // namespace skyrend
