#pragma once
// Plays the game through its screens as a player would, inside the game module of a real run.
// It presses buttons found by caption or name through the runtime's pointer input (at their
// centre, once they have settled and nothing covers them), presses SKIP on stories and films,
// and wins each flight once play has started with the level's own win routine (or loses it
// with the failure screen when the plan says so). It never sets a game field.
//
// It follows a plan, one instruction a line:
//   press CAPTION     press the button with that caption (the first in display order)
//   tap NAME          press the object of that name, class or aircraft link (the first in display
//                     order), or else the one the game field of that name holds, released at
//                     once: it acts on the press
//   play TEXT         play the campaign as it comes until a log line holds TEXT
//   wait TEXT         wait until a log line holds TEXT
//   lose REASON       the next flight in play is lost for that reason
//   resize WxH        the window takes that size
//   frames N          let N frames pass
//   shoot NAME        a screenshot of this frame as NAME
//   read FIELD        log the value of that game field
//   layout            log the aircraft on the stage: link, the player's mark, position
//   resizes WxH       from now on each new kind of screen is resized once it is shot, to WxH
//                     and back to the size before by turns, and shot again as resized-KIND
// and ends the run when the plan is done (status 0; 3 when it is stuck). Whenever the host's
// test message stands over the game, its cross is pressed first, and the DONE of an
// unlocked-aircraft screen next. The first three "screen KIND ..." lines are shot on the frame
// they appear into the shots folder (if one is given) as KIND.png, KIND-2.png and KIND-3.png,
// with KIND.txt listing the names and texts then on the stage, and again 45 frames later as
// KIND-later.png. What it does and reads is logged as "driver ..." lines.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/geom/Point.h"
#include "rt/input/InputEvent.h"

namespace rt {
class DisplayObject;
class SharedObject;
class Sprite;
}  // namespace rt

namespace skyrend {

class GameRoot;

// How the driver presses a target.
struct Press {
  bool firesOnPress = false;  // a button without caption: released in the same frame
  bool once = true;           // never pressed again once pressed
};

class ScreenDriver {
 public:
  ScreenDriver(GameRoot& g, const std::vector<std::string>& plan, std::string shots = "");
  ~ScreenDriver();
  ScreenDriver(const ScreenDriver&) = delete;
  ScreenDriver& operator=(const ScreenDriver&) = delete;

 private:
  struct Instruction {
    std::string verb, argument;
  };
  struct Timed {
    std::int64_t frame;
    rt::InputEvent event;
  };

  void heard(std::string_view line);
  // What the frame showed: fields read, screens shot; after everything else of the frame.
  void endOfFrame();
  // The driver's move of the frame: its input, then the plan.
  void act();
  void watchFields();
  void shootScreens();
  // Runs the current instruction; true when it is done.
  bool step(const Instruction& instruction);
  // One move of the campaign's own course: true when it did something.
  bool playAlong();
  bool flyOrEnd();
  // Presses the settled, uncovered, not yet pressed object; false when there is none.
  bool pressIfReady(const std::shared_ptr<rt::DisplayObject>& target, const std::string& what, Press press = {});
  void shoot(const std::string& name);
  void resize(int width, int height);
  void finish(int status, const std::string& why);

  GameRoot& g_;
  std::vector<Instruction> plan_;
  std::size_t next_ = 0;
  std::string shots_;
  int sink_ = -1, pump_ = -1;
  std::shared_ptr<rt::Sprite> ticker_;
  std::int64_t frame_ = 0, idleSince_ = 0, waitUntil_ = 0, coolDownUntil_ = 0;
  std::vector<std::string> lines_;       // heard since the current instruction began
  std::vector<std::string> frameLines_;  // heard this frame
  std::map<std::string, int> screensSeen_;
  std::deque<Timed> input_;
  std::vector<std::weak_ptr<rt::DisplayObject>> pressed_;
  // The targets asked for lately, with where they stood and for how many frames.
  struct Settling {
    std::weak_ptr<rt::DisplayObject> target;
    rt::Point at;
    int frames;
    std::int64_t seen;
  };
  std::vector<Settling> settling_;
  std::shared_ptr<rt::SharedObject> save_;
  std::string storedPosition_;
  double step_ = -1;
  bool inFlight_ = false;
  // The world layer of the last flight seen and the storyteller box last seen, only compared.
  const void* flightLayer_ = nullptr;
  const void* storyteller_ = nullptr;
  std::int64_t flightSince_ = 0;
  std::string loseFor_;
  struct Later {
    std::int64_t frame;
    std::string name;
  };
  std::vector<Later> laterShots_;
  int resizeWidth_ = 0, resizeHeight_ = 0;
  bool finished_ = false;
};

}  // namespace skyrend
