#pragma once
// The game's one record of state. Declared fields are typed members (state/Fields.h);
// any other name lives in a dynamic map. Every field, declared or not, can be read,
// written and tested by its name as text; a write to an unknown name creates it.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/state/FieldTypes.h"
#include "game/state/Fields.h"

namespace skyrend {

class GameState {
 public:
  GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
  virtual ~GameState() = default;

#define SKYREND_DECLARE_FIELD(kind, name) field::kind name = field::emptyValue<field::kind>();
  SKYREND_ALL_FIELDS(SKYREND_DECLARE_FIELD)
#undef SKYREND_DECLARE_FIELD

  // By name. Reading a name never written gives none.
  rt::Value get(std::string_view name) const;
  // Declared fields coerce the value to their kind (whole numbers cut and wrap, texts
  // convert, a wrong object kind throws rt::TypeError).
  void set(std::string_view name, const rt::Value& value);
  // Absent when never written or holding none, false, 0, NaN or ""; an empty list is present.
  bool has(std::string_view name) const { return get(name).truthy(); }
  // Sets the field to its kind's empty value (a dynamic field to none).
  void clear(std::string_view name);
  static bool isDeclared(std::string_view name);
  // A declared field, or a dynamic one that has been written.
  bool isField(std::string_view name) const { return isDeclared(name) || dynamic_.count(name) > 0; }

  // The families reached by a composed name.
  rt::List missionTable(std::string_view levelId) const;  // "LEVEL" + id
  void setMissionTable(std::string_view levelId, rt::List table);
  rt::List allowed(std::string_view missionId) const;  // "ALLOWED" + id
  rt::Value story(std::string_view missionId) const;   // "STORY" + id
  bool noPickups(std::string_view missionId) const;    // "NOPICKUPS" + id
  rt::List editorSlot(int slot) const;                 // "LEVEL_EDITOR" + slot
  void setEditorSlot(int slot, rt::List table);

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, rt::Value, NameHash, std::equal_to<>> dynamic_;
};

}  // namespace skyrend
