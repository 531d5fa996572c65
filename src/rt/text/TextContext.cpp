#include "rt/text/TextContext.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <thread>

#include "rt/value/Error.h"

namespace rt {
namespace {

std::string lowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

struct TextContextState {
  std::thread::id owner = std::this_thread::get_id();
  PangoFontMap* fontMap = nullptr;
  PangoContext* context = nullptr;
  std::set<std::string> families;  // lower case

  TextContextState() {
    fontMap = pango_cairo_font_map_new();
    context = pango_font_map_create_context(fontMap);
    // Unhinted metrics and unrounded positions: a layout measures the same at every scale,
    // so a field drawn at 2x is the 1x field enlarged, not re-wrapped.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);

    PangoFontFamily** list = nullptr;
    int count = 0;
    pango_font_map_list_families(fontMap, &list, &count);
    for (int i = 0; i < count; ++i) families.insert(lowerCase(pango_font_family_get_name(list[i])));
    g_free(list);
  }
};

TextContextState& state() {
  static TextContextState s;
  if (std::this_thread::get_id() != s.owner)
    throw IllegalOperationError("Text layout is only available on the program thread.");
  return s;
}

}  // namespace

PangoContext* textPangoContext() { return state().context; }

bool fontFamilyInstalled(const std::string& family) { return state().families.count(lowerCase(family)) > 0; }

}  // namespace rt
