/*
 * Looks for targets on the stage, presses them through queued pointer input and records what the
 * game shows. Two callbacks carry it through a frame: act(), on the ENTER_FRAME of its own sprite,
 * sends due input and then makes at most one move, while endOfFrame(), in the Render pump,
 * compares game fields and takes shots. A log sink fills lines_, which "wait" and "play" search,
 * and frameLines_, from which new screens are recognised. Moves share coolDownUntil_, so a press,
 * a resize or a new screen holds back the next one. An instruction that is not done is run again
 * on a later frame, which is how pressIfReady() gets the repeated calls it needs.
 */
#include "ScreenDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "game/GameRoot.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlayEnd.h"
#include "game/flight/PlayLevel.h"
#include "rt/app/Application.h"
#include "rt/app/NativeApplication.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/geom/Rectangle.h"
#include "rt/log/Log.h"
#include "rt/store/SharedObject.h"
#include "rt/text/TextField.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"

namespace skyrend {

namespace {

// Frames a target must keep its place before it is pressed: slides and fades are over by then.
constexpr int kSettleFrames = 6;
// Frames after a press before the next one: the press's own fade or slide has begun by then.
constexpr int kCoolDownFrames = 12;
// Frames of play before the flight is ended, so that the level is truly under way.
constexpr int kFlightFrames = 8;
// Frames without anything to do after which the run is given up as stuck.
constexpr int kStallFrames = 4000;
// The first three screens of each kind are shot, on the frame they appear and once
// their fades are over.
constexpr int kShotsOfAKind = 3;
// Also sets the pause after a new screen: one seen at frame 100 gets its later shot at the end of
// frame 145, and act() moves again from 146, so the shot comes before the driver can leave the
// screen.
constexpr int kSettledScreenFrames = 45;
constexpr const char* kHostMessageClose = "closeTestMessage";
constexpr const char* kUnlockedDone = "UNLOCKED_DONE";
// The campaign's own course: what a player presses whenever it is there, first things first.
constexpr const char* kCourse[] = {"SKIP", "DONE", "NEXT MISSION", "FLY MISSION", "RETRY", "CLOSE"};

// Whether the object is on the stage and nothing hides it; `seen`: not faded out either.
bool shownOnStage(const rt::DisplayObject& object, bool seen = true) {
  // The parents count too, since a hidden or fully faded container hides its children whatever
  // their own values are.
  for (const rt::DisplayObject* o = &object; o; o = o->parent())
    if (!o->visible() || (seen && o->alpha() <= 0)) return false;
  // A detached tree can have every object visible, so being on the stage is asked separately.
  return object.stage() != nullptr;
}

// An object is within itself. A null on either side gives false, so callers may pass the result of
// a search that found nothing.
bool within(const rt::DisplayObject* inner, const rt::DisplayObject* outer) {
  for (const rt::DisplayObject* o = inner; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

void walk(const std::shared_ptr<rt::DisplayObject>& object,
          const std::function<void(const std::shared_ptr<rt::DisplayObject>&)>& visit) {
  // An invisible object ends the walk for its whole subtree; parents are visited before their
  // children, which makes "first" mean first in display order.
  if (!object->visible()) return;
  visit(object);
  if (auto* container = object->asContainer())
    for (const auto& child : container->children()) walk(child, visit);
}

// What a press on this text lands on: the button's hit area, or the nearest button-mode sprite.
std::shared_ptr<rt::DisplayObject> buttonOf(rt::DisplayObject& text) {
  for (rt::DisplayObjectContainer* o = text.parent(); o; o = o->parent()) {
    // At each level a HIT_AREA child is preferred to the container itself, and the nearest level
    // that offers either one wins.
    if (auto hit = o->getChildByName("HIT_AREA")) return hit;
    if (auto* sprite = dynamic_cast<rt::Sprite*>(o); sprite && sprite->buttonMode()) return sprite->self();
  }
  // A text outside any button gives null, so the search goes on to the next text with the same
  // caption.
  return nullptr;
}

std::shared_ptr<rt::DisplayObject> findOnStage(
    rt::Stage& stage,
    const std::function<std::shared_ptr<rt::DisplayObject>(const std::shared_ptr<rt::DisplayObject>&)>& match) {
  std::shared_ptr<rt::DisplayObject> found;
  walk(stage.self(), [&](const std::shared_ptr<rt::DisplayObject>& o) {
    // The walk cannot be broken off, so later visits return here and the first match stands.
    if (found) return;
    // Visibility is asked of the matched object, not of the target: a fully transparent HIT_AREA
    // under a visible caption can still be pressed.
    if (auto target = match(o); target && shownOnStage(*o)) found = target;
  });
  return found;
}

std::shared_ptr<rt::DisplayObject> findCaption(rt::Stage& stage, const std::string& caption) {
  return findOnStage(stage, [&](const std::shared_ptr<rt::DisplayObject>& o) -> std::shared_ptr<rt::DisplayObject> {
    auto* text = dynamic_cast<rt::TextField*>(o.get());
    return text && text->text() == caption ? buttonOf(*text) : nullptr;
  });
}

std::shared_ptr<rt::DisplayObject> findNamed(rt::Stage& stage, const std::string& name) {
  return findOnStage(stage, [&](const std::shared_ptr<rt::DisplayObject>& o) -> std::shared_ptr<rt::DisplayObject> {
    if (o->name() == name || o->className() == name) return o;
    auto* plane = dynamic_cast<FlyingObject*>(o.get());
    return plane && plane->LNK == name ? o : nullptr;
  });
}

// The names and texts on the stage, one a line, faded ones included.
std::string stageListing(rt::Stage& stage) {
  std::ostringstream out;
  walk(stage.self(), [&](const std::shared_ptr<rt::DisplayObject>& o) {
    if (!shownOnStage(*o, false)) return;
    // rfind from position 0 is a prefix test: "instance12" is left out, "myinstance" is listed.
    if (!o->name().empty() && o->name().rfind("instance", 0) != 0) out << "name " << o->name() << "\n";
    if (auto* text = dynamic_cast<rt::TextField*>(o.get()); text && !text->text().empty())
      out << "text " << text->text() << "\n";
  });
  return out.str();
}

// The kind of screen a game's "screen KIND ..." line names, as the host's console shows it or,
// without a host, the game's own log.
std::string screenKind(std::string_view line) {
  // For "skyrend: screen balloon pages" the rest is "balloon pages" and the kind "balloon".
  // Without a space after the kind, find() gives npos and the whole rest is taken.
  std::string_view rest;
  for (std::string_view mark : {"API log:screen ", "skyrend: screen "})
    if (auto at = line.find(mark); at != std::string_view::npos) rest = line.substr(at + mark.size());
  if (rest.empty()) return "";
  return std::string(rest.substr(0, rest.find(' ')));
}

// Default stream formatting drops a zero fraction, so 14.0 becomes "14"; stored positions are
// compared in this form.
std::string number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

ScreenDriver::ScreenDriver(GameRoot& g, const std::vector<std::string>& plan, std::string shots)
    : g_(g), shots_(std::move(shots)) {
  for (const std::string& line : plan) {
    auto space = line.find(' ');
    // Only the first space splits: "press FLY MISSION" gives "press" and "FLY MISSION", while
    // "layout" gives an empty argument.
    plan_.push_back({line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1)});
  }
  sink_ = rt::addLogSink([this](std::string_view line) { heard(line); });
  pump_ = rt::addFramePump(rt::FramePhase::Render, [this] { endOfFrame(); });
  // The driver's moves run as the game's own frame code does, inside the module's domain.
  ticker_ = std::make_shared<rt::Sprite>();
  ticker_->addEventListener(rt::Event::ENTER_FRAME, rt::Handler([this](rt::Event&) { act(); }));
  save_ = rt::SharedObject::getLocal("skyrend_save");
  // Takes the saved position as the starting point, so that watchFields() logs only later changes.
  if (auto found = save_->data()->find("CINEMATICS_CNT"); found != save_->data()->end())
    storedPosition_ = number(found->second.toNumber());
  rt::log("driver plan of " + std::to_string(plan_.size()) + " steps, stored position " +
          (storedPosition_.empty() ? "none" : storedPosition_));
}

ScreenDriver::~ScreenDriver() {
  // The sink and the pump call back through this, so both must be gone before the members are.
  rt::removeLogSink(sink_);
  rt::removeFramePump(pump_);
}

void ScreenDriver::heard(std::string_view line) {
  // The driver's own log lines arrive here as well, which lets a plan say "wait driver flight".
  lines_.emplace_back(line);
  frameLines_.emplace_back(line);
}

void ScreenDriver::endOfFrame() {
  frame_ = rt::Clock::frame();
  // shoot() and resize() use the current application unchecked and rely on this test.
  if (!rt::Application::current() || finished_) return;
  watchFields();
  shootScreens();
  frameLines_.clear();
}

void ScreenDriver::act() {
  frame_ = rt::Clock::frame();
  rt::Application* app = rt::Application::current();
  if (!app || finished_) return;
  // The queue is in frame order because a new press is queued only once the former one has been
  // sent in full.
  while (!input_.empty() && input_.front().frame <= frame_) {
    app->queueInput(input_.front().event);
    input_.pop_front();
  }
  // No new move starts between a pointer down and its release, or during a cool-down.
  if (!input_.empty() || frame_ < coolDownUntil_) return;
  // The host's test message stands over whatever the game shows until it is closed, and an
  // unlocked-aircraft screen before whatever the game shows next until it is done.
  if (pressIfReady(findNamed(app->stage(), kHostMessageClose), kHostMessageClose, {.firesOnPress = true})) return;
  // Without an unlocked-aircraft screen findNamed() gives null and within() is false, so any other
  // DONE is left to the plan.
  if (auto done = findCaption(app->stage(), "DONE");
      done && within(done.get(), findNamed(app->stage(), kUnlockedDone).get()))
    if (pressIfReady(done, "DONE")) return;
  // Reached only with the input queue empty and the cool-down over, so the last press is released
  // before the run ends.
  if (next_ >= plan_.size()) return finish(0, "plan done");
  if (step(plan_[next_])) {
    ++next_;
    // The next instruction hears only lines logged after this point; an earlier line with its text
    // does not satisfy it.
    lines_.clear();
    idleSince_ = frame_;
    waitUntil_ = 0;
  } else if (frame_ - idleSince_ > kStallFrames) {
    rt::log("driver stage at the stall:\n" + stageListing(app->stage()));
    finish(3, "stalled at \"" + plan_[next_].verb + " " + plan_[next_].argument + "\"");
  }
}

void ScreenDriver::watchFields() {
  // step_ starts at -1, so a campaign position of 0 is logged as well.
  if (g_.CINEMATICS_CNT != step_) {
    step_ = g_.CINEMATICS_CNT;
    rt::log("driver step " + number(step_));
  }
  auto found = save_->data()->find("CINEMATICS_CNT");
  std::string stored = found == save_->data()->end() ? "" : number(found->second.toNumber());
  if (stored != storedPosition_) {
    storedPosition_ = stored;
    rt::log("driver stored position " + stored);
  }
  // A box that goes away is noted without a log line, so the next one is reported again.
  if (g_.STORYTELLER.get() != storyteller_) {
    storyteller_ = g_.STORYTELLER.get();
    if (storyteller_) rt::log("driver storyteller " + g_.CURRENT_LEVEL.value_or(""));
  }
  const bool flying = g_.GAMEPLAY && g_.PLAYER && g_.PLAYER->stage() && g_.STAGE && g_.STAGE->stage();
  // A flight counts as new when its world layer is another object than the last one seen;
  // flightSince_ then starts the count that flyOrEnd() waits for.
  if (flying && g_.STAGE.get() != flightLayer_) {
    flightLayer_ = g_.STAGE.get();
    flightSince_ = frame_;
    rt::log("driver flight " + g_.CURRENT_LEVEL.value_or("") + " aircraft " + g_.PLAYER->getProperty("LNK").toString() +
            (g_.RETURN_TO_EDITOR ? " test" : "") + (g_.BALLOON_BATTLE ? " balloons" : ""));
  }
  inFlight_ = flying;
}

void ScreenDriver::shootScreens() {
  for (auto later = laterShots_.begin(); later != laterShots_.end();) {
    if (later->frame > frame_) {
      ++later;
      continue;
    }
    shoot(later->name);
    later = laterShots_.erase(later);
  }
  for (const std::string& line : frameLines_) {
    const std::string kind = screenKind(line);
    if (kind.empty()) continue;
    // A player looks at a new screen before going on.
    coolDownUntil_ = std::max(coolDownUntil_, frame_ + kSettledScreenFrames + 1);
    // Counted even without a shots folder; the turns of "resizes", however, happen only when there
    // is one.
    const int seen = ++screensSeen_[kind];
    if (shots_.empty()) continue;
    if (seen > kShotsOfAKind) continue;
    const std::string name = seen == 1 ? kind : kind + "-" + std::to_string(seen);
    shoot(name);
    laterShots_.push_back({frame_ + kSettledScreenFrames, name + "-later"});
    if (resizeWidth_ == 0 || seen > 1) continue;
    rt::Stage& stage = rt::Application::current()->stage();
    // The present size is kept as the next target. From 1024x600 with "resizes 1280x720", the
    // first new kind goes to 1280x720, the next back to 1024x600.
    const int width = stage.windowWidth(), height = stage.windowHeight();
    resize(resizeWidth_, resizeHeight_);
    resizeWidth_ = width;
    resizeHeight_ = height;
    // This comes 12 frames on, well before the later shot at 45, so that later shot shows the new
    // size too.
    laterShots_.push_back({frame_ + kCoolDownFrames, "resized-" + kind});
  }
}

void ScreenDriver::resize(int width, int height) {
  rt::InputEvent event{.kind = rt::InputEvent::Kind::Resize};
  event.width = width;
  event.height = height;
  rt::Application::current()->queueInput(event);
  rt::log("driver resize " + std::to_string(width) + "x" + std::to_string(height));
}

void ScreenDriver::shoot(const std::string& name) {
  if (shots_.empty()) return;
  rt::Application& app = *rt::Application::current();
  const std::string path = shots_ + "/" + name;
  app.requestScreenshot(frame_, path + ".png");
  // The listing is written at once from the display list as it stands; ofstream creates the file
  // but not its folder.
  std::ofstream(path + ".txt") << stageListing(app.stage());
  rt::log("driver shot " + name + " at frame " + std::to_string(frame_));
}

bool ScreenDriver::step(const Instruction& in) {
  rt::Stage& stage = rt::Application::current()->stage();
  auto heardText = [&](const std::string& text) {
    for (const std::string& line : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  };
  // What the plan names is pressed as often as the plan says.
  if (in.verb == "press") return pressIfReady(findCaption(stage, in.argument), in.argument, {.once = false});
  if (in.verb == "tap") {
    auto target = findNamed(stage, in.argument);
    // The field is read only if declared; one that holds no display object gives null, which
    // pressIfReady() answers with false.
    if (!target && GameState::isDeclared(in.argument)) target = g_.get(in.argument).as<rt::DisplayObject>();
    return pressIfReady(target, in.argument, {.firesOnPress = true, .once = false});
  }
  if (in.verb == "wait") return heardText(in.argument);
  if (in.verb == "play") {
    // Asked before any move, so nothing more is pressed once the text has been heard.
    if (heardText(in.argument)) return true;
    // Each move restarts the stall count, so a long campaign is stuck only after 4000 frames
    // without one.
    if (playAlong()) idleSince_ = frame_;
    return false;
  }
  if (in.verb == "lose") {
    // Done at once; the reason waits until flyOrEnd() ends a flight with it.
    loseFor_ = in.argument;
    return true;
  }
  if (in.verb == "frames") {
    // The goal is fixed on the first call, 0 meaning not begun: "frames 10" begun at frame 200 is
    // done at 210.
    if (waitUntil_ == 0) waitUntil_ = frame_ + std::atoi(in.argument.c_str());
    return frame_ >= waitUntil_;
  }
  if (in.verb == "layout") {
    std::string layout;
    if (g_.ALLPLANES)
      for (const rt::Value& entry : *g_.ALLPLANES)
        if (auto plane = entry.as<FlyingObject>())
          layout += " " + plane->LNK.value_or("") + (plane->IS_PLAYER ? "(player)" : "") + "@" + number(plane->x()) +
                    "," + number(plane->y());
    rt::log("driver layout" + layout);
    return true;
  }
  if (in.verb == "read") {
    rt::log("driver read " + in.argument + " " + g_.get(in.argument).toString());
    return true;
  }
  if (in.verb == "shoot") {
    shoot(in.argument);
    return true;
  }
  // atoi stops at the "x", so "1280x720" gives 1280 here and 720 from the part after it; without
  // an "x" the height is 0.
  const int width = std::atoi(in.argument.c_str());
  const int height =
      in.argument.find('x') == std::string::npos ? 0 : std::atoi(in.argument.substr(in.argument.find('x') + 1).c_str());
  if (in.verb == "resize") {
    resize(width, height);
    coolDownUntil_ = frame_ + kCoolDownFrames;
    return true;
  }
  if (in.verb == "resizes") {
    // Only noted here; shootScreens() does the resizing. A width of 0 turns it off.
    resizeWidth_ = width;
    resizeHeight_ = height;
    return true;
  }
  // Verbs are checked only when their turn comes, so a mistyped one ends the run with status 2 at
  // that point of the plan.
  finish(2, "unknown instruction \"" + in.verb + "\"");
  return false;
}

bool ScreenDriver::playAlong() {
  if (flyOrEnd()) return true;
  rt::Stage& stage = rt::Application::current()->stage();
  // Captions on show settle side by side; the order decides between those ready in the same frame.
  // One already pressed is passed over.
  for (const char* caption : kCourse)
    if (pressIfReady(findCaption(stage, caption), caption)) return true;
  return false;
}

bool ScreenDriver::flyOrEnd() {
  if (!inFlight_ || frame_ - flightSince_ < kFlightFrames) return false;
  auto level = currentPlayLevel(g_);
  // A level keeps its stage for a while after its end, so ended() keeps it from being won or lost
  // twice.
  if (!level || level->ended()) return false;
  const std::string id = g_.CURRENT_LEVEL.value_or("");
  if (loseFor_.empty()) {
    rt::log("driver win " + id);
    skipLevel(g_);
  } else {
    rt::log("driver lose " + id + ": " + loseFor_);
    LEVEL_FAILED(g_, loseFor_);
    // The reason serves one flight; the retry after it is won again.
    loseFor_.clear();
  }
  coolDownUntil_ = frame_ + kCoolDownFrames;
  return true;
}

bool ScreenDriver::pressIfReady(const std::shared_ptr<rt::DisplayObject>& target, const std::string& what,
                                Press press) {
  if (press.once)
    for (const auto& done : pressed_)
      if (done.lock() == target) return false;
  if (!target) return false;
  rt::Stage& stage = rt::Application::current()->stage();
  const rt::Rectangle box = target->getBounds(&stage);
  const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};
  // Drops targets not asked for in the frame before, so the settled frames are consecutive; after
  // a cool-down the count starts afresh.
  std::erase_if(settling_, [&](const Settling& s) { return s.target.expired() || s.seen < frame_ - 1; });
  auto it =
      std::find_if(settling_.begin(), settling_.end(), [&](const Settling& s) { return s.target.lock() == target; });
  if (it == settling_.end()) {
    settling_.push_back({target, centre, 0, frame_});
    return false;
  }
  // One frame may ask twice for the same target, as act() and the course both do for DONE; it
  // counts once.
  if (it->seen == frame_) return false;
  it->seen = frame_;
  if (std::abs(centre.x - it->at.x) > 0.01 || std::abs(centre.y - it->at.y) > 0.01) {
    it->at = centre;
    it->frames = 0;
    return false;
  }
  // First seen at frame 100 and still since, a target passes at 106. The count is kept while it is
  // covered or off the screen, so it is pressed as soon as it can be reached.
  if (++it->frames < kSettleFrames) return false;
  // A player reaches only what shows on the screen.
  if (centre.x < 0 || centre.y < 0 || centre.x >= stage.stageWidth() || centre.y >= stage.stageHeight()) return false;
  const rt::DisplayObject* hit = stage.hitTarget(centre.x, centre.y);
  // The hit may be a child of the target or a container around it; anything else lies over it.
  if (!hit || !(within(hit, target.get()) || within(target.get(), hit))) return false;
  // Bounds and hit test are in stage coordinates; the content matrix turns the point into those
  // the input events carry.
  const rt::Point at = stage.contentMatrix().transformPoint(centre);
  using Kind = rt::InputEvent::Kind;
  // What fires on the press is released in the same frame, before what it opens can move under the pointer.
  const int release = press.firesOnPress ? 1 : 2;
  // Decided at frame 100, the move and the down go out in act() of frame 101, as the queue was
  // already served in this one, and the up at 102, or at 101 too with firesOnPress.
  for (auto [offset, kind] : {std::pair{0, Kind::PointerMove}, {1, Kind::PointerDown}, {release, Kind::PointerUp}})
    input_.push_back({frame_ + offset, rt::InputEvent{.kind = kind, .x = at.x, .y = at.y}});
  pressed_.push_back(target);
  settling_.erase(it);
  coolDownUntil_ = frame_ + kCoolDownFrames;
  rt::log("driver press " + what + " at " + number(std::round(at.x)) + "," + number(std::round(at.y)));
  return true;
}

void ScreenDriver::finish(int status, const std::string& why) {
  // Set before the exit is asked for, so act() and endOfFrame() do nothing in frames that still
  // run.
  finished_ = true;
  rt::log("driver end " + std::to_string(status) + ": " + why);
  rt::NativeApplication::nativeApplication().exit(status);
}

}  // namespace skyrend
