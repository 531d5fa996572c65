/*
 * Runs a timeline of frames, each with an optional label, child list and script. Jumps and ticks
 * meet in enterFrame, which places the frame's children and then runs its script. A frame pump
 * callback advances the clips held in a registry, where a clip stays while it plays or has a
 * script waiting. Code that changes either condition must therefore call updateTicking. Frame
 * numbers start at 1, while frames_ and addFrameScript count from 0.
 */
#include "rt/display/MovieClip.h"

#include <algorithm>
#include <map>

#include "rt/time/FramePump.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

// The clips the next frame tick has work for (playing, or a frame script still to run), by
// creation order so ticks run in a stable order; stopped clips cost the tick nothing.
// Never destroyed: clips owned by statics or unloaded modules may die after static destruction.
std::map<std::uint64_t, MovieClip*>& tickingClips() {
  static auto* clips = new std::map<std::uint64_t, MovieClip*>;
  return *clips;
}

std::uint64_t nextClipSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

// Registration happens as a side effect of initialising this constant.
const int kTickPump = addFramePump(FramePhase::EnterFrame, [] { MovieClip::advancePlayingClips(); });

}  // namespace

MovieClip::MovieClip() : frames_(1), serial_(nextClipSerial()) {}

MovieClip::~MovieClip() { tickingClips().erase(serial_); }

void MovieClip::updateTicking() {
  if (scriptPending_ || isPlaying()) tickingClips().emplace(serial_, this);
  else tickingClips().erase(serial_);
}

void MovieClip::advancePlayingClips() {
  (void)kTickPump;
  // Scripts may start, stop or release clips, which changes the registry, so the loop works on a
  // copy of strong references. Clips not owned by a shared_ptr are left out.
  std::vector<std::shared_ptr<MovieClip>> clips;
  clips.reserve(tickingClips().size());
  for (auto& [serial, clip] : tickingClips())
    if (auto owned = std::dynamic_pointer_cast<MovieClip>(clip->weak_from_this().lock())) clips.push_back(owned);
  for (auto& clip : clips) {
    // A script that throws is reported and the remaining clips still get their tick.
    try {
      // A waiting script uses up this tick, and the clip moves on at the next. Otherwise the frame
      // wraps: of 3 frames, 1 leads to 2 and 3 leads to 1. Playing is checked again here because
      // an earlier clip's script may have stopped this one.
      if (clip->scriptPending_) clip->runScript();
      else if (clip->isPlaying()) clip->enterFrame(clip->currentFrame_ % clip->totalFrames() + 1);
    } catch (const std::exception& e) {
      reportUncaughtError(e);
    }
  }
}

void MovieClip::setTotalFrames(int count) {
  timelineBuilt_ = true;
  frames_.resize(std::size_t(std::max(1, count)));
  // Cutting 10 frames to 3 while on frame 7 moves the clip to 3 without placing children or
  // running a script.
  currentFrame_ = std::min(currentFrame_, totalFrames());
  updateTicking();
}

int MovieClip::addFrame(std::vector<std::shared_ptr<DisplayObject>> children, std::string label) {
  Frame f;
  f.label = std::move(label);
  f.hasChildren = !children.empty();
  f.children = std::move(children);
  // A new clip already has an empty frame 1, so the first call fills that one instead of
  // appending, and keeps a script attached to it earlier.
  if (!timelineBuilt_) {
    timelineBuilt_ = true;
    frames_.resize(1);
    f.script = std::move(frames_[0].script);
    frames_[0] = std::move(f);
    if (frames_[0].hasChildren) showFrameChildren(frames_[0]);
    return 1;
  }
  frames_.push_back(std::move(f));
  updateTicking();
  return totalFrames();
}

void MovieClip::setFrameChildren(int frame, std::vector<std::shared_ptr<DisplayObject>> children) {
  if (frame < 1) throw RangeError("The supplied index is out of bounds.", 2006);
  if (frame > totalFrames()) setTotalFrames(frame);
  Frame& f = frames_[std::size_t(frame - 1)];
  // Set even for an empty list: entering such a frame removes the timeline's children, whereas a
  // frame without the flag leaves the previous ones in place.
  f.hasChildren = true;
  f.children = std::move(children);
  if (frame == currentFrame_) showFrameChildren(f);
}

void MovieClip::setFrameLabel(int frame, std::string label) {
  if (frame < 1) throw RangeError("The supplied index is out of bounds.", 2006);
  if (frame > totalFrames()) setTotalFrames(frame);
  frames_[std::size_t(frame - 1)].label = std::move(label);
}

void MovieClip::addFrameScript(int frameIndex, FrameScript script) {
  if (frameIndex < 0) return;
  if (frameIndex >= totalFrames()) setTotalFrames(frameIndex + 1);
  frames_[std::size_t(frameIndex)].script = std::move(script);
  // The script of the frame on show is not run here but left for constructFrame or the next tick.
  if (frameIndex + 1 == currentFrame_ && frames_[std::size_t(frameIndex)].script) scriptPending_ = true;
  updateTicking();
}

// A label holds until the next one: with "a" on frame 1 and "b" on 5, frame 4 gives "a".
std::string MovieClip::currentLabel() const {
  for (int f = currentFrame_; f >= 1; --f)
    if (!frames_[std::size_t(f - 1)].label.empty()) return frames_[std::size_t(f - 1)].label;
  return "";
}

std::string MovieClip::currentFrameLabel() const { return frames_[std::size_t(currentFrame_ - 1)].label; }

std::vector<FrameLabel> MovieClip::currentLabels() const {
  std::vector<FrameLabel> labels;
  for (int f = 1; f <= totalFrames(); ++f)
    if (!frames_[std::size_t(f - 1)].label.empty()) labels.push_back({frames_[std::size_t(f - 1)].label, f});
  return labels;
}

int MovieClip::frameOfLabel(const std::string& label) const {
  for (int f = 1; f <= totalFrames(); ++f)
    if (frames_[std::size_t(f - 1)].label == label) return f;
  throw ArgumentError("Frame label " + label + " not found in scene Scene 1.", 2109);
}

void MovieClip::play() {
  playing_ = true;
  updateTicking();
}

void MovieClip::stop() {
  playing_ = false;
  updateTicking();
}

void MovieClip::gotoAndStop(int frame) {
  // Comes before enterFrame so that a play() in the frame's script has the last word; gotoAndPlay
  // keeps the same order for stop().
  stop();
  enterFrame(std::clamp(frame, 1, totalFrames()));
}

// The label is looked up first, so an unknown one throws before the clip changes.
void MovieClip::gotoAndStop(const std::string& label) { gotoAndStop(frameOfLabel(label)); }

void MovieClip::gotoAndPlay(int frame) {
  play();
  enterFrame(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoAndPlay(const std::string& label) { gotoAndPlay(frameOfLabel(label)); }

void MovieClip::nextFrame() { gotoAndStop(std::min(currentFrame_ + 1, totalFrames())); }
void MovieClip::prevFrame() { gotoAndStop(std::max(currentFrame_ - 1, 1)); }

void MovieClip::enterFrame(int frame) {
  // Going to the current frame does not repeat its script unless one is still waiting.
  if (frame == currentFrame_ && !scriptPending_) return;
  currentFrame_ = frame;
  const Frame& f = frames_[std::size_t(frame - 1)];
  // Children come first, so the script finds them in place.
  if (f.hasChildren) showFrameChildren(f);
  scriptPending_ = bool(f.script);
  runScript();
}

void MovieClip::constructFrame() {
  if (scriptPending_) runScript();
}

void MovieClip::runScript() {
  // Cleared before the call, so a script that throws is not retried on each tick, and a jump made
  // by the script can set the flag anew.
  scriptPending_ = false;
  updateTicking();
  // The script may change the timeline; run a copy.
  FrameScript script = frames_[std::size_t(currentFrame_ - 1)].script;
  if (script) script();
}

// Removes only children that an earlier frame placed and this one lacks; those added by other code
// stay. A child in both frames is moved, not removed and added again.
void MovieClip::showFrameChildren(const Frame& frame) {
  for (auto& weak : timelineChildren_) {
    auto child = weak.lock();
    if (!child || child->parent() != this) continue;
    if (std::find(frame.children.begin(), frame.children.end(), child) == frame.children.end()) removeChild(child);
  }
  timelineChildren_.clear();
  int index = 0;
  for (const auto& child : frame.children) {
    if (!child) continue;
    // Listed children take the lowest positions in order, below any others. With 3 children a move
    // may go to 0..2 and an insertion to 0..3, hence the two limits.
    if (child->parent() == this) setChildIndex(child.get(), std::min(index, numChildren() - 1));
    else addChildAt(child, std::min(index, numChildren()));
    timelineChildren_.push_back(child);
    ++index;
  }
}

Value MovieClip::getProperty(const std::string& n) const {
  if (n == "currentFrame") return currentFrame_;
  if (n == "totalFrames") return totalFrames();
  if (n == "currentLabel") return currentLabel().empty() ? Value() : Value(currentLabel());
  if (n == "currentFrameLabel") return currentFrameLabel().empty() ? Value() : Value(currentFrameLabel());
  if (n == "isPlaying") return isPlaying();
  if (n == "enabled") return enabled_;
  return Sprite::getProperty(n);
}

void MovieClip::setProperty(const std::string& n, const Value& v) {
  if (n == "currentFrame" || n == "totalFrames" || n == "currentLabel" || n == "currentFrameLabel" ||
      n == "isPlaying")
    throw ReferenceError("Cannot assign to a read-only property " + n + ".", 1074);
  if (n == "enabled") return setEnabled(v.truthy());
  Sprite::setProperty(n, v);
}

bool MovieClip::hasProperty(const std::string& n) const {
  return n == "currentFrame" || n == "totalFrames" || n == "currentLabel" || n == "currentFrameLabel" ||
         n == "isPlaying" || n == "enabled" || Sprite::hasProperty(n);
}

Value MovieClip::callMethod(const std::string& n, const Args& args) {
  auto frameArg = [&](auto byNumber, auto byLabel) {
    if (args.empty()) throw ArgumentError("Argument count mismatch. Expected 1, got 0.", 1063);
    // The argument's type decides, not its content: the string "3" is looked up as a label, the
    // number 3 is a frame.
    if (args[0].isString()) (this->*byLabel)(args[0].asString());
    else (this->*byNumber)(args[0].toInt());
    return Value();
  };
  using NumberFn = void (MovieClip::*)(int);
  using LabelFn = void (MovieClip::*)(const std::string&);
  if (n == "gotoAndStop") return frameArg(NumberFn(&MovieClip::gotoAndStop), LabelFn(&MovieClip::gotoAndStop));
  if (n == "gotoAndPlay") return frameArg(NumberFn(&MovieClip::gotoAndPlay), LabelFn(&MovieClip::gotoAndPlay));
  if (n == "play") return play(), Value();
  if (n == "stop") return stop(), Value();
  if (n == "nextFrame") return nextFrame(), Value();
  if (n == "prevFrame") return prevFrame(), Value();
  return Sprite::callMethod(n, args);
}

}  // namespace rt
