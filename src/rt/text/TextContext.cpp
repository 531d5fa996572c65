/*
 * Sets up a single Pango font map and context on first use, together with a lower-case set of the
 * known family names. The public functions reach them through state(), which also checks the
 * calling thread. A registered font goes from bytes to a temporary file, is scanned for family
 * names, is added to fontconfig, and is then announced to Pango before the name set is read again.
 */
#include "rt/text/TextContext.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include "rt/value/Error.h"

namespace rt {
namespace {

std::string lowerCase(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for the negative values a plain char
  // can hold in non-ASCII names.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

struct TextContextState {
  // Taken during construction, so the first thread to call state() becomes the owner.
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
    readFamilies();
  }

  // Only adds names, so it can run again after a font is registered. The array is freed here, but
  // the families in it belong to the font map.
  void readFamilies() {
    PangoFontFamily** list = nullptr;
    int count = 0;
    pango_font_map_list_families(fontMap, &list, &count);
    for (int i = 0; i < count; ++i) families.insert(lowerCase(pango_font_family_get_name(list[i])));
    g_free(list);
  }
};

// Fontconfig reads application fonts from files: each font the program brings is written to a
// private file that lives until the process ends.
std::string writeFontFile(const std::vector<std::uint8_t>& bytes) {
  const char* tmp = std::getenv("TMPDIR");
  // mkstemp fills in the X characters in place, so path holds the real file name afterwards. An
  // empty TMPDIR counts as unset.
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/skyrend-font-XXXXXX";
  int fd = mkstemp(path.data());
  if (fd < 0) return {};
  // A short write counts as failure too, and the partial file is removed.
  bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
  ::close(fd);
  if (!written) {
    ::unlink(path.c_str());
    return {};
  }
  return path;
}

// Takes the first family name of each face in the file, so a name can occur twice when faces share
// it. A file that is no font gives an empty list.
std::vector<std::string> familiesIn(const std::string& path) {
  std::vector<std::string> out;
  FcFontSet* set = FcFontSetCreate();
  FcFileScan(set, nullptr, nullptr, nullptr, reinterpret_cast<const FcChar8*>(path.c_str()), FcFalse);
  for (int i = 0; i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) out.emplace_back(reinterpret_cast<char*>(family));
  }
  FcFontSetDestroy(set);
  return out;
}

TextContextState& state() {
  static TextContextState s;
  if (std::this_thread::get_id() != s.owner)
    throw IllegalOperationError("Text layout is only available on the program thread.");
  return s;
}

}  // namespace

PangoContext* textPangoContext() { return state().context; }

bool fontFamilyInstalled(const std::string& family) { return state().families.count(lowerCase(family)) > 0; }

std::vector<std::string> registerFontBytes(const std::vector<std::uint8_t>& bytes) {
  auto& s = state();
  std::string path = writeFontFile(bytes);
  if (path.empty()) return {};
  auto families = familiesIn(path);
  // The file is deleted only if fontconfig did not take it; after success it must stay, because
  // the font is opened by its path later.
  if (families.empty() || !FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()))) {
    ::unlink(path.c_str());
    return {};
  }
  // Pango caches its view of the fontconfig fonts, so it has to be told before readFamilies can
  // list the new family.
  pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(s.fontMap));
  s.readFamilies();
  return families;
}

}  // namespace rt
