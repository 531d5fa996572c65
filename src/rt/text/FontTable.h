#pragma once
// Maps the font names programs ask for ("Segoe_UI_Semibold", "Cooper Black", "Arial") to
// installed families, from the packaged font table app/fonts.json:
//
//   { "fallback": "DejaVu Sans",
//     "fonts": { "Segoe_UI_Semibold": { "family": "Open Sans", "weight": "semibold" }, ... } }
//
// Names match without regard to case, and "_" matches " ". A weight is a word (thin, light,
// regular, medium, semibold, bold, extrabold, black) or a number; "italic": true slants the face.
// A name outside the table is used as a family when one is installed under it. A name that
// resolves to nothing installed logs one line and uses the fallback family.
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rt {

struct FontFace {
  std::string family;
  int weight = 400;
  bool italic = false;
  bool operator==(const FontFace&) const = default;
};

class FontTable {
 public:
  static constexpr const char* kDefaultFallback = "DejaVu Sans";

  FontTable() = default;
  // Throws rt::Error on a table that is not shaped as above.
  static FontTable fromJson(const nlohmann::json& table);
  // A missing or unreadable file logs one line and gives an empty table.
  static FontTable load(const std::string& path);

  // The installed face for a name; the same name always gives the same face.
  const FontFace& resolve(const std::string& name) const;
  const std::string& fallback() const { return fallback_; }

 private:
  std::string fallback_ = kDefaultFallback;
  std::map<std::string, FontFace> entries_;           // by normalised name
  mutable std::map<std::string, FontFace> resolved_;  // by name as asked
};

// The process-wide table, read from <app dir>/fonts.json on first use.
const FontTable& fontTable();
void setFontTable(FontTable table);

}  // namespace rt
