/*
 * Turns requested font names into installed faces using a JSON table. fontTable() loads the table
 * on first use unless setFontTable() has already supplied one. resolve() normalises the name,
 * looks up its entry, checks that the family is installed and caches the result, so later requests
 * skip the search and the log line.
 */
#include "rt/text/FontTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "rt/core/RuntimeOptions.h"
#include "rt/log/Log.h"
#include "rt/text/TextContext.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

// "Segoe_UI_Semibold" becomes "segoe ui semibold". Table keys and lookups must both pass through
// here to meet.
std::string normaliseName(const std::string& name) {
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return c == '_' ? ' ' : char(std::tolower(c)); });
  return key;
}

int parseWeight(const nlohmann::json& w) {
  // Whole numbers are clamped, so 50 gives 100 and 2000 gives 1000; a fraction falls through to
  // the throw.
  if (w.is_number_integer()) return std::clamp(w.get<int>(), 100, 1000);
  static const std::map<std::string, int> words = {
      {"thin", 100}, {"light", 300}, {"regular", 400}, {"normal", 400}, {"medium", 500},
      {"semibold", 600}, {"bold", 700}, {"extrabold", 800}, {"black", 900}};
  auto hit = w.is_string() ? words.find(w.get<std::string>()) : words.end();
  if (hit == words.end()) throw Error("font table: unknown weight " + w.dump());
  return hit->second;
}

}  // namespace

FontTable FontTable::fromJson(const nlohmann::json& table) {
  if (!table.is_object()) throw Error("font table: not a JSON object");
  FontTable t;
  if (table.contains("fallback")) t.fallback_ = table.at("fallback").get<std::string>();
  if (!table.contains("fonts")) return t;
  for (auto& [name, entry] : table.at("fonts").items()) {
    if (!entry.is_object() || !entry.contains("family") || !entry.at("family").is_string())
      throw Error("font table: entry \"" + name + "\" needs a family");
    FontFace face;
    face.family = entry.at("family").get<std::string>();
    if (entry.contains("weight")) face.weight = parseWeight(entry.at("weight"));
    face.italic = entry.value("italic", false);
    // Two names that normalise alike share one entry, and the later one wins.
    t.entries_[normaliseName(name)] = face;
  }
  return t;
}

FontTable FontTable::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    log("text: cannot read the font table " + path + "; every font falls back to \"" + kDefaultFallback + "\"");
    return {};
  }
  try {
    return fromJson(nlohmann::json::parse(in));
  } catch (const std::exception& e) {
    // Entries read before the error are dropped too.
    log("text: bad font table " + path + " (" + e.what() + "); every font falls back to \"" + kDefaultFallback + "\"");
    return {};
  }
}

const FontFace& FontTable::resolve(const std::string& name) const {
  if (auto hit = resolved_.find(name); hit != resolved_.end()) return hit->second;
  // Without an entry the name itself is taken as the family, at weight 400 and upright.
  FontFace face{name};
  if (auto entry = entries_.find(normaliseName(name)); entry != entries_.end()) face = entry->second;
  if (!fontFamilyInstalled(face.family)) {
    log("text: font \"" + name + "\" is not installed" + (face.family != name ? " (as \"" + face.family + "\")" : "") +
        "; using \"" + fallback_ + "\"");
    // Weight and slant from the entry are kept for the fallback family.
    face.family = fallback_;
  }
  // Keyed by the name as asked, so each spelling is cached and logged separately. Map nodes do not
  // move, so the reference lasts as long as the table.
  return resolved_.emplace(name, face).first->second;
}

namespace {
std::unique_ptr<FontTable>& processTable() {
  static std::unique_ptr<FontTable> table;
  return table;
}
}  // namespace

const FontTable& fontTable() {
  auto& table = processTable();
  if (!table) {
    RuntimeOptions options = runtimeOptions();
    options.completeWithDefaults();
    table = std::make_unique<FontTable>(FontTable::load(options.appDir + "/fonts.json"));
  }
  return *table;
}

// Destroys the previous table, and with it the faces that resolve() returned by reference.
void setFontTable(FontTable table) { processTable() = std::make_unique<FontTable>(std::move(table)); }

}  // namespace rt
