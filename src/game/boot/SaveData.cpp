/*
 * Moves the game's state between the root object and two local stores. Settings are read at boot,
 * the save on demand, and both are flushed after each access. Loaded save values are checked for
 * shape one by one, so a single bad entry costs only itself. Saving and loading must agree on the
 * key names and on which keys mark a group as present.
 */
#include "game/boot/SaveData.h"

#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"
#include "game/stage/StageFit.h"
#include "game/ui/Dialogs.h"
#include "rt/store/SharedObject.h"

namespace skyrend {

namespace {

constexpr const char* kSettingsStore = "Skyrend_Data";
constexpr const char* kSaveStore = "skyrend_save";

// Gives each side its own outer list, so entries added to or removed from one do not show up in
// the other. The list must not be null; callers check first.
rt::List shallowCopy(const rt::List& list) { return std::make_shared<rt::ListData>(*list); }

// An empty list passes, so a save with nothing unlocked is valid; isTableOfRows does reject an
// empty list.
bool isListOfTexts(const rt::Value& v) {
  if (!v.isList()) return false;
  for (const auto& item : *v.asList()) {
    if (!item.isString()) return false;
  }
  return true;
}

// A mission table: a list whose every element is a row (a list), the header first.
bool isTableOfRows(const rt::Value& v) {
  if (!v.isList() || v.asList()->empty()) return false;
  for (const auto& row : *v.asList()) {
    if (!row.isList()) return false;
  }
  return true;
}

bool isKnownDetail(const rt::Value& v) {
  return v.isString() && (v.asString() == "LOW" || v.asString() == "MEDIUM" || v.asString() == "HIGH");
}

// A key the store lacks is simply absent; one of the wrong shape is logged.
void skipMalformed(GameRoot& g, const std::string& key, const rt::Value& v) {
  if (v.isNone()) return;
  GAME_LOG(g, "skyrend_save: ignored " + key + " of unexpected shape: " + v.stringifyJson());
}

std::string editorKey(int slot) { return "LEVEL_EDITOR" + std::to_string(slot); }

}  // namespace

void loadData(GameRoot& g) {
  auto store = rt::SharedObject::getLocal(kSettingsStore);
  rt::Record data = store->data();
  auto it = data->find("slider_sensitivity");
  if (it == data->end()) {
    (*data)["slider_sensitivity"] = 1.0;
    g.slider_sensitivity = 1;
  } else {
    // A value that is not a number becomes NaN, which fails both range tests and so ends as 1,
    // just as 1.6 does; 1.5 is kept.
    double v = it->second.isNumber() ? it->second.toNumber() : std::nan("");
    g.slider_sensitivity = v >= 0.5 && v <= 1.5 ? v : 1;
  }
  store->flush();
}

void saveData(GameRoot& g) {
  auto store = rt::SharedObject::getLocal(kSettingsStore);
  (*store->data())["slider_sensitivity"] = g.slider_sensitivity;
  store->flush();
}

void SAVE_GAME(GameRoot& g, bool editorLevels, bool progress) {
  try {
    auto store = rt::SharedObject::getLocal(kSaveStore);
    rt::RecordData& data = *store->data();
    if (progress) {
      data["CINEMATICS_CNT"] = g.CINEMATICS_CNT;
      data["CREDITS"] = g.CREDITS;
    }
    if (g.ACCELEROMETER_SUPPORTED2) data["ACCELEROMETER_SUPPORTED"] = g.ACCELEROMETER_SUPPORTED;
    data["DETAIL"] = field::toValue(g.DETAIL);
    // Without an unlock list an empty value is stored, so the key exists after every save;
    // LOAD_GAME relies on that.
    data["UNLOCKED_ITEMS"] = g.UNLOCKED_ITEMS ? rt::Value(shallowCopy(g.UNLOCKED_ITEMS)) : rt::Value();
    if (editorLevels) {
      data["bEditorSaved"] = true;
      for (int slot = 1; slot <= save::kEditorSlots; ++slot) {
        // A slot without a table is passed over, and its entry in the store stays as it was.
        if (auto table = g.editorSlot(slot)) data[editorKey(slot)] = shallowCopy(table);
      }
    }
    store->flush();
  } catch (const std::exception& e) {
    OK_BOX(g, std::string("There was an error saving the game:\n") + e.what(), nullptr, g.CONTAINER2.get());
  }
}

void LOAD_GAME(GameRoot& g) {
  try {
    auto store = rt::SharedObject::getLocal(kSaveStore);
    rt::Value data = store->data();
    // This key is written only by a save with progress, so its absence means there are no counters
    // to restore.
    if (store->data()->count("CINEMATICS_CNT")) {
      for (const char* key : {"CINEMATICS_CNT", "CREDITS"}) {
        rt::Value v = data.get(key);
        if (v.isNumber()) g.set(key, v);
        else skipMalformed(g, key, v);
      }
    }
    // Every save writes this key, so it stands for the whole group: detail, tilt choice and editor
    // slots are read only when it is there.
    if (store->data()->count("UNLOCKED_ITEMS")) {
      rt::Value unlocked = data.get("UNLOCKED_ITEMS");
      if (isListOfTexts(unlocked)) g.UNLOCKED_ITEMS = shallowCopy(unlocked.asList());
      else skipMalformed(g, "UNLOCKED_ITEMS", unlocked);
      rt::Value detail = data.get("DETAIL");
      if (isKnownDetail(detail)) {
        g.DETAIL = detail.asString();
        SET_DETAIL(g);
      } else {
        skipMalformed(g, "DETAIL", detail);
      }
      if (g.ACCELEROMETER_SUPPORTED2) {
        rt::Value tilt = data.get("ACCELEROMETER_SUPPORTED");
        if (tilt.isBool()) g.ACCELEROMETER_SUPPORTED = tilt.truthy();
        else skipMalformed(g, "ACCELEROMETER_SUPPORTED", tilt);
      }
      // Set only by a save with editor levels; without it none of the slots is looked up.
      if (data.get("bEditorSaved").truthy()) {
        for (int slot = 1; slot <= save::kEditorSlots; ++slot) {
          rt::Value table = data.get(editorKey(slot));
          if (table.isNone()) continue;
          if (isTableOfRows(table)) g.setEditorSlot(slot, shallowCopy(table.asList()));
          else skipMalformed(g, editorKey(slot), table);
        }
      }
    }
    store->flush();
  } catch (const std::exception& e) {
    OK_BOX(g, std::string("There was an error loading the game:\n") + e.what(), nullptr, g.CONTAINER2.get());
  }
}

}  // namespace skyrend
