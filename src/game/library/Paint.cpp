/*
 * Supplies the drawing helpers the pictures are built from: polygon geometry, fills and strokes on
 * an rt::Graphics, and the making of clips, shapes and bitmaps. The geometry functions return new
 * polygons and leave their input alone, so they can be chained before fillPolygon draws the
 * result. The fill helpers close their own fill and the stroke helpers reset the line style, so no
 * style carries over into the next call. Coordinates have y pointing down, which makes positive
 * angles turn clockwise on screen.
 */
#include "game/library/Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rt/geom/Matrix.h"

namespace skyrend::library {
namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;

// Positive when p lies to the right of the line from a to b as seen on screen, negative to the
// left and zero on the line.
double cross(const rt::Point& a, const rt::Point& b, const rt::Point& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Shoelace sum: positive for corners listed clockwise on screen, negative for the other way round,
// and 0 for an empty polygon.
double signedArea(const Polygon& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const rt::Point& u = p[i];
    const rt::Point& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

// Finds where segment pq crosses the line through a and b. The caller must make sure p and q lie
// on different sides, otherwise d1 - d2 can be zero. With d1 = 3 and d2 = -1, t is 0.75, three
// quarters of the way to q.
rt::Point intersect(const rt::Point& a, const rt::Point& b, const rt::Point& p, const rt::Point& q) {
  const double d1 = cross(a, b, p), d2 = cross(a, b, q);
  const double t = d1 / (d1 - d2);
  return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

// Reads p[0] unchecked, so the polygon must not be empty; fillPolygon's size test covers that.
void tracePolygon(rt::Graphics& g, const Polygon& p) {
  g.moveTo(p[0].x, p[0].y);
  for (std::size_t i = 1; i < p.size(); ++i) g.lineTo(p[i].x, p[i].y);
  g.lineTo(p[0].x, p[0].y);
}

}  // namespace

// Cuts the subject by one clip edge after another, each pass working on what the last one left
// (Sutherland-Hodgman). The clip must be convex, since everything beyond the line through any of
// its edges is dropped.
Polygon clipToConvex(const Polygon& subject, const Polygon& clip) {
  if (subject.empty() || clip.size() < 3) return {};
  // Flips the side test for a clip listed the other way round, so either winding works.
  const double orientation = signedArea(clip) >= 0 ? 1.0 : -1.0;
  Polygon out = subject;
  for (std::size_t i = 0; i < clip.size() && !out.empty(); ++i) {
    const rt::Point& a = clip[i];
    const rt::Point& b = clip[(i + 1) % clip.size()];
    Polygon in = std::move(out);
    out.clear();
    for (std::size_t j = 0; j < in.size(); ++j) {
      const rt::Point& p = in[j];
      const rt::Point& q = in[(j + 1) % in.size()];
      const bool pIn = orientation * cross(a, b, p) >= 0;
      const bool qIn = orientation * cross(a, b, q) >= 0;
      // Points on the edge count as inside. For the edge (2, 0) to (2, 4) of a clip lying to its
      // left, p = (0, 0) is kept; q = (4, 0) is outside, so the crossing (2, 0) is added after p.
      if (pIn) out.push_back(p);
      if (pIn != qIn) out.push_back(intersect(a, b, p, q));
    }
  }
  return out;
}

Polygon ellipsePolygon(double cx, double cy, double rx, double ry, int sides) {
  Polygon p;
  p.reserve(sides);
  for (int i = 0; i < sides; ++i) {
    const double a = 2 * std::numbers::pi * i / sides;
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

// Walks the corners backwards because mirroring reverses the winding; this way the result keeps
// that of p. About axis 400, x = 40 becomes 760.
Polygon mirrored(const Polygon& p, double axis) {
  Polygon m;
  m.reserve(p.size());
  for (auto it = p.rbegin(); it != p.rend(); ++it) m.push_back({2 * axis - it->x, it->y});
  return m;
}

Polygon rotated(const Polygon& p, double cx, double cy, double degrees) {
  const double c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  Polygon r;
  r.reserve(p.size());
  for (const rt::Point& q : p) {
    const double dx = q.x - cx, dy = q.y - cy;
    r.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c});
  }
  return r;
}

// Alternates outer and inner corners in steps of 180 / points degrees: five points give ten
// corners 36 degrees apart. The first tip points right at a turn of 0 and up at -90.
Polygon starPolygon(double cx, double cy, double outer, double inner, int points, double turnDegrees) {
  Polygon p;
  for (int i = 0; i < points * 2; ++i) {
    const double a = (turnDegrees + 180.0 * i / points) * kDegrees;
    const double r = (i % 2) ? inner : outer;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

void fillPolygon(rt::Graphics& g, const Polygon& p, std::uint32_t rgb, double alpha) {
  // Makes an empty result from clipToConvex draw nothing.
  if (p.size() < 3) return;
  g.beginFill(rgb, alpha);
  tracePolygon(g, p);
  g.endFill();
}

void fillRect(rt::Graphics& g, double x, double y, double w, double h, std::uint32_t rgb, double alpha) {
  g.beginFill(rgb, alpha);
  g.drawRect(x, y, w, h);
  g.endFill();
}

void fillCircle(rt::Graphics& g, double cx, double cy, double r, std::uint32_t rgb, double alpha) {
  g.beginFill(rgb, alpha);
  g.drawCircle(cx, cy, r);
  g.endFill();
}

void fillEllipse(rt::Graphics& g, double cx, double cy, double rx, double ry, std::uint32_t rgb, double alpha) {
  g.beginFill(rgb, alpha);
  g.drawEllipse(cx - rx, cy - ry, 2 * rx, 2 * ry);
  g.endFill();
}

void fillRoundRect(rt::Graphics& g, double x, double y, double w, double h, double corner, std::uint32_t rgb,
                   double alpha) {
  g.beginFill(rgb, alpha);
  g.drawRoundRect(x, y, w, h, corner);
  g.endFill();
}

void fillVerticalGradient(rt::Graphics& g, double x, double y, double w, double h, std::uint32_t top,
                          std::uint32_t bottom, double corner, double alpha) {
  rt::Matrix m;
  // The quarter turn makes the gradient run downwards, and the offset lines it up with the
  // rectangle, so the end colours fall on its top and bottom edges.
  m.createGradientBox(w, h, std::numbers::pi / 2, x, y);
  g.beginGradientFill(rt::GradientType::Linear, {top, bottom}, {alpha, alpha}, {0, 255}, m);
  if (corner > 0)
    g.drawRoundRect(x, y, w, h, corner);
  else
    g.drawRect(x, y, w, h);
  g.endFill();
}

void fillRadialGradient(rt::Graphics& g, double cx, double cy, double r, std::uint32_t centre, std::uint32_t edge,
                        double centreAlpha, double edgeAlpha) {
  rt::Matrix m;
  // The box encloses the circle exactly, so the edge colour is reached at radius r.
  m.createGradientBox(2 * r, 2 * r, 0, cx - r, cy - r);
  g.beginGradientFill(rt::GradientType::Radial, {centre, edge}, {centreAlpha, edgeAlpha}, {0, 255}, m);
  g.drawCircle(cx, cy, r);
  g.endFill();
}

// The rectangle stays at the origin; boxY moves only the gradient inside it. Colours, alphas and
// ratios go together by index and need equal lengths.
void fillGradientRect(rt::Graphics& g, rt::GradientType type, std::vector<std::uint32_t> colours,
                      std::vector<double> alphas, std::vector<double> ratios, double w, double h, double rotation,
                      double boxY) {
  rt::Matrix m;
  m.createGradientBox(w, h, rotation, 0, boxY);
  g.beginGradientFill(type, std::move(colours), std::move(alphas), std::move(ratios), m);
  g.drawRect(0, 0, w, h);
  g.endFill();
}

void strokeRoundRect(rt::Graphics& g, double x, double y, double w, double h, double corner, double thickness,
                     std::uint32_t rgb, double alpha) {
  g.lineStyle(thickness, rgb, alpha);
  g.drawRoundRect(x, y, w, h, corner);
  g.lineStyle();
}

// Leaves the line open; repeat the first point at the end to close it.
void strokePolyline(rt::Graphics& g, const Polygon& p, double thickness, std::uint32_t rgb, double alpha) {
  if (p.size() < 2) return;
  g.lineStyle(thickness, rgb, alpha);
  g.moveTo(p[0].x, p[0].y);
  for (std::size_t i = 1; i < p.size(); ++i) g.lineTo(p[i].x, p[i].y);
  g.lineStyle();
}

// Positive amounts move each channel towards white, negative ones towards black. A channel of 128
// becomes 192 at 0.5 and 96 at -0.25. The clamp keeps amounts beyond -1 and 1 from spilling into
// the neighbouring channel.
std::uint32_t shade(std::uint32_t rgb, double amount) {
  auto channel = [&](int shift) {
    const double c = (rgb >> shift) & 0xFF;
    const double v = amount >= 0 ? c + (255 - c) * amount : c * (1 + amount);
    return std::uint32_t(std::clamp(v, 0.0, 255.0) + 0.5) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

std::shared_ptr<rt::MovieClip> newClip() {
  auto clip = std::make_shared<rt::MovieClip>();
  clip->stop();
  return clip;
}

// w and h are pixels of the result and do not grow with scale: a drawing 100 units wide at scale 2
// needs w = 200.
std::shared_ptr<rt::BitmapData> renderPicture(rt::DisplayObject& drawing, int w, int h, double scale) {
  auto picture = std::make_shared<rt::BitmapData>(w, h, true, 0x00000000);
  rt::Matrix m;
  m.scale(scale, scale);
  picture->draw(drawing, m, nullptr, rt::BlendMode::Normal, nullptr, true, rt::StageQuality::Best);
  return picture;
}

// Frames count from 1, so faces[i] shows on frame i + 1. The first face fills the frame that
// already exists and the others are appended.
void setFrames(rt::MovieClip& clip, std::vector<std::shared_ptr<rt::DisplayObject>> faces) {
  clip.setTotalFrames(1);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (i == 0)
      clip.setFrameChildren(1, {faces[0]});
    else
      clip.addFrame({faces[i]});
  }
  clip.gotoAndStop(1);
}

std::shared_ptr<rt::Shape> addShape(rt::DisplayObjectContainer& parent, const std::string& name) {
  auto shape = std::make_shared<rt::Shape>();
  if (!name.empty()) shape->setName(name);
  parent.addChild(shape);
  return shape;
}

std::shared_ptr<rt::MovieClip> addClip(rt::DisplayObjectContainer& parent, const std::string& name, double x,
                                       double y) {
  auto clip = newClip();
  clip->setName(name);
  clip->setX(x);
  clip->setY(y);
  parent.addChild(clip);
  return clip;
}

std::shared_ptr<rt::Shape> addFrameBox(rt::DisplayObjectContainer& parent, const std::string& name, double x,
                                       double y, double w, double h) {
  auto box = addShape(parent, name);
  // Zero alpha gives the shape an extent without showing anything.
  fillRect(box->graphics(), x, y, w, h, 0x000000, 0.0);
  return box;
}

}  // namespace skyrend::library
