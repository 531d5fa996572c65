/*
 * Cuts the picture of a downed aircraft into a wreck of three strips, then moves, smokes and
 * finally bursts it. BREAK_UP_PLANE builds the wreck and files it in g.PLANE_PARTS;
 * BREAK_UP_PLANE2 and PARACHUTE_OPEN each advance one list entry by a frame, given its index. The
 * crew count is the wreck's clock: when it runs out, the wreck leaves both list and display.
 * Parachutes live on by themselves in g.PARACHUTES.
 */
#include "game/flight/Wrecks.h"

#include <algorithm>
#include <cmath>

#include "game/GameRoot.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/Effects.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/SoundMix.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"

namespace skyrend {

namespace {

constexpr int kFramesPerCrewman = 25;
constexpr double kUnplaced = -9999;

std::shared_ptr<rt::Bitmap> strip(const rt::BitmapData& whole, int from, int width, int height, bool smooth) {
  auto pixels = std::make_shared<rt::BitmapData>(std::max(width, 1), std::max(height, 1), true, 0);
  pixels->copyPixels(whole, rt::Rectangle{double(from), 0, double(width), double(height)}, {0, 0});
  auto bitmap = std::make_shared<rt::Bitmap>(pixels);
  bitmap->setSmoothing(smooth);
  return bitmap;
}

// The first row 0, 10, 20 ... whose pixel in the column is not black, or -1.
int firstLitRow(const rt::BitmapData& pixels, int column) {
  // A very narrow strip can ask for a column outside the picture: with midW 1 the right edge's
  // column is -1. The edge then counts as unplaced and gives no smoke.
  if (column < 0 || column >= pixels.width()) return -1;
  for (int row = 0; row < pixels.height(); row += 10)
    if (pixels.getPixel(column, row) != 0) return row;
  return -1;
}

std::shared_ptr<rt::Sprite> marker(double x, double y) {
  auto m = std::make_shared<rt::Sprite>();
  m->setX(x);
  m->setY(y);
  return m;
}

void dropFrom(const rt::List& list, int index, const rt::Value& entry) {
  // Erases the slot only if it still holds this entry, so an index that has gone stale cannot take
  // out a neighbour.
  if (list && index >= 0 && std::size_t(index) < list->size() && (*list)[std::size_t(index)] == entry)
    list->erase(list->begin() + index);
}

void bailOut(GameRoot& g, Wreck& wreck) {
  // The count drops and the timer restarts before the detail check, so a wreck ends at the same
  // pace at every detail setting; the parachute is decoration.
  wreck.PARAS -= 1;
  wreck.COUNT = 0;
  if (g.DETAIL != "HIGH" || !g.STAGE) return;
  auto chute = std::make_shared<Parachute>();
  if (g.PARACHUTE_BMP) {
    auto picture = std::make_shared<rt::Bitmap>(g.PARACHUTE_BMP);
    picture->setSmoothing(true);
    picture->setX(-g.PARACHUTE_BMP->width() / 2.0);
    picture->setY(-g.PARACHUTE_BMP->height() / 2.0);
    chute->addChild(picture);
  }
  // Given in the wreck's own coordinates and then converted to the stage's, so the wreck's
  // position and spin count. With HEIGHT 100 it lies at y -40, just inside the fuselage's top at
  // -50.
  rt::Point local{wreck.fuselage->x() + wreck.WIDTH / 2, -0.4 * wreck.HEIGHT};
  rt::Point at = g.STAGE->globalToLocal(wreck.localToGlobal(local));
  chute->setX(at.x);
  chute->setY(at.y);
  chute->WIDTH = chute->width();
  chute->setVisible(false);
  if (g.PARACHUTES) g.PARACHUTES->push_back(rt::Value(chute));
  g.STAGE->addChildAt(chute, std::min(1, g.STAGE->numChildren()));
}

void burst(GameRoot& g, const std::shared_ptr<Wreck>& wreck, int index, const rt::Value& entry) {
  rt::Point from = g.PLAYER ? positionOf(*g.PLAYER) : rt::Point{g.PLAYER_LAST_X, g.PLAYER_LAST_Y};
  wreck->setProperty("DISTANCE", GET_DISTANCE(positionOf(*wreck), from));
  SET_SOUND(g, *wreck, "explosion1.wav");
  EXPLOSION(g, *wreck, true);
  dropFrom(g.PLANE_PARTS, index, entry);
  OBJECTMAN_REMOVE(wreck);
}

}  // namespace

void BREAK_UP_PLANE(GameRoot& g, FlyingObject& aircraft) {
  const std::string lnk = aircraft.LNK.value_or("");
  if (aircraft.DELETE || aircraft.TYPE == "OBJECT" || lnk.starts_with("BOSS") || lnk == "V1" || lnk == "BALLOON") return;
  if (!g.STAGE || !aircraft.PLANE_BMP || aircraft.W <= 0 || aircraft.H <= 0) return;
  const int w = aircraft.W, h = aircraft.H;
  rt::BitmapData whole(w, h, true, 0);
  whole.draw(*aircraft.PLANE_BMP);
  const int leftW = int(0.33 * w), midW = int(0.33 * w), rightW = int(0.34 * w);

  auto wreck = std::make_shared<Wreck>();
  wreck->leftWing = strip(whole, 0, leftW, h, false);
  wreck->fuselage = strip(whole, int(0.33 * w), midW, h, true);
  wreck->rightWing = strip(whole, int(0.66 * w), rightW, h, false);
  wreck->fuselagePixels = std::static_pointer_cast<rt::Bitmap>(wreck->fuselage)->bitmapData();
  wreck->leftWing->setX(-w / 2.0);
  wreck->leftWing->setY(-h / 2.0);
  wreck->fuselage->setX(wreck->leftWing->x() + leftW);
  wreck->fuselage->setY(-h / 2.0);
  wreck->rightWing->setX(wreck->fuselage->x() + midW);
  wreck->rightWing->setY(-h / 2.0);

  int leftRow = firstLitRow(*wreck->fuselagePixels, 1);
  int rightRow = firstLitRow(*wreck->fuselagePixels, midW - 2);
  wreck->leftEdgePlaced = leftRow >= 0;
  wreck->rightEdgePlaced = rightRow >= 0;
  wreck->leftEdge = leftRow >= 0 ? marker(wreck->fuselage->x() + 1, wreck->fuselage->y() + leftRow) : marker(kUnplaced, kUnplaced);
  wreck->rightEdge = rightRow >= 0 ? marker(wreck->fuselage->x() + midW - 2, wreck->fuselage->y() + rightRow)
                                   : marker(kUnplaced, kUnplaced);
  for (auto& child : {wreck->leftEdge, wreck->rightEdge, wreck->leftWing, wreck->fuselage, wreck->rightWing}) wreck->addChild(child);

  wreck->ORGX = wreck->fuselage->x();
  wreck->ORGY = wreck->fuselage->y();
  wreck->ROTA = 10 - randRange(g.random(), 0, 20);
  wreck->WIDTH = midW;
  wreck->HEIGHT = h;
  wreck->MAXSPEED = aircraft.MAXSPEED;
  wreck->PARAS = aircraft.BAILOUTS;
  wreck->setX(aircraft.x());
  wreck->setY(aircraft.y());
  wreck->setRotation(aircraft.rotation());
  if (g.PLANE_PARTS) g.PLANE_PARTS->push_back(rt::Value(wreck));
  int at = g.STAGE->getChildIndex(&aircraft);
  g.STAGE->addChildAt(wreck, at >= 0 ? at : g.STAGE->numChildren());
}

void BREAK_UP_PLANE_WING(rt::DisplayObject& strip, double speed, double spin) {
  // The sign of spin also picks the sideways direction, at half the falling speed: speed 6 with
  // spin -4 moves the strip 3 left and 6 down, in the wreck's own turning coordinates.
  strip.setX(strip.x() + (spin < 0 ? -speed / 2 : speed / 2));
  strip.setY(strip.y() + speed);
  strip.setWidth(strip.width() - 0.4);
  strip.setHeight(strip.height() - 0.4);
  strip.setRotation(strip.rotation() + spin);
  if (strip.alpha() > 0) strip.setAlpha(strip.alpha() - 0.01);
}

void BREAK_UP_PLANE2(GameRoot& g, const rt::Value& entry, int index) {
  // A copy, since entry may refer to the list slot itself: burst erases that slot and still needs
  // the wreck afterwards.
  rt::Value kept = entry;
  auto wreck = kept.as<Wreck>();
  if (!wreck) return;
  rt::List next = MOVE_INTO_DIRECTION(g, *wreck, wreck->MAXSPEED);
  wreck->setX((*next)[0].toNumber());
  wreck->setY((*next)[1].toNumber());
  wreck->MAXSPEED = std::max(0.0, wreck->MAXSPEED * 0.998);
  BREAK_UP_PLANE_WING(*wreck->leftWing, wreck->MAXSPEED, -4);
  BREAK_UP_PLANE_WING(*wreck->rightWing, wreck->MAXSPEED, 4);
  // LIMITSMOKE flips each frame, so the edges smoke every other frame, beginning with the first.
  if (!wreck->LIMITSMOKE) {
    if (wreck->leftEdgePlaced) NEW_SMOKE(g, *wreck->leftEdge, {0, 0}, false, true);
    if (wreck->rightEdgePlaced) NEW_SMOKE(g, *wreck->rightEdge, {0, 0}, false, true);
  }
  wreck->LIMITSMOKE = !wreck->LIMITSMOKE;
  // Shakes by up to 1 unit around the stored resting place. Starting from ORGX and ORGY, not from
  // the current position, keeps the shakes from adding up.
  wreck->fuselage->setX(wreck->ORGX + (10 - randRange(g.random(), 0, 20)) * 0.1);
  wreck->fuselage->setY(wreck->ORGY + (10 - randRange(g.random(), 0, 20)) * 0.1);
  const rt::BitmapData& pixels = *wreck->fuselagePixels;
  int px = int(randRange(g.random(), 0, pixels.width() - 1)), py = int(randRange(g.random(), 0, pixels.height() - 1));
  // The top byte is alpha: a random spot on a fully transparent pixel gives no smoke.
  if ((pixels.getPixel32(px, py) >> 24) != 0) NEW_SMOKE(g, *wreck->fuselage, {double(px), double(py)}, false, true);
  wreck->setRotation(wreck->rotation() + wreck->ROTA * 0.03);
  wreck->COUNT += 1;
  // The 26th frame passes the limit of 25, so a crew of 3 bursts the wreck on frame 78. The crew
  // check follows in the same frame; a wreck that starts with no crew bursts on its first step.
  if (wreck->COUNT > kFramesPerCrewman) bailOut(g, *wreck);
  if (wreck->PARAS < 1) burst(g, wreck, index, kept);
}

void PARACHUTE_OPEN(GameRoot& g, const rt::Value& entry, int index) {
  rt::Value kept = entry;
  auto chute = kept.as<Parachute>();
  if (!chute) return;
  chute->COUNT += 1;
  auto* player = g.PLAYER.get();
  if (!player) return;
  rt::List next = MOVE_INTO_DIRECTION(g, *chute, -player->MAXSPEED * g.BACKGROUND_SPEED);
  chute->setX((*next)[0].toNumber());
  chute->setY((*next)[1].toNumber());
  if (chute->COUNT >= 11 && chute->COUNT <= 25) {
    chute->setVisible(true);
    // Grows as a fraction of the full width: for WIDTH 30 it is 2 at count 11, 15 at count 24 and
    // 30 at count 25.
    double size = chute->WIDTH / (26 - chute->COUNT);
    chute->setWidth(size);
    chute->setHeight(size);
    return;
  }
  if (chute->COUNT < 11) return;
  chute->DROP += 1;
  // Every 11th frame takes off 0.05, so a chute of WIDTH 30 needs about 3300 frames to fall below
  // half; from then on it loses 0.001 of alpha per frame.
  if (chute->DROP > 10) {
    chute->DROP = 0;
    chute->setWidth(chute->width() - 0.05);
    chute->setHeight(chute->height() - 0.05);
  }
  if (chute->width() < chute->WIDTH / 2) chute->setAlpha(chute->alpha() - 0.001);
  if (chute->alpha() <= 0) {
    dropFrom(g.PARACHUTES, index, kept);
    OBJECTMAN_REMOVE(chute);
  }
}

}  // namespace skyrend
