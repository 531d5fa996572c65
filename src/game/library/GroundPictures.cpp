// Ground and sky pictures: the sixteen sceneries as seamless tiles seen from above (the
// composite ones as base, strip and edge pictures that join), the four cloud layers, and the
// grass, concrete and dirt of the airfield screens. Mid-toned, so the time-of-day tints read.
#include <cairo.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/library/Canvas.h"
#include "game/library/Paint.h"
#include "game/library/Registry.h"
#include "game/library/Synth.h"

namespace skyrend::library {
namespace {

constexpr int kTile = 512;
constexpr int kRunwayPeriod = 225;
constexpr int kEdge = 256;

using Palette3 = std::array<std::uint32_t, 4>;

// The palette has four entries. The factor 3.999 keeps the index within 0 to 3 even for a draw of
// exactly 1.0, where a factor of 4 would read past the end.
std::uint32_t pick(const Palette3& p, NoiseSource& rng) { return p[std::size_t(rng.unit() * 3.999)]; }

void speckle(Canvas& c, NoiseSource& rng, int count, std::uint32_t rgb, double size, double alpha) {
  Canvas::Marks specks(c, rgb, alpha);
  for (int i = 0; i < count; ++i) specks.rect(rng.unit() * c.width(), rng.unit() * c.height(), size, size);
}

// A patchwork of fields: a grid of cells, some split in two, with hedges along the edges.
void fields(Canvas& c, NoiseSource& rng, int cell, const Palette3& colours, std::uint32_t hedge, double hedgeWidth) {
  // Painting order matters here: cells first, then the furrow lines over them, then the hedges,
  // which cover the joins between cells.
  const int nx = c.width() / cell, ny = c.height() / cell;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const double x = i * cell, y = j * cell;
      if (rng.unit() < 0.5) {
        // The cut falls between 30 and 70 percent of the cell, so neither half becomes a sliver: a
        // 64 px cell is cut between 19.2 and 44.8 px.
        const double cut = cell * (0.3 + rng.unit() * 0.4);
        c.rect(x, y, cut, cell, pick(colours, rng));
        c.rect(x + cut, y, cell - cut, cell, pick(colours, rng));
      } else {
        c.rect(x, y, cell, cell, pick(colours, rng));
      }
    }
  {
    // The furrows take their tone from the first palette entry whatever colour lies beneath, so
    // that entry should suit the whole patchwork. The block ends the marks before the hedges are
    // drawn.
    Canvas::Marks furrows(c, shade(colours[0], -0.3), 0.18);
    for (int j = 0; j < c.height(); j += 6) furrows.rect(0, j + 2, c.width(), 1);
  }
  // Running to nx inclusive draws a hedge on both outer borders, each centred on its line. With 64
  // px cells on a 512 px tile, one half shows at 0 and the other at 512, and the two meet when the
  // tile repeats.
  for (int i = 0; i <= nx; ++i) c.rect(i * cell - hedgeWidth / 2, 0, hedgeWidth, c.height(), hedge, 0.9);
  for (int j = 0; j <= ny; ++j) c.rect(0, j * cell - hedgeWidth / 2, c.width(), hedgeWidth, hedge, 0.9);
}

struct Tree {
  double x, y, r;
};

// Trees cast their shadow down and right, and catch the light up and left. One fill per crown:
// crowns overlap, and one path of thousands of overlapping circles fills far slower.
void paintTrees(Canvas& c, const std::vector<Tree>& trees, std::uint32_t dark, std::uint32_t highlight,
                double highlightAlpha) {
  // Shadow, crown and highlight are finished for one tree before the next begins, so a later tree
  // also shades and covers the earlier ones it overlaps.
  for (const Tree& t : trees) {
    c.circle(t.x + t.r * 0.4, t.y + t.r * 0.4, t.r, 0x000000, 0.25);
    c.circle(t.x, t.y, t.r, dark);
    c.circle(t.x - t.r * 0.3, t.y - t.r * 0.3, t.r * 0.45, highlight, highlightAlpha);
  }
}

// Scatters round clusters: each tree lies within half of spread from its cluster's centre on
// either axis, with a radius of 0.7 to 1.3 times r. For r = 4 that is 2.8 to 5.2 px. All trees are
// collected first and painted in that order, so later clusters lie on top.
void trees(Canvas& c, NoiseSource& rng, int clusters, int perCluster, double spread, std::uint32_t dark, double r) {
  std::vector<Tree> all;
  for (int k = 0; k < clusters; ++k) {
    const double cx = rng.unit() * c.width(), cy = rng.unit() * c.height();
    for (int i = 0; i < perCluster; ++i)
      all.push_back({cx + (rng.unit() - 0.5) * spread, cy + (rng.unit() - 0.5) * spread, r * (0.7 + rng.unit() * 0.6)});
  }
  paintTrees(c, all, dark, shade(dark, 0.25), 0.8);
}

// Places the houses first and then paints them layer by layer from the same list, so the layers
// agree on every position. The town is centred on (cx, cy), but a house can stick out past radius
// by its own size, because its stored point is a corner.
void town(Canvas& c, NoiseSource& rng, double cx, double cy, double radius, int houses) {
  struct House {
    double x, y, w, h;
    bool tiled;
  };
  std::vector<House> all;
  for (int i = 0; i < houses; ++i) {
    // The square root spreads the houses evenly over the disc; a plain draw would crowd them at
    // the centre. A draw of 0.25 gives half the radius, and the disc inside that holds a quarter
    // of the area.
    const double a = rng.unit() * 6.283, d = std::sqrt(rng.unit()) * radius;
    all.push_back({cx + d * std::cos(a), cy + d * std::sin(a), 6 + rng.unit() * 8, 6 + rng.unit() * 6, rng.unit() < 0.6});
  }
  {
    // All shadows are laid before any roof, so no house darkens its neighbour's roof. The block
    // ends this layer before the roofs start.
    Canvas::Marks shadows(c, 0x000000, 0.3);
    for (const House& h : all) shadows.rect(h.x + 2, h.y + 2, h.w, h.h);
  }
  // Each roof colour gets its own pass, because one set of marks carries a single colour. Where
  // houses overlap, the grey roofs end up over the tiled ones.
  for (bool tiled : {true, false}) {
    Canvas::Marks roofs(c, tiled ? 0xA0483A : 0x6E6E6E);
    for (const House& h : all)
      if (h.tiled == tiled) roofs.rect(h.x, h.y, h.w, h.h);
  }
  Canvas::Marks ridges(c, 0x000000, 0.25);
  for (const House& h : all) ridges.rect(h.x, h.y + h.h / 2 - 0.5, h.w, 1);
}

// A winding road or river, periodic along the tile: across (horizontal) or along (vertical).
void winding(Canvas& c, bool vertical, double at, double amplitude, int waves, double width, std::uint32_t rgb,
             double alpha = 1.0) {
  // This draws on the cairo context directly, so it has to provide for the tile's edges itself.
  // waves is a whole number, which brings the sine back to zero at the far end: the line leaves
  // the tile at the same offset and slope at which it enters.
  cairo_t* cr = c.cr();
  const double length = vertical ? c.height() : c.width();
  const double span = vertical ? c.width() : c.height();
  // The copies one tile to either side bring back what spills over an edge. On a 512 px tile, a
  // line centred at 505 and 20 px wide reaches 515; the copy centred at -7 reaches 3 and supplies
  // the missing 3 px.
  for (int copy = -1; copy <= 1; ++copy) {
    cairo_new_path(cr);
    // The path was just cleared, so the first cairo_line_to has no current point and acts as a
    // move.
    for (int i = 0; i <= 128; ++i) {
      const double t = length * i / 128.0;
      const double off = at + copy * span + amplitude * std::sin(2 * M_PI * waves * t / length);
      if (vertical)
        cairo_line_to(cr, off, t);
      else
        cairo_line_to(cr, t, off);
    }
    c.setColour(rgb, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

void sea(Canvas& c, NoiseSource& rng, std::uint32_t deep) {
  c.fill(deep);
  // Broad light and dark patches break up the flat colour, and the thin crests come last so that
  // they stay crisp.
  for (int i = 0; i < 14; ++i) c.blob(rng.unit() * c.width(), rng.unit() * c.height(), 50 + rng.unit() * 60, shade(deep, 0.22), 0.6);
  for (int i = 0; i < 8; ++i) c.blob(rng.unit() * c.width(), rng.unit() * c.height(), 40 + rng.unit() * 40, shade(deep, -0.2), 0.5);
  Canvas::Marks crests(c, 0xFFFFFF, 0.35);
  for (int i = 0; i < 320; ++i) crests.rect(rng.unit() * c.width(), rng.unit() * c.height(), 6 + rng.unit() * 10, 1.2);
}

void grassTexture(Canvas& c, NoiseSource& rng, std::uint32_t base) {
  c.fill(base);
  for (int i = 0; i < 40; ++i) c.blob(rng.unit() * c.width(), rng.unit() * c.height(), 20 + rng.unit() * 40, shade(base, (rng.unit() - 0.5) * 0.3), 0.5);
  // The speck count follows the area, one per 40 square pixels for each tone, so tiles of
  // different sizes look equally dense: 1265 at 225 px and 409 at 128 px. The 40 blobs above do
  // not scale.
  speckle(c, rng, c.width() * c.height() / 40, shade(base, 0.2), 1.5, 0.35);
  speckle(c, rng, c.width() * c.height() / 40, shade(base, -0.25), 1.5, 0.35);
}

const Palette3 kDutch{0x5E8A3A, 0x6E9A44, 0x4F7A32, 0x7FA04E};
// The green stands first because fields derives the furrow colour from entry 0.
const Palette3 kTulips{0x5E8A3A, 0xC0392B, 0xE8C32A, 0x8E44AD};
const Palette3 kEnglish{0x4F7A34, 0x5C8A3C, 0x6B8F44, 0x46702E};
const Palette3 kFrench{0xB9A35A, 0x8E9A4A, 0xA88E52, 0x6E8A3E};
const Palette3 kGerman{0x6A8A40, 0x8C8A4E, 0x5A7A38, 0x9A8A5A};
const Palette3 kBocage{0x5A8638, 0x6E9040, 0x4E7A30, 0x7C9444};

std::shared_ptr<rt::BitmapData> polder(std::uint32_t seed, const Palette3& colours, bool towns) {
  Canvas c(kTile, kTile, false);
  // One generator feeds every helper in turn. Adding, removing or moving a single draw changes
  // everything placed after it, though the same seed and calls repeat the same picture.
  NoiseSource rng(seed);
  fields(c, rng, 64, colours, 0x3E6A2A, 2);
  // The canals are centred on grid lines of the 64 px fields and drawn after them, so the 6 px of
  // water hides the 2 px hedge there.
  for (int x : {64, 320}) c.rect(x - 3, 0, 6, kTile, 0x3F6E8C);
  winding(c, false, 200, 20, 1, 5, 0x9A8C6E);
  if (towns) town(c, rng, 400, 120, 40, 30);
  town(c, rng, 150, 380, 14, 6);
  trees(c, rng, 6, 6, 20, 0x2E4A22, 4);
  return c.finish();
}

// The vertical seam of the Dutch scenery: a broad river between dikes.
std::shared_ptr<rt::BitmapData> dutchRiver() {
  Canvas c(kEdge, kTile, false);
  NoiseSource rng(303);
  // Cell size, hedge colour and hedge width equal those in polder, so the field rows line up where
  // the two pictures meet. Change them together.
  fields(c, rng, 64, kDutch, 0x3E6A2A, 2);
  c.rect(70, 0, 116, kTile, 0x6E9A44);
  // Both strokes follow the same curve, and the narrower one leaves 10 px of darker water along
  // each bank. The river spans roughly 83 to 173, within the green strip from 70 to 186.
  winding(c, true, 128, 10, 2, 70, 0x3A6A88);
  winding(c, true, 128, 10, 2, 50, 0x447696);
  return c.finish();
}

std::shared_ptr<rt::BitmapData> openSea(std::uint32_t seed, std::uint32_t deep) {
  Canvas c(kTile, kTile, false);
  NoiseSource rng(seed);
  sea(c, rng, deep);
  return c.finish();
}

// A shore column: the left side continues the picture to its left, the right side the one to its right.
std::shared_ptr<rt::BitmapData> shore(std::uint32_t seed, std::uint32_t left, std::uint32_t right, bool seaOnLeft,
                                      bool cliffs) {
  Canvas c(kEdge, kTile, false);
  NoiseSource rng(seed);
  // left and right must equal the base colours of the pictures on either side, or the seam shows
  // as a step in colour.
  c.fill(right);
  c.rect(0, 0, 128, kTile, left);
  if (seaOnLeft) {
    {
    Canvas::Marks crests(c, 0xFFFFFF, 0.2);
    // Crests start below x = 110 and are 8 px long, so they end by 118, short of the mean
    // waterline at 128.
    for (int i = 0; i < 120; ++i) crests.rect(rng.unit() * 110, rng.unit() * kTile, 8, 1.2);
  }
    // Sand and surf share amplitude and wave count, so they bend together. At the mean line the
    // sand begins at 127 and the surf, drawn over it, covers 123 to 133 and hides that edge.
    winding(c, true, 150, 10, 3, 46, 0xD8C79A);
    winding(c, true, 128, 10, 3, 10, 0xFFFFFF, 0.6);
  } else {
    // With the sea on the right, the surf sits to the right of the bank instead. Only this branch
    // reads cliffs, which makes the bank chalk white rather than sand.
    winding(c, true, 128, 12, 3, 14, cliffs ? 0xEDEDE6 : 0xD8C79A);
    winding(c, true, 138, 12, 3, 8, 0xFFFFFF, 0.5);
  }
  speckle(c, rng, 800, 0x000000, 1.5, 0.08);
  return c.finish();
}

std::shared_ptr<rt::BitmapData> coastLand() {
  Canvas c(kTile, kTile, false);
  NoiseSource rng(59);
  // This colour is repeated as the right side of DUNKIRK_2 and has to change with it.
  c.fill(0xCDBB88);
  for (int i = 0; i < 80; ++i) c.blob(rng.unit() * kTile, rng.unit() * kTile, 20 + rng.unit() * 30, 0xB8A670, 0.6);
  trees(c, rng, 20, 3, 20, 0x6E7A3A, 5);
  town(c, rng, 256, 256, 120, 160);
  // The roads come last and so run over any trees and houses in their way.
  winding(c, false, 120, 10, 2, 6, 0x8C7E62);
  winding(c, true, 380, 14, 1, 6, 0x8C7E62);
  return c.finish();
}

std::shared_ptr<rt::BitmapData> countryside(std::uint32_t seed, const Palette3& colours, int cell, double hedge,
                                            int forests, int towns) {
  Canvas c(kTile, kTile, false);
  NoiseSource rng(seed);
  fields(c, rng, cell, colours, 0x34562A, hedge);
  winding(c, false, 300, 30, 1, 6, 0x9A8C6E);
  winding(c, true, 180, 25, 1, 5, 0x9A8C6E);
  // forests counts clusters, each of 14 trees within a 50 px square: 8 of them make 112 trees.
  // Towns follow, so their roofs are not hidden by crowns.
  trees(c, rng, forests, 14, 50, 0x2B4A22, 5);
  for (int i = 0; i < towns; ++i) town(c, rng, rng.unit() * kTile, rng.unit() * kTile, 30, 25);
  return c.finish();
}

std::shared_ptr<rt::BitmapData> forest(std::uint32_t seed, bool snow) {
  Canvas c(kTile, kTile, false);
  NoiseSource rng(seed);
  const std::uint32_t ground = snow ? 0xE6EBEF : 0x5E7A3C;
  c.fill(ground);
  for (int i = 0; i < 40; ++i)
    c.blob(rng.unit() * kTile, rng.unit() * kTile, 40 + rng.unit() * 50, snow ? 0xB8C4D0 : 0x6E8A48, 0.5);
  // The road lies under the trees, so crowns can overhang it, while the village is painted after
  // them and stays visible.
  winding(c, false, 260, 40, 1, 7, snow ? 0xC8CCD0 : 0x8C7E5E);
  std::vector<Tree> woods;
  for (int i = 0; i < 480; ++i) woods.push_back({rng.unit() * kTile, rng.unit() * kTile, 3.5 + rng.unit() * 4.5});
  const std::uint32_t tree = snow ? 0x3E503E : 0x46703A;
  // paintTrees is called directly because trees would derive the highlight from the crown colour,
  // and the winter wood needs white for its snow.
  paintTrees(c, woods, tree, snow ? 0xFFFFFF : shade(tree, 0.25), 0.8);
  town(c, rng, 100, 400, 20, 10);
  return c.finish();
}

// Clouds: soft white (or grey) blobs over transparency, seamless; fog is a thin veil.
std::shared_ptr<rt::BitmapData> clouds(std::uint32_t seed, int banks, std::uint32_t rgb, double alpha, bool veil) {
  Canvas c(kTile, kTile, true);
  NoiseSource rng(seed);
  // The veil covers the whole tile at one even strength, so it adds no seam of its own.
  if (veil) {
    c.setColour(rgb, 0.25);
    cairo_paint(c.cr());
  }
  for (int b = 0; b < banks; ++b) {
    const double cx = rng.unit() * kTile, cy = rng.unit() * kTile;
    // Nine blobs scatter up to 55 px sideways but only 30 px up or down, which makes a bank wider
    // than it is tall.
    for (int i = 0; i < 9; ++i)
      c.blob(cx + (rng.unit() - 0.5) * 110, cy + (rng.unit() - 0.5) * 60, 30 + rng.unit() * 40, rgb, alpha);
  }
  return c.finish();
}

std::shared_ptr<rt::BitmapData> grass(int size, std::uint32_t seed) {
  Canvas c(size, size, false);
  NoiseSource rng(seed);
  grassTexture(c, rng, 0x5E8A3A);
  return c.finish();
}

// Concrete slabs of `size` px with their joints, a seamless tile.
std::shared_ptr<rt::BitmapData> concrete(int size, std::uint32_t seed, std::uint32_t base) {
  Canvas c(size, size, false);
  NoiseSource rng(seed);
  c.fill(base);
  for (int i = 0; i < 30; ++i) c.blob(rng.unit() * size, rng.unit() * size, 20 + rng.unit() * 30, shade(base, -0.12), 0.4);
  // The counts are given per 256 by 256 px and scaled by area: 1800 specks there, 1390 at 225 px.
  // Multiplying before dividing matters, since 1800 / 65536 is 0 in integers. The product fits a
  // 32-bit int up to a size of 1092.
  speckle(c, rng, size * size * 1800 / 65536, 0x000000, 1, 0.12);
  speckle(c, rng, size * size * 1200 / 65536, 0xFFFFFF, 1, 0.1);
  // The joints cross in the middle of the tile, so its edges fall inside a slab and the slabs
  // complete each other when the tile repeats.
  c.rect(0, size / 2 - 1, size, 2, shade(base, -0.35));
  c.rect(size / 2 - 1, 0, 2, size, shade(base, -0.35));
  return c.finish();
}

// A kerb of yellow and grey blocks, 14 px across, repeating every `period` px along it.
std::shared_ptr<rt::BitmapData> kerb(bool vertical, int period) {
  // Half of the period is yellow and the rest stays grey. An odd period gives grey the extra
  // pixel: 45 splits into 22 and 23.
  const int w = vertical ? 14 : period, h = vertical ? period : 14;
  Canvas c(w, h, false);
  c.fill(0xB8B8B0);
  if (vertical)
    c.rect(0, 0, 14, period / 2, 0xE8D040);
  else
    c.rect(0, 0, period / 2, 14, 0xE8D040);
  return c.finish();
}

std::shared_ptr<rt::BitmapData> leaves(int size) {
  Canvas c(size, size, true);
  NoiseSource rng(1066);
  // The count is per colour and scales from 35 on a full 512 px tile. At 225 px the division gives
  // 6, and the added 1 makes 7, or 28 leaves over the four colours; it also keeps a tiny tile from
  // being empty.
  const int count = 35 * size * size / (kTile * kTile) + 1;
  for (std::uint32_t colour : {0x8A5A1E, 0xA8742A, 0x6E7A2A, 0x7A3A1A})
    for (int i = 0; i < count; ++i) c.circle(rng.unit() * size, rng.unit() * size, 2 + rng.unit() * 3, colour, 0.8);
  return c.finish();
}

std::shared_ptr<rt::BitmapData> dirt(std::uint32_t seed, int blobs, double alpha) {
  Canvas c(256, 256, true);
  NoiseSource rng(seed);
  // Stains and specks share one alpha, so that argument sets the strength of the whole overlay.
  for (int i = 0; i < blobs; ++i) c.blob(rng.unit() * 256, rng.unit() * 256, 6 + rng.unit() * 30, 0x3B2A16, alpha);
  speckle(c, rng, 600, 0x2A1E10, 1.5, alpha);
  return c.finish();
}

// The ground as seen from altitude: lifted towards a light haze, so that the darkening tints of
// dawn, dusk and night (up to about -130 a channel) still leave the land readable.
std::shared_ptr<rt::BitmapData> seenFromAbove(std::shared_ptr<rt::BitmapData> ground) {
  // Works in place and returns the same picture. White at 0.22 maps a channel v to about 0.78 v +
  // 56: 0 becomes 56, 58 becomes 101 and 255 stays, so dark tones gain most. On a transparent
  // picture it would also fill the clear areas.
  cairo_t* cr = cairo_create(ground->surface().get());
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_paint(cr);
  cairo_destroy(cr);
  ground->surface().markDirty();
  ground->changed();
  return ground;
}

}  // namespace

// Every scenery goes through seenFromAbove, including the strips and edges; lifting only some
// would break the colour match where they join. Clouds and airfield pictures are left as painted.
void addGroundPictures(Registry& r) {
  r.addPicture("THE_NETHERLANDS", [] { return seenFromAbove(polder(17, kDutch, false)); });
  r.addPicture("THE_NETHERLANDS_2", [] { return seenFromAbove(polder(18, kTulips, true)); });
  r.addPicture("THE_NETHERLANDS_3", [] { return seenFromAbove(dutchRiver()); });
  r.addPicture("DUNKIRK", [] { return seenFromAbove(coastLand()); });
  // The side colours repeat the neighbours: 0x4682A5 is the sea of DUNKIRK_3 and 0xCDBB88 the
  // ground of DUNKIRK.
  r.addPicture("DUNKIRK_2", [] { return seenFromAbove(shore(41, 0x4682A5, 0xCDBB88, true, false)); });
  r.addPicture("DUNKIRK_3", [] { return seenFromAbove(openSea(42, 0x4682A5)); });
  r.addPicture("ENGLISH_CHANNEL", [] { return seenFromAbove(openSea(43, 0x3F7EA4)); });
  r.addPicture("ENGLISH_COAST", [] { return seenFromAbove(countryside(44, kEnglish, 48, 4, 5, 2)); });
  // Here the land is on the left, in the first colour of kEnglish, and the right side is the sea
  // colour of ENGLISH_CHANNEL.
  r.addPicture("ENGLISH_COAST_2", [] { return seenFromAbove(shore(45, 0x4F7A34, 0x3F7EA4, false, true)); });
  r.addPicture("FRANCE", [] { return seenFromAbove(countryside(46, kFrench, 64, 2, 3, 3)); });
  r.addPicture("GERMANY", [] { return seenFromAbove(countryside(47, kGerman, 64, 2, 8, 4)); });
  r.addPicture("NORMANDY", [] { return seenFromAbove(countryside(48, kBocage, 32, 5, 4, 1)); });
  // The left colour is the sea of NORMANDY_3, and the right one is the first colour of kBocage.
  r.addPicture("NORMANDY_2", [] { return seenFromAbove(shore(49, 0x4887AA, 0x5A8638, true, false)); });
  r.addPicture("NORMANDY_3", [] { return seenFromAbove(openSea(50, 0x4887AA)); });
  r.addPicture("THE_ARDENNES", [] { return seenFromAbove(forest(51, false)); });
  r.addPicture("THE_ARDENNES_WINTER", [] { return seenFromAbove(forest(52, true)); });
  r.addPicture("clouds1.png", [] { return clouds(61, 4, 0xFFFFFF, 0.7, false); });
  r.addPicture("clouds2.png", [] { return clouds(62, 9, 0xFFFFFF, 0.75, false); });
  r.addPicture("clouds3.png", [] { return clouds(63, 12, 0x5A5E66, 0.8, false); });
  r.addPicture("clouds4.png", [] { return clouds(64, 6, 0xE8ECEF, 0.6, true); });
  // The hangar's runway strip jumps by 225 px as it scrolls: its tiles repeat within 225 px.
  r.addPicture("grass.png", [] { return grass(kRunwayPeriod, 71); });
  r.addPicture("grass_bg.gif", [] { return grass(128, 72); });
  r.addPicture("concrete.jpg", [] { return concrete(kRunwayPeriod, 73, 0x9C9A92); });
  r.addPicture("concrete2.jpg", [] { return concrete(256, 74, 0x86847C); });
  // A fifth of the runway period is 45 px, so five blocks fit exactly into one 225 px jump.
  r.addPicture("concrete_stripe.png", [] { return kerb(false, kRunwayPeriod / 5); });
  r.addPicture("concrete_stripe2.png", [] { return kerb(true, 64); });
  r.addPicture("leafes.png", [] { return leaves(kRunwayPeriod); });
  r.addPicture("DETAIL_DIRT.png", [] { return dirt(75, 60, 0.35); });
  r.addPicture("dirt2.png", [] { return dirt(76, 20, 0.15); });
}

}  // namespace skyrend::library
