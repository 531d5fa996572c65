// contact-sheet: renders the asset catalogue to PNG files for looking over the art.
//   contact-sheet all OUT.png       every drawing and picture, fitted into a labelled cell
//   contact-sheet aircraft OUT.png  every aircraft table kind at play size, one row per nation
// Sounds are left out. Runs headless; needs the build's bin/app for the font table.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/library/AircraftArt.h"
#include "game/library/Catalogue.h"
#include "game/library/Text.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"

namespace {

using namespace skyrend::library;

constexpr int kLabel = 18;

// A picture of the item, or nullptr for sounds.
std::shared_ptr<rt::DisplayObject> itemOf(const std::string& name) {
  const Catalogue& c = Catalogue::instance();
  switch (*c.kindOf(name)) {
    case AssetKind::Drawing: return c.makeDrawing(name);
    case AssetKind::Picture: return std::make_shared<rt::Bitmap>(c.makePicture(name), rt::PixelSnapping::Auto, true);
    case AssetKind::Sound: return nullptr;
  }
  return nullptr;
}

void addLabel(rt::Sprite& sheet, const std::string& text, double x, double y, double w) {
  addText(sheet, "label", text, x, y, w, kLabel, {.size = 10, .colour = 0x202020, .align = "center"});
}

// Places `item` so that its bounds fill (at most) a w x h box at (x, y).
void place(rt::Sprite& sheet, std::shared_ptr<rt::DisplayObject> item, double x, double y, double w, double h,
           bool fit) {
  const rt::Rectangle b = item->getBounds(item.get());
  const double k = fit ? std::min({w / std::max(1.0, b.width), h / std::max(1.0, b.height), 4.0}) : 1.0;
  auto holder = std::make_shared<rt::Sprite>();
  item->setScaleX(k);
  item->setScaleY(k);
  item->setX(-b.x * k + (w - b.width * k) / 2);
  item->setY(-b.y * k + (h - b.height * k) / 2);
  holder->addChild(item);
  holder->setX(x);
  holder->setY(y);
  sheet.addChild(holder);
}

bool write(rt::Sprite& sheet, int w, int h, const char* path) {
  rt::BitmapData page(w, h, false, 0xFFF4F1EA);
  page.draw(sheet, {}, nullptr, rt::BlendMode::Normal, nullptr, true, rt::StageQuality::Best);
  page.surface().flush();
  const bool ok = cairo_surface_write_to_png(page.surface().get(), path) == CAIRO_STATUS_SUCCESS;
  std::printf(ok ? "wrote %s (%d x %d)\n" : "could not write %s\n", path, w, h);
  return ok;
}

bool allItems(const char* path) {
  const int cell = 150, columns = 20;
  auto sheet = std::make_shared<rt::Sprite>();
  int i = 0;
  for (const std::string& name : Catalogue::instance().names()) {
    auto item = itemOf(name);
    if (!item) continue;
    const double x = (i % columns) * cell, y = (i / columns) * (cell + kLabel);
    place(*sheet, item, x + 5, y + 5, cell - 10, cell - 10, true);
    addLabel(*sheet, name, x, y + cell, cell);
    ++i;
  }
  const int rows = (i + columns - 1) / columns;
  return write(*sheet, columns * cell, rows * (cell + kLabel), path);
}

// Every kind drawn as large as play draws it on a 1024 x 600 stage (the divisor 11).
bool aircraftAtPlaySize(const char* path) {
  const double divisor = 11;
  std::map<Scheme, std::vector<const AircraftArt*>> rows;
  for (const AircraftArt& art : aircraftArt()) rows[art.scheme].push_back(&art);
  auto sheet = std::make_shared<rt::Sprite>();
  double y = 10, width = 0;
  for (const auto& [scheme, kinds] : rows) {
    double x = 10, rowHeight = 0;
    for (const AircraftArt* art : kinds) {
      const double w = std::floor(art->wingspan * 100 / divisor), h = w * art->length / art->wingspan;
      auto item = Catalogue::instance().makeDrawing(art->lnk);
      auto* c = item->asContainer();
      for (int k = 0; k < c->numChildren(); ++k) {
        auto& child = *c->getChildAt(k);
        if (child.hasProperty("GUN") || child.hasProperty("ROCKET") || child.hasProperty("DAMAGE")) child.setVisible(false);
      }
      const double cellW = std::max(w, 90.0);
      place(*sheet, item, x, y, cellW, h, true);
      addLabel(*sheet, std::string(art->lnk), x, y + h + 2, cellW);
      x += cellW + 16;
      rowHeight = std::max(rowHeight, h + kLabel + 12);
    }
    width = std::max(width, x);
    y += rowHeight;
  }
  return write(*sheet, int(width), int(y), path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s all|aircraft OUT.png\n", argv[0]);
    return 2;
  }
  const std::string what = argv[1];
  if (what == "all") return allItems(argv[2]) ? 0 : 1;
  if (what == "aircraft") return aircraftAtPlaySize(argv[2]) ? 0 : 1;
  std::fprintf(stderr, "unknown sheet \"%s\": use all or aircraft\n", argv[1]);
  return 2;
}
