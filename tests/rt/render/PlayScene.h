#pragma once
// A play-like scene for the band and speed checks: a turned, scrolled tiled ground covering the
// screen, smoke puffs, bullets, aircraft, a cloud layer, HUD pictures and text, all moving with
// the frame number. It keeps its own description of every picture, so a hand-written cairo loop
// can paint the same quads without the display tree.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/geom/Matrix.h"
#include "rt/geom/Rectangle.h"
#include "rt/render/Surface.h"

namespace rt {
class Stage;
class BitmapData;
class DisplayObject;
class Sprite;
}  // namespace rt

namespace rt::testsupport {

struct PlaySceneSize {
  int aircraft = 60, bullets = 400, smoke = 250, clouds = 6, hud = 30, texts = 4;
};

class PlayScene {
 public:
  // One quad as the hand-written loop paints it.
  struct Quad {
    SurfaceRef source;
    Matrix toScreen;  // source pixels to screen pixels
    double alpha = 1;
    bool smooth = true;
    bool repeat = false;  // the ground: the source repeats inside `area` (in `areaToScreen` space)
    Rectangle area;
    Matrix areaToScreen;
  };

  // Fills an empty stage of the given size (unscaled, top-left).
  PlayScene(Stage& stage, int width, int height, PlaySceneSize size = {});
  // Moves everything to where it is at this frame.
  void advance(int frame);
  // The quads of the current frame, back to front (text as rasters made once, without pango).
  const std::vector<Quad>& quads() const { return quads_; }

 private:
  struct Item {
    std::shared_ptr<DisplayObject> object;
    SurfaceRef source;
    double baseX, baseY, speedX, speedY, spin, scale, alpha;
    double anchorX, anchorY;  // the picture's centre, drawn at the item's position
    int layer;                // 0 world, 1 clouds, 2 hud
  };

  int width_, height_;
  std::shared_ptr<Sprite> world_, clouds_, hud_;
  std::shared_ptr<DisplayObject> ground_;
  std::shared_ptr<BitmapData> tile_;
  Rectangle groundArea_;
  std::vector<Item> items_;
  std::vector<Quad> quads_;
};

}  // namespace rt::testsupport
