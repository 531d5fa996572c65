#pragma once
// The headless runtime in-process, for tests: a stage of a given size on the virtual clock
// with a seeded random source; step frames, feed input, find objects by name or by the text
// they show, press them, read their fields and compare the rendered stage with a PNG.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/app/Application.h"
#include "rt/app/ImageCompare.h"
#include "rt/geom/Point.h"
#include "rt/value/Value.h"

namespace rt {

class DisplayObject;
class Stage;

struct HarnessOptions {
  int width = 1024;
  int height = 600;
  std::uint64_t seed = 1;
};

class Harness {
 public:
  explicit Harness(const HarnessOptions& options = {});
  ~Harness();

  Application& app() { return *app_; }
  Stage& stage();
  std::int64_t frame() const;

  void step(int frames = 1);
  // Input for the next frame; positions in window pixels.
  void feed(const InputEvent& event);
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void touch(InputEvent::Kind kind, int id, double x, double y);
  void key(InputEvent::Kind kind, std::uint32_t keyCode, std::string text = "");

  // The first object in display order (depth first, back to front) with the name or showing
  // the text (a text field's text); nullptr when there is none.
  std::shared_ptr<DisplayObject> findByName(const std::string& name) const;
  std::shared_ptr<DisplayObject> findByText(const std::string& text) const;
  // Window position of the centre of an object's bounds.
  Point centreOf(const DisplayObject& object) const;
  // Pointer down and up at the object's centre, then one frame.
  void press(const DisplayObject& object);
  // A named field of an object (x, alpha, text, a props entry, ...).
  Value field(const DisplayObject& object, const std::string& name) const;

  // Renders the stage now.
  const SurfaceRef& screenshot();
  // Renders and compares with a PNG; on a mismatch the frame is written beside it as
  // NAME.actual.png for a look.
  ImageDifference compareWithPng(const std::string& path, int tolerance);

 private:
  std::unique_ptr<Application> app_;
};

}  // namespace rt
