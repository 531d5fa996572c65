#pragma once
// A sprite with a timeline: numbered frames (from 1) with optional labels, frame scripts and
// per-frame child lists. Entering a frame that has a child list swaps the timeline's children
// for that list (children added by code stay), then runs the frame's script. gotoAndStop and
// gotoAndPlay run the target frame's script before they return. Playing clips move on one
// frame per frame tick, just before the enterFrame broadcast, wrapping at the end.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/value/Callable.h"

namespace rt {

using FrameScript = Callable<void()>;

struct FrameLabel {
  std::string name;
  int frame;
};

class MovieClip : public Sprite {
 public:
  MovieClip();
  ~MovieClip() override;
  std::string className() const override { return "MovieClip"; }

  // --- Building the timeline ---
  // Grows or shrinks the timeline (at least one frame).
  void setTotalFrames(int count);
  // Appends a frame showing these children (none: the timeline children stay as they are)
  // and returns its number. The first call fills frame 1, which every clip starts with.
  int addFrame(std::vector<std::shared_ptr<DisplayObject>> children = {}, std::string label = "");
  void setFrameChildren(int frame, std::vector<std::shared_ptr<DisplayObject>> children);
  void setFrameLabel(int frame, std::string label);
  // Frame index from 0, as the classic addFrameScript counts; an empty script removes it.
  void addFrameScript(int frameIndex, FrameScript script);

  // --- Playback ---
  int currentFrame() const { return currentFrame_; }
  int totalFrames() const { return int(frames_.size()); }
  // The label of the current frame, or of the nearest labelled frame before it; "" when none.
  std::string currentLabel() const;
  std::string currentFrameLabel() const;
  std::vector<FrameLabel> currentLabels() const;
  bool isPlaying() const { return playing_ && totalFrames() > 1; }
  void play();
  void stop();
  // ArgumentError #2109 for an unknown label; frame numbers are clamped to the timeline.
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();

  // A disabled clip keeps its events but shows no hand cursor in button mode.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool showsHandCursor() const override { return enabled_ && Sprite::showsHandCursor(); }

  // Runs the current frame's script now if it has not run since the frame was entered. A loader
  // calls it on a loaded document before reporting init, as frame 1's script runs before then.
  void constructFrame();

  // Moves every playing clip on by one frame. Runs from a frame pump in the enterFrame phase,
  // ahead of the broadcast; callable directly by harnesses that drive frames themselves.
  static void advancePlayingClips();

  Value getProperty(const std::string& name) const override;
  void setProperty(const std::string& name, const Value& value) override;
  bool hasProperty(const std::string& name) const override;
  Value callMethod(const std::string& name, const Args& args) override;

 private:
  struct Frame {
    std::string label;
    FrameScript script;
    bool hasChildren = false;
    std::vector<std::shared_ptr<DisplayObject>> children;
  };
  int frameOfLabel(const std::string& label) const;
  void enterFrame(int frame);
  void showFrameChildren(const Frame& frame);
  void runScript();
  // Keeps the clip in the frame tick's list exactly while it has work there.
  void updateTicking();

  std::vector<Frame> frames_;
  int currentFrame_ = 1;
  bool playing_ = true;
  bool enabled_ = true;
  bool scriptPending_ = false;
  bool timelineBuilt_ = false;  // the current frame's script has not run since the frame was entered
  std::uint64_t serial_;
  std::vector<std::weak_ptr<DisplayObject>> timelineChildren_;
};

}  // namespace rt
