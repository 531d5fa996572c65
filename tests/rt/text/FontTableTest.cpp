/*
 * Checks how a font table turns requested names into installed faces, and what is logged or thrown
 * when it cannot. Two tests resolve against the small JSON table built here; the last uses the
 * packaged table that fontTable() hands out. Each LogCapture is created before the calls it
 * watches, because it gathers lines from its construction on.
 */
#include "rt/text/FontTable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rt/text/LogCapture.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

using testing::LogCapture;

// The entries take different paths: a weight given as a word, a numeric weight with italic, and a
// family that is not installed.
FontTable table() {
  return FontTable::fromJson(nlohmann::json::parse(R"({
    "fallback": "DejaVu Sans",
    "fonts": {
      "Segoe_UI_Semibold": { "family": "Open Sans", "weight": "semibold" },
      "Cooper Black": { "family": "DejaVu Serif", "weight": 700, "italic": true },
      "Gone": { "family": "No Such Family Anywhere" }
    }
  })"));
}

struct ResolveCase {
  const char* asked;
  FontFace expected;
  bool logs;
};

TEST(FontTable, ResolvesNamesToInstalledFaces) {
  const ResolveCase cases[] = {
      {"Segoe_UI_Semibold", {"Open Sans", 600, false}, false},
      {"segoe ui semibold", {"Open Sans", 600, false}, false},  // case and "_" do not matter
      {"Cooper Black", {"DejaVu Serif", 700, true}, false},
      {"Liberation Sans", {"Liberation Sans", 400, false}, false},  // installed, outside the table
      {"Gone", {"DejaVu Sans", 400, false}, true},                  // table names a missing family
      {"Not A Font", {"DejaVu Sans", 400, false}, true},            // neither in table nor installed
  };
  FontTable fonts = table();
  for (const auto& c : cases) {
    // A fresh capture per case counts only this lookup's lines. The table is shared by the cases,
    // so each missing name is asked for once here; a repeat would be silent.
    LogCapture log;
    EXPECT_EQ(fonts.resolve(c.asked), c.expected) << c.asked;
    EXPECT_EQ(log.countContaining(std::string("\"") + c.asked + "\""), c.logs ? 1 : 0) << c.asked;
  }
}

TEST(FontTable, MissingFontLogsOnce) {
  FontTable fonts = table();
  LogCapture log;
  fonts.resolve("Not A Font");
  fonts.resolve("Not A Font");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(FontTable, BadTablesAreRejectedOrLogged) {
  // The first entry lacks a family, the second has an unknown weight word. A missing file does not
  // throw: it logs its path and still gives a usable table.
  EXPECT_THROW(FontTable::fromJson(nlohmann::json::parse(R"({"fonts": {"A": {"weight": "bold"}}})")), Error);
  EXPECT_THROW(FontTable::fromJson(nlohmann::json::parse(R"({"fonts": {"A": {"family": "X", "weight": "heavyish"}}})")), Error);
  LogCapture log;
  FontTable empty = FontTable::load("/nonexistent/fonts.json");
  EXPECT_EQ(log.countContaining("/nonexistent/fonts.json"), 1);
  EXPECT_EQ(empty.resolve("Arial").family, "DejaVu Sans");
}

TEST(FontTable, PackagedTableMapsTheGameFonts) {
  LogCapture log;
  const FontTable& fonts = fontTable();
  EXPECT_EQ(fonts.resolve("Segoe_UI_Semibold"), (FontFace{"Open Sans", 600, false}));
  EXPECT_EQ(fonts.resolve("Arial").family, "Liberation Sans");
  EXPECT_EQ(fonts.resolve("Cooper Black").weight, 700);
  EXPECT_EQ(fonts.resolve("Times New Roman").family, "Liberation Serif");
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

}  // namespace
}  // namespace rt
