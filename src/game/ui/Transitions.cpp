/*
 * Slides display objects in or out, one step per frame. TRANSITION_SLIDEIN makes sure the driver
 * sprite is in place and appends a record to TRANSITIONS_ARRAY; the driver's ENTER_FRAME event
 * then runs TRANSITIONS_LOOP, which steps the slide records and takes out the finished ones. The
 * done actions run inside that loop and may start or kill slides, so it holds on to the list it
 * began with and checks that this is still the current one.
 */
#include "game/ui/Transitions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/ObjectManager.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace skyrend {

namespace {

void driverFrame(void* game, rt::Event&) { TRANSITIONS_LOOP(*static_cast<GameRoot*>(game)); }

rt::Handler driverHandler(GameRoot& g) { return rt::Handler(&driverFrame, &g); }

void TRANSITION_SETUP(GameRoot& g) {
  // The driver lives in the screen's top layer; without one the slide fails before it moves anything.
  if (!g.CONTAINER) throw rt::Error("A slide needs CONTAINER for its driver", 1009, "TypeError");
  // A second listening driver would step the slides twice a frame, so a live one is reused.
  if (g.TRANSITIONS_LOOPMC && g.TRANSITIONS_LOOPMC->hasEventListener(rt::Event::ENTER_FRAME)) return;
  g.TRANSITIONS_LOOPMC = std::make_shared<rt::Sprite>();
  OBJECTMAN_ADDLISTENER(*g.TRANSITIONS_LOOPMC, rt::Event::ENTER_FRAME, driverHandler(g));
  g.CONTAINER->addChild(g.TRANSITIONS_LOOPMC);
}

std::string textOf(const rt::Record& r, const char* key) { return rt::Value(r).get(key).toString(); }
double numberOf(const rt::Record& r, const char* key) { return rt::Value(r).get(key).toNumber(); }

}  // namespace

void TRANSITION_SLIDEIN(GameRoot& g, const std::shared_ptr<rt::DisplayObject>& object, std::string_view direction,
                        std::string_view edge, std::function<void()> done, double speed) {
  TRANSITION_SETUP(g);
  rt::Stage* stage = g.stage();
  double stageW = stage ? stage->stageWidth() : g.STAGEWIDTH, stageH = stage ? stage->stageHeight() : g.STAGEHEIGHT;
  // Target and start are both where the object stands now; then one of them moves out of sight.
  const double ox = object->x(), oy = object->y();
  double tx = ox, ty = oy;
  // For an object 200 wide at x = 300 on a stage 800 wide, IN from LEFT puts it at -200 and keeps
  // 300 as the target, while OUT by RIGHT leaves it at 300 and makes 800 the target. The value for
  // the other axis is not used.
  double outX = edge == "LEFT" ? -object->width() : stageW, outY = edge == "TOP" ? -object->height() : stageH;
  bool horizontal = edge == "LEFT" || edge == "RIGHT";
  if (direction == "IN") {
    if (horizontal) object->setX(outX);
    else object->setY(outY);
  } else if (horizontal) {
    tx = outX;
  } else {
    ty = outY;
  }
  auto record = rt::makeRecord({{"OBJ", rt::Value(object)},
                                {"TRNSTN_TYPE", "SLIDE_IN_OUT"},
                                {"TRNSTN_TARGET_X", tx},
                                {"TRNSTN_TARGET_Y", ty},
                                {"TRNSTN_ORG_X", ox},
                                {"TRNSTN_ORG_Y", oy},
                                {"TRNSTN_IN_OUT", direction},
                                {"TRNSTN_FROM", edge},
                                {"TRNSTN_SPEED", speed},
                                {"TRNSTN_FUNC", rt::Fn([done](const rt::Args&) {
                                   if (done) done();
                                   return rt::Value();
                                 })}});
  if (!g.TRANSITIONS_ARRAY) g.TRANSITIONS_ARRAY = rt::makeList();
  g.TRANSITIONS_ARRAY->push_back(record);
}

void TRANSITIONS_KILL_ALL(GameRoot& g) {
  // A new list instead of clearing the old one: TRANSITIONS_LOOP compares the two and stops when a
  // done action has ended up here.
  g.TRANSITIONS_ARRAY = rt::makeList();
  OBJECTMAN_REMOVE(g.TRANSITIONS_LOOPMC);
  g.TRANSITIONS_LOOPMC.reset();
}

void TRANSITIONS_LOOP(GameRoot& g) {
  if (!g.TRANSITIONS_ARRAY) return;
  rt::List running = g.TRANSITIONS_ARRAY;
  // i moves on only past records that stay. If the second of three ends, the third slips to index
  // 1 and still gets its step this frame. The size is read anew each time, so slides appended by a
  // done action are stepped in the same pass.
  for (std::size_t i = 0; i < running->size();) {
    rt::Value record = (*running)[i];
    if (!record.isRecord() || record.get("TRNSTN_TYPE") != rt::Value("SLIDE_IN_OUT")) {
      ++i;
      continue;
    }
    if (!TRANSITIONS_DO_SLIDEIN(g, record.asRecord())) {
      ++i;
      continue;
    }
    // The done action may have started slides (appended) or killed them all (a new list).
    if (g.TRANSITIONS_ARRAY != running) return;
    // Looked up again rather than erased at i, as the done action has run in between.
    auto at = std::find(running->begin(), running->end(), record);
    if (at != running->end()) running->erase(at);
  }
}

bool TRANSITIONS_DO_SLIDEIN(GameRoot& g, const rt::Record& r) {
  auto object = rt::Value(r).get("OBJ").as<rt::DisplayObject>();
  // A record without a display object counts as ended, and its done action is not called.
  if (!object) return true;
  std::string direction = textOf(r, "TRNSTN_IN_OUT"), edge = textOf(r, "TRNSTN_FROM");
  // Used as a divisor: a larger value makes a slower slide, and it must not be 0.
  double s = numberOf(r, "TRNSTN_SPEED");
  double x = object->x(), y = object->y();
  double tx = numberOf(r, "TRNSTN_TARGET_X"), ty = numberOf(r, "TRNSTN_TARGET_Y");
  double ox = numberOf(r, "TRNSTN_ORG_X"), oy = numberOf(r, "TRNSTN_ORG_Y");
  bool in = direction == "IN", horizontal = edge == "LEFT" || edge == "RIGHT";
  double step = 0;
  bool running;
  // Going in, the step is the remaining distance over s: with s = 3 and 300 to go it is 100, then
  // 200 / 3 = 66.7, and rounding up keeps it at 1 / s or more. Going out, it grows with the
  // distance covered, and 100 / s gives the first push: 33.3 / 3 = 11.1 from a standstill.
  if (edge == "LEFT") {
    running = in ? std::ceil(x) < std::ceil(tx) : std::ceil(x) > std::ceil(tx);
    step = in ? std::ceil(tx - x) / s : -(std::ceil(ox - x) + 100 / s) / s;
  } else if (edge == "RIGHT") {
    running = in ? std::ceil(x) > std::ceil(tx) : std::ceil(x) < std::ceil(tx);
    step = in ? -std::ceil(x - tx) / s : (std::ceil(x - ox) + 100 / s) / s;
  } else if (edge == "TOP") {
    running = in ? std::ceil(y) < std::ceil(ty) : std::ceil(y) > std::ceil(ty);
    step = in ? std::ceil(ty - y) / s : -(std::ceil(oy - y) + 100 / s) / s;
  } else {
    running = in ? std::ceil(y) > std::ceil(ty) : std::ceil(y) < std::ceil(ty);
    step = in ? -std::ceil(y - ty) / s : (std::ceil(y - oy) + 100 / s) / s;
  }
  if (running) {
    if (horizontal) {
      object->setX(x + step);
      (*object->props())["SLIDEIN_SPEED"] = std::abs(step);
    } else {
      object->setY(y + step);
    }
    return false;
  }
  if (horizontal) (*object->props())["SLIDEIN_SPEED"] = 0;
  // The steps end near the target going in and can end beyond it going out, so the exact place is
  // set here, before the done action can look at it.
  object->setX(tx);
  object->setY(ty);
  rt::Value(r).get("TRNSTN_FUNC").asFn()({});
  return true;
}

}  // namespace skyrend
