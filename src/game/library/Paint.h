#pragma once
// The drawing kit the catalogue's art is made with: polygons (with convex clipping for
// camouflage and markings), common shapes, gradients, and helpers that make named children.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/BitmapData.h"
#include "rt/display/Graphics.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/geom/Point.h"

namespace skyrend::library {

using Polygon = std::vector<rt::Point>;

// Sutherland-Hodgman: the part of `subject` inside the convex polygon `clip` (either winding).
Polygon clipToConvex(const Polygon& subject, const Polygon& clip);
// An ellipse as a polygon of `sides` points.
Polygon ellipsePolygon(double cx, double cy, double rx, double ry, int sides = 24);
// A polygon mirrored about the vertical line x = axis.
Polygon mirrored(const Polygon& p, double axis);
// A polygon turned by `degrees` about (cx, cy).
Polygon rotated(const Polygon& p, double cx, double cy, double degrees);
// A star with `points` tips.
Polygon starPolygon(double cx, double cy, double outer, double inner, int points, double turnDegrees = -90);

void fillPolygon(rt::Graphics& g, const Polygon& p, std::uint32_t rgb, double alpha = 1.0);
void fillRect(rt::Graphics& g, double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1.0);
void fillCircle(rt::Graphics& g, double cx, double cy, double r, std::uint32_t rgb, double alpha = 1.0);
void fillEllipse(rt::Graphics& g, double cx, double cy, double rx, double ry, std::uint32_t rgb, double alpha = 1.0);
void fillRoundRect(rt::Graphics& g, double x, double y, double w, double h, double corner, std::uint32_t rgb,
                   double alpha = 1.0);
// A vertical gradient from `top` to `bottom` over the rectangle.
void fillVerticalGradient(rt::Graphics& g, double x, double y, double w, double h, std::uint32_t top,
                          std::uint32_t bottom, double corner = 0, double alpha = 1.0);
// A radial gradient from `centre` to `edge` (the edge colour at `edgeAlpha`).
void fillRadialGradient(rt::Graphics& g, double cx, double cy, double r, std::uint32_t centre, std::uint32_t edge,
                        double centreAlpha = 1.0, double edgeAlpha = 0.0);
// The rectangle (0, 0, w, h) filled with a gradient over a box of its size, moved down by
// `boxY` and turned by `rotation` radians (linear gradients run along the turned x axis).
void fillGradientRect(rt::Graphics& g, rt::GradientType type, std::vector<std::uint32_t> colours,
                      std::vector<double> alphas, std::vector<double> ratios, double w, double h,
                      double rotation = 0, double boxY = 0);
void strokeRoundRect(rt::Graphics& g, double x, double y, double w, double h, double corner, double thickness,
                     std::uint32_t rgb, double alpha = 1.0);
void strokePolyline(rt::Graphics& g, const Polygon& p, double thickness, std::uint32_t rgb, double alpha = 1.0);

// A colour lighter (amount > 0) or darker (amount < 0) by a share of the way to white or black.
std::uint32_t shade(std::uint32_t rgb, double amount);

// A movie clip of one frame: every drawing the catalogue makes is one, so callers may stop,
// label and step it like any library drawing.
std::shared_ptr<rt::MovieClip> newClip();
// Gives the clip one frame per face (each face the frame's own child), stopped on frame 1.
void setFrames(rt::MovieClip& clip, std::vector<std::shared_ptr<rt::DisplayObject>> faces);
// A transparent w x h picture of a drawing, drawn from its origin scaled by `scale`, smoothed
// at the best quality.
std::shared_ptr<rt::BitmapData> renderPicture(rt::DisplayObject& drawing, int w, int h, double scale = 1.0);
// A shape child added to `parent`, optionally named.
std::shared_ptr<rt::Shape> addShape(rt::DisplayObjectContainer& parent, const std::string& name = "");
// A clip child added to `parent` at (x, y), named.
std::shared_ptr<rt::MovieClip> addClip(rt::DisplayObjectContainer& parent, const std::string& name, double x = 0,
                                       double y = 0);
// A named, invisible rectangle: the frame or hit area a caller reads the size of.
std::shared_ptr<rt::Shape> addFrameBox(rt::DisplayObjectContainer& parent, const std::string& name, double x,
                                       double y, double w, double h);

}  // namespace skyrend::library
