/*
 * Records drawing calls as a list of commands and turns them into bounds, hit results or pixels on
 * request. These three uses run the same replay with different callbacks, so they work from the
 * same paths. The replay is a state machine that tracks the pen, the open fill and the line style,
 * and hands out a path when a fill or a stroked run ends. A generation counter rises with each
 * recorded command, and the cached bounds and tile rectangle are rebuilt when their stored number
 * differs from it. Measuring uses a scratch cairo context, painting the caller's.
 */
#include "rt/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "rt/display/BitmapData.h"
#include "rt/display/StageQuality.h"

namespace rt {

// What v holds depends on kind: a point for MoveTo and LineTo, x, y, width and height for Rect and
// Ellipse, control points before the end point for curves, the thickness for Line. Fields a kind
// does not use keep their defaults.
struct Graphics::Command {
  enum Kind { SolidFill, GradientFillKind, BitmapFill, EndFill, Line, LineGradient, MoveTo, LineTo, CurveTo, CubicTo,
              Rect, RoundRect, Ellipse };
  Kind kind = EndFill;
  double v[6] = {};
  std::uint32_t color = 0;
  double alpha = 1;
  std::shared_ptr<const GradientFill> gradient;
  std::shared_ptr<BitmapData> bitmap;
  Matrix matrix;
  bool repeat = true, smooth = false;

  static Command of(Kind kind, std::initializer_list<double> values = {}) {
    Command c;
    c.kind = kind;
    // There is no length check: v has room for six values, which CubicTo and RoundRect use up.
    std::copy(values.begin(), values.end(), c.v);
    return c;
  }
};

namespace {

// One element of a path: move, line, cubic curve or close.
struct PathOp {
  char kind;
  // 'M' and 'L' use the first pair, 'C' uses two control points and then the end point, 'Z' uses
  // none.
  double p[6];
};
using Path = std::vector<PathOp>;

struct FillSpec {
  const Graphics::Command* source;  // the begin*Fill command
};

struct LineSpec {
  double thickness;
  std::uint32_t color;
  double alpha;
  // When set, it replaces color and alpha as the source of the stroke.
  std::shared_ptr<const GradientFill> gradient;
};

// Walks the commands and hands each finished fill and each stroked run to the callbacks.
class Replay {
 public:
  // Both callbacks get a path that is cleared soon after they return, so they must not keep a
  // reference to it.
  std::function<void(const Path&, const Graphics::Command&)> onFill;
  std::function<void(const Path&, const LineSpec&)> onStroke;

  void run(const std::vector<Graphics::Command>& commands) {
    for (const auto& c : commands) step(c);
    // Hands out what is still open at the end, so a drawing without endFill keeps its last fill
    // and line.
    flushFill();
  }

 private:
  void step(const Graphics::Command& c) {
    using K = Graphics::Command;
    switch (c.kind) {
      case K::SolidFill:
      case K::GradientFillKind:
      case K::BitmapFill:
        flushFill();
        fill_ = &c;
        break;
      case K::EndFill:
        flushFill();
        break;
      case K::Line:
        flushStroke();
        // A new Line also drops an earlier gradient, so LineGradient must follow the Line it
        // colours; with lines off it has no effect.
        if (std::isnan(c.v[0])) line_.reset();
        else line_ = LineSpec{c.v[0], c.color, c.alpha, nullptr};
        startStroke();
        break;
      case K::LineGradient:
        flushStroke();
        if (line_) line_->gradient = c.gradient;
        startStroke();
        break;
      case K::MoveTo:
        move(c.v[0], c.v[1]);
        break;
      case K::LineTo:
        add({'L', {c.v[0], c.v[1]}});
        pen_ = {c.v[0], c.v[1]};
        break;
      case K::CurveTo: {
        // A quadratic curve as the equivalent cubic.
        double cx = c.v[0], cy = c.v[1], ax = c.v[2], ay = c.v[3];
        // Each control point lies two thirds of the way from an end point to the quadratic one.
        // Pen (0,0), control (30,0) and anchor (30,30) give controls (20,0) and (30,10).
        add({'C', {pen_.x + 2.0 / 3 * (cx - pen_.x), pen_.y + 2.0 / 3 * (cy - pen_.y), ax + 2.0 / 3 * (cx - ax),
                   ay + 2.0 / 3 * (cy - ay), ax, ay}});
        pen_ = {ax, ay};
        break;
      }
      case K::CubicTo:
        add({'C', {c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]}});
        pen_ = {c.v[4], c.v[5]};
        break;
      case K::Rect:
        move(c.v[0], c.v[1]);
        add({'L', {c.v[0] + c.v[2], c.v[1]}});
        add({'L', {c.v[0] + c.v[2], c.v[1] + c.v[3]}});
        add({'L', {c.v[0], c.v[1] + c.v[3]}});
        close();
        break;
      case K::RoundRect:
        roundRect(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        break;
      case K::Ellipse:
        ellipse(c.v[0] + c.v[2] / 2, c.v[1] + c.v[3] / 2, c.v[2] / 2, c.v[3] / 2);
        break;
    }
  }

  // Without a fill or line the element is dropped, but the callers still move the pen, so a later
  // curve or stroke starts at the right place.
  void add(const PathOp& op) {
    if (fill_) fillPath_.push_back(op);
    if (line_) strokePath_.push_back(op);
  }
  void move(double x, double y) {
    add({'M', {x, y}});
    pen_ = start_ = {x, y};
  }
  void close() {
    add({'Z', {}});
    pen_ = start_;
  }
  // Seeds the run with the pen position, so a style changed in mid-path goes on from where the
  // last run stopped.
  void startStroke() {
    strokePath_.clear();
    if (line_) strokePath_.push_back({'M', {pen_.x, pen_.y}});
  }
  // Appends one cubic for a quarter of an ellipse. The path must already be at angle a0, as only
  // the controls and the end are added. For centre (0,0), both radii 10 and angles 0 to a quarter
  // turn, the controls are about (10,5.52) and (5.52,10) and the end is (0,10).
  void quarter(double cx, double cy, double rx, double ry, double a0, double a1) {
    constexpr double k = 0.5522847498307936;
    double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
    double sign = a1 > a0 ? 1 : -1;
    add({'C', {cx + rx * (c0 - sign * k * s0), cy + ry * (s0 + sign * k * c0), cx + rx * (c1 + sign * k * s1),
               cy + ry * (s1 - sign * k * c1), cx + rx * c1, cy + ry * s1}});
  }
  void ellipse(double cx, double cy, double rx, double ry) {
    move(cx + rx, cy);
    constexpr double h = M_PI / 2;
    for (int i = 0; i < 4; ++i) quarter(cx, cy, rx, ry, i * h, (i + 1) * h);
    close();
  }
  void roundRect(double x, double y, double w, double h, double ew, double eh) {
    // The corner sizes are full ellipse diameters, and a radius never exceeds half the side. A
    // corner width of 20 gives radius 10 on a rectangle 100 wide, but 6 on one 12 wide.
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    constexpr double q = M_PI / 2;
    move(x + rx, y);
    add({'L', {x + w - rx, y}});
    quarter(x + w - rx, y + ry, rx, ry, -q, 0);
    add({'L', {x + w, y + h - ry}});
    quarter(x + w - rx, y + h - ry, rx, ry, 0, q);
    add({'L', {x + rx, y + h}});
    quarter(x + rx, y + h - ry, rx, ry, q, 2 * q);
    add({'L', {x, y + ry}});
    quarter(x + rx, y + ry, rx, ry, 2 * q, 3 * q);
    close();
  }
  void flushStroke() {
    // A single element is just the seeded starting point, with nothing to stroke.
    if (line_ && strokePath_.size() > 1 && onStroke) onStroke(strokePath_, *line_);
    strokePath_.clear();
  }
  void flushFill() {
    flushStroke();
    if (fill_ && !fillPath_.empty() && onFill) onFill(fillPath_, *fill_);
    fillPath_.clear();
    fill_ = nullptr;
    // The line style outlives the fill, so a new run begins at the pen.
    startStroke();
  }

  // Points into the command list being replayed, which must therefore stay unchanged during run.
  const Graphics::Command* fill_ = nullptr;
  std::optional<LineSpec> line_;
  Path fillPath_, strokePath_;
  Point pen_, start_;
};

void appendPath(cairo_t* cr, const Path& path) {
  cairo_new_path(cr);
  for (const PathOp& op : path) {
    switch (op.kind) {
      case 'M': cairo_move_to(cr, op.p[0], op.p[1]); break;
      case 'L': cairo_line_to(cr, op.p[0], op.p[1]); break;
      case 'C': cairo_curve_to(cr, op.p[0], op.p[1], op.p[2], op.p[3], op.p[4], op.p[5]); break;
      case 'Z': cairo_close_path(cr); break;
    }
  }
}

// The caller owns the returned pattern and must destroy it. For a radial gradient the inner circle
// has radius zero and sits at the focal point: a ratio of 0.5 puts it at x = 409.6, inside an
// outer circle centred on the origin.
cairo_pattern_t* gradientPattern(const GradientFill& g) {
  constexpr double kHalf = 819.2;
  cairo_pattern_t* p = g.type == GradientType::Linear
                           ? cairo_pattern_create_linear(-kHalf, 0, kHalf, 0)
                           : cairo_pattern_create_radial(std::clamp(g.focalPointRatio, -1.0, 1.0) * kHalf, 0, 0, 0, 0,
                                                         kHalf);
  // Stops need all three values, so the shortest list decides: three colours with two alphas give
  // two stops.
  std::size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t c = g.colors[i];
    cairo_pattern_add_color_stop_rgba(p, std::clamp(g.ratios[i], 0.0, 255.0) / 255.0, ((c >> 16) & 0xFF) / 255.0,
                                      ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, std::clamp(g.alphas[i], 0.0, 1.0));
  }
  cairo_pattern_set_extend(p, g.spread == SpreadMethod::Pad       ? CAIRO_EXTEND_PAD
                              : g.spread == SpreadMethod::Reflect ? CAIRO_EXTEND_REFLECT
                                                                  : CAIRO_EXTEND_REPEAT);
  // Cairo's pattern matrix leads from user space to pattern space, the reverse of the gradient's
  // own matrix, hence the inverse.
  Matrix inv = g.matrix.inverted();
  cairo_matrix_t cm{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
  cairo_pattern_set_matrix(p, &cm);
  return p;
}

void setSolid(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                        std::clamp(alpha, 0.0, 1.0));
}

void setFillSource(cairo_t* cr, const Graphics::Command& fill, StageQuality quality) {
  using K = Graphics::Command;
  if (fill.kind == K::SolidFill) return setSolid(cr, fill.color, fill.alpha);
  if (fill.kind == K::GradientFillKind) {
    cairo_pattern_t* p = gradientPattern(*fill.gradient);
    cairo_set_source(cr, p);
    // The context holds its own reference after cairo_set_source, so the local one can go.
    cairo_pattern_destroy(p);
    return;
  }
  // A missing or disposed bitmap paints as fully transparent, while its shape still counts for
  // bounds and hits, which ignore the fill's source.
  if (!fill.bitmap || fill.bitmap->disposed()) return setSolid(cr, 0, 0);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(fill.bitmap->surface().get());
  cairo_pattern_set_extend(p, fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
  bool smooth = fill.smooth && quality != StageQuality::Low;
  cairo_pattern_set_filter(p, smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  Matrix inv = fill.matrix.inverted();
  cairo_matrix_t cm{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
  cairo_pattern_set_matrix(p, &cm);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void setLine(cairo_t* cr, const LineSpec& line) {
  if (line.gradient) {
    cairo_pattern_t* p = gradientPattern(*line.gradient);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
  } else {
    setSolid(cr, line.color, line.alpha);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, line.thickness);
}

// One tiny context per thread serves all measuring, because extents and hit queries never draw and
// do not depend on the surface size. The identity matrix keeps results in local space. Callers
// share it, so each must set the line width, caps and fill rule its query depends on.
cairo_t* scratchContext() {
  thread_local cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  thread_local cairo_t* cr = cairo_create(surface);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  return cr;
}

}  // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::push(Command c) {
  // Notes the bitmap's present generation, so that only changes made after this call count in
  // generation().
  if (c.kind == Command::BitmapFill && c.bitmap) fillBitmaps_.push_back({c.bitmap.get(), c.bitmap->generation()});
  commands_.push_back(std::move(c));
  ++generation_;
}

unsigned Graphics::generation() const {
  bool changed = false;
  // Visits every bitmap even after finding a change, so each seen value is brought up to date. Two
  // changed bitmaps raise the counter once, and the next call reports nothing new. Changes in
  // place are noticed only here, not when they happen.
  for (auto& fill : fillBitmaps_) {
    if (fill.bitmap->generation() == fill.seen) continue;
    fill.seen = fill.bitmap->generation();
    changed = true;
  }
  if (changed) ++generation_;
  return generation_;
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
  Command c = Command::of(Command::SolidFill);
  // Drops any bits above the colour: 0xFF336699 is stored as 0x336699.
  c.color = rgb & 0xFFFFFF;
  c.alpha = alpha;
  push(std::move(c));
}

void Graphics::beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& matrix, SpreadMethod spread,
                                 double focalPointRatio) {
  beginGradientFill(GradientFill{type, std::move(colors), std::move(alphas), std::move(ratios), matrix, spread,
                                 focalPointRatio});
}

void Graphics::beginGradientFill(GradientFill fill) {
  Command c = Command::of(Command::GradientFillKind);
  // Immutable and shared, so the replay can hand the gradient to a LineSpec without copying its
  // lists.
  c.gradient = std::make_shared<const GradientFill>(std::move(fill));
  push(std::move(c));
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth) {
  Command c = Command::of(Command::BitmapFill);
  // Holds the bitmap itself rather than a snapshot, so the fill shows its pixels as they are at
  // paint time.
  c.bitmap = std::move(bitmap);
  c.matrix = matrix;
  c.repeat = repeat;
  c.smooth = smooth;
  push(std::move(c));
}

void Graphics::endFill() { push(Command::of(Command::EndFill)); }

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
  Command c = Command::of(Command::Line);
  c.v[0] = thickness;
  c.color = rgb & 0xFFFFFF;
  c.alpha = alpha;
  push(std::move(c));
}

void Graphics::lineGradientStyle(GradientFill fill) {
  Command c = Command::of(Command::LineGradient);
  c.gradient = std::make_shared<const GradientFill>(std::move(fill));
  push(std::move(c));
}

void Graphics::moveTo(double x, double y) { push(Command::of(Command::MoveTo, {x, y})); }
void Graphics::lineTo(double x, double y) { push(Command::of(Command::LineTo, {x, y})); }
void Graphics::curveTo(double cx, double cy, double ax, double ay) { push(Command::of(Command::CurveTo, {cx, cy, ax, ay})); }
void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
  push(Command::of(Command::CubicTo, {c1x, c1y, c2x, c2y, ax, ay}));
}
void Graphics::drawRect(double x, double y, double w, double h) { push(Command::of(Command::Rect, {x, y, w, h})); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  push(Command::of(Command::RoundRect, {x, y, w, h, ew, std::isnan(eh) ? ew : eh}));
}
// Stored as the enclosing box: centre (50,50) and radius 10 become 40, 40, 20, 20, from which the
// replay works out the centre and radii again.
void Graphics::drawCircle(double x, double y, double r) { push(Command::of(Command::Ellipse, {x - r, y - r, 2 * r, 2 * r})); }
void Graphics::drawEllipse(double x, double y, double w, double h) { push(Command::of(Command::Ellipse, {x, y, w, h})); }

void Graphics::clear() {
  commands_.clear();
  // These are raw pointers that the fill commands kept alive, so both lists must be emptied
  // together.
  fillBitmaps_.clear();
  ++generation_;
}

Rectangle Graphics::bounds(bool withStrokes) const {
  // The stored number starts at 0 and the counter at 1, so the first call always computes. One
  // replay fills both variants.
  if (boundsGeneration_ != generation_) {
    cairo_t* cr = scratchContext();
    Rectangle fills, strokes;
    auto extents = [&](bool stroked) {
      double l, t, r, b;
      if (stroked) cairo_stroke_extents(cr, &l, &t, &r, &b);
      else cairo_path_extents(cr, &l, &t, &r, &b);
      return Rectangle::fromEdges(l, t, r, b);
    };
    Replay replay;
    replay.onFill = [&](const Path& path, const Command&) {
      appendPath(cr, path);
      Rectangle r = extents(false);
      fills = fills.unite(r);
    };
    replay.onStroke = [&](const Path& path, const LineSpec& line) {
      appendPath(cr, path);
      Rectangle centre = extents(false);
      // The centre line of a stroke counts even without strokes, so a drawing made of lines alone
      // still has bounds. A 100 by 50 rectangle at the origin with a line of 10 gives 0..100 by
      // 0..50 here, and -5..105 by -5..55 with strokes.
      fills = fills.unite(centre);
      cairo_set_line_width(cr, std::max(line.thickness, 0.0));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // A hairline has no width in local space, so it adds just its centre line.
      strokes = strokes.unite(line.thickness > 0 ? extents(true) : centre);
    };
    replay.run(commands_);
    cairo_new_path(cr);
    bounds_[0] = fills;
    bounds_[1] = fills.unite(strokes);
    boundsGeneration_ = generation_;
  }
  return bounds_[withStrokes ? 1 : 0];
}

// The result belongs to repeated_ and stays valid until a call after a change rebuilds it, so
// callers should not store the pointer.
const RepeatedBitmapRect* Graphics::repeatedBitmapRect() const {
  if (repeatedGeneration_ != generation_) {
    // Set before the test, so that a negative answer is cached as well.
    repeatedGeneration_ = generation_;
    repeated_.reset();
    // Accepts exactly a repeating bitmap fill, a rectangle and an optional endFill. Any further
    // command, even a line style or a move, rules the shortcut out.
    bool shape = (commands_.size() == 2 || (commands_.size() == 3 && commands_[2].kind == Command::EndFill)) &&
                 commands_[0].kind == Command::BitmapFill && commands_[0].repeat && commands_[0].bitmap &&
                 commands_[1].kind == Command::Rect;
    if (shape) {
      const Command& fill = commands_[0];
      const double* r = commands_[1].v;
      // Negative sizes are turned round: x = 100 with width -40 covers 60..100.
      Rectangle area = Rectangle::fromEdges(std::min(r[0], r[0] + r[2]), std::min(r[1], r[1] + r[3]),
                                            std::max(r[0], r[0] + r[2]), std::max(r[1], r[1] + r[3]));
      repeated_ = std::make_shared<RepeatedBitmapRect>(RepeatedBitmapRect{fill.bitmap, fill.matrix, fill.smooth, area});
    }
  }
  return repeated_.get();
}

bool Graphics::hitTest(double x, double y) const {
  // The box is cached, so most misses can be answered without a replay. This has to come before
  // the queries below, since bounds() uses the same scratch context.
  Rectangle b = bounds(true);
  if (x < b.left() || x > b.right() || y < b.top() || y > b.bottom()) return false;
  cairo_t* cr = scratchContext();
  bool hit = false;
  Replay replay;
  replay.onFill = [&](const Path& path, const Command&) {
    // The replay cannot be stopped early, so after a hit the remaining paths are skipped.
    if (hit) return;
    appendPath(cr, path);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    hit = cairo_in_fill(cr, x, y);
  };
  replay.onStroke = [&](const Path& path, const LineSpec& line) {
    if (hit) return;
    appendPath(cr, path);
    // Thinner lines are tested with width 1, as a stroke of zero width contains no point.
    cairo_set_line_width(cr, std::max(line.thickness, 1.0));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    hit = cairo_in_stroke(cr, x, y);
  };
  replay.run(commands_);
  cairo_new_path(cr);
  return hit;
}

// Antialiasing, source and line settings are restored at the end, but a path already in the
// context is lost, because appendPath starts a new one and cairo_save does not cover paths.
void Graphics::paint(cairo_t* cr, StageQuality quality) const {
  cairo_antialias_t aa = quality == StageQuality::Low      ? CAIRO_ANTIALIAS_NONE
                         : quality == StageQuality::Medium ? CAIRO_ANTIALIAS_FAST
                         : quality == StageQuality::High   ? CAIRO_ANTIALIAS_GOOD
                                                           : CAIRO_ANTIALIAS_BEST;
  cairo_save(cr);
  cairo_set_antialias(cr, aa);
  Replay replay;
  replay.onFill = [&](const Path& path, const Command& fill) {
    appendPath(cr, path);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setFillSource(cr, fill, quality);
    cairo_fill(cr);
  };
  replay.onStroke = [&](const Path& path, const LineSpec& line) {
    appendPath(cr, path);
    setLine(cr, line);
    // Cairo fixes path points and the source's position when they are set, so switching to the
    // identity matrix now affects just the pen. The line stays one device pixel wide at any scale;
    // switching before appendPath would misplace it.
    if (line.thickness <= 0) {
      cairo_save(cr);
      cairo_identity_matrix(cr);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_restore(cr);
    } else {
      cairo_stroke(cr);
    }
  };
  replay.run(commands_);
  cairo_restore(cr);
}

}  // namespace rt
