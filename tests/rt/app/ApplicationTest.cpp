/*
 * Drives the headless runtime through a Harness, which owns a stage and moves a virtual clock on
 * by whole frames, and checks what a script, a listener or a screenshot can see of it. Input is
 * queued or scripted first, then step() runs the frames in which listeners fire, so the expected
 * values are frame numbers and pixel counts that do not depend on the machine's speed. The frame
 * pumps, the device info and the random source are reached through free functions rather than
 * through the harness, so a test that changes them affects more than its own objects.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/DeviceInfo.h"
#include "rt/app/Harness.h"
#include "rt/app/NativeApplication.h"
#include "rt/app/NativeWindow.h"
#include "rt/core/Random.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/AccelerometerEvent.h"
#include "rt/event/MouseEvent.h"
#include "rt/event/TimerEvent.h"
#include "rt/input/Accelerometer.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "rt/time/Timer.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

using K = InputEvent::Kind;

TEST(Application, FramePhasesRunInOrder) {
  Harness h;
  std::vector<std::string> order;
  auto sprite = std::make_shared<Sprite>();
  sprite->addEventListener(MouseEvent::MOUSE_MOVE, [&](Event&) { order.push_back("input"); });
  h.stage().addChild(sprite);
  // The filled 10x10 square gives the sprite an area to hit, so the pointer at (5, 5) lands on it.
  // Without it no mouse event would name the sprite as its target.
  sprite->graphics().beginFill(0);
  sprite->graphics().drawRect(0, 0, 10, 10);
  // A delay of 1 ms is shorter than one frame at 30 frames a second (about 33 ms), so the timer is
  // already due in the single step below.
  Timer timer(1, 1);
  timer.addEventListener(TimerEvent::TIMER, [&](Event&) { order.push_back("timers"); });
  timer.start();
  int pumps[] = {
      addFramePump(FramePhase::Network, [&] { order.push_back("network"); }),
      addFramePump(FramePhase::Native, [&] { order.push_back("native"); }),
      addFramePump(FramePhase::Render, [&] { order.push_back("render"); }),
  };
  EventDispatcher offList;  // enterFrame reaches objects off the display list too
  offList.addEventListener(Event::ENTER_FRAME, [&](Event&) { order.push_back("enterFrame"); });
  h.pointerMove(5, 5);
  h.step();
  // The pumps are registered outside the harness and their callbacks hold a reference to the local
  // order, so they must be gone before it is.
  for (int id : pumps) removeFramePump(id);
  EXPECT_EQ(order, (std::vector<std::string>{"input", "timers", "network", "native", "enterFrame", "render"}));
}

TEST(Application, HeadlessClockRunsAtTheStageFrameRate) {
  Harness h;
  EXPECT_EQ(h.stage().frameRate(), 30);  // before a module sets its own
  std::vector<std::int64_t> fired;
  // Starting the timer in a later frame shows that its delay counts from start() and not from
  // frame 0: 1000 ms at 30 frames a second is 30 frames, so it fires in frame 4 + 30 = 34.
  h.step(4);  // timer started in frame 4
  Timer timer(1000, 1);
  timer.addEventListener(TimerEvent::TIMER, [&](Event&) { fired.push_back(h.frame()); });
  timer.start();
  h.step(40);
  EXPECT_EQ(fired, std::vector<std::int64_t>{34});

  h.stage().setFrameRate(60);
  double before = Clock::nowMs();
  h.step(60);
  // The new rate makes 60 frames last 1000 ms. A frame of 1000/60 ms has no exact binary form,
  // hence the small tolerance on the sum.
  EXPECT_NEAR(Clock::nowMs() - before, 1000, 1e-6);
}

TEST(Application, ScriptedFocusResizeAndTilt) {
  Harness h({.width = 800, .height = 480});
  auto& app = NativeApplication::nativeApplication();
  std::vector<std::string> heard;
  Sprite root;  // a module root, not on the display list
  Handler onFocus = [&](Event& e) { heard.push_back(e.type() + "@" + std::to_string(h.frame())); };
  root.addEventListener(Event::ACTIVATE, onFocus);
  root.addEventListener(Event::DEACTIVATE, onFocus);
  // Under noScale the stage size follows the window, which is what makes the scripted resize show
  // up as a RESIZE event with the new size.
  h.stage().setScaleMode("noScale");
  h.stage().addEventListener(Event::RESIZE, [&](Event&) {
    heard.push_back("resize " + std::to_string(h.stage().stageWidth()) + "x" + std::to_string(h.stage().stageHeight()));
  });
  // The number that opens a script line is the frame in which it takes effect, as the deactivate@2
  // and activate@3 entries confirm.
  h.app().setInputScript(InputScript::parse("2 deactivate\n3 activate\n4 resize 640x360\n5 tilt 0.3\n"));
  h.step(5);
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate@2", "activate@3", "resize 640x360"}));
  EXPECT_TRUE(app.active());

  // The headless device reports no accelerometer, so the flag is set by hand before one is
  // created. The tilt was scripted for frame 5, which has already run, so the later steps also
  // show that the value is kept for listeners that arrive afterwards.
  deviceInfo().hasAccelerometer = true;
  Accelerometer accelerometer;
  double x = 0;
  accelerometer.addEventListener(AccelerometerEvent::UPDATE,
                                 [&](Event& e) { x = dynamic_cast<AccelerometerEvent&>(e).accelerationX; });
  h.step(5);
  EXPECT_EQ(x, 0.3);
}

TEST(Application, HeadlessDeviceAndSeededRandomSource) {
  Harness first({.seed = 7});
  double a = randomNumber();
  EXPECT_FALSE(deviceInfo().hasAccelerometer);
  EXPECT_FALSE(Accelerometer::isSupported());
  EXPECT_EQ(first.stage().fullScreenWidth(), 1920);
  EXPECT_EQ(first.stage().fullScreenHeight(), 1080);
  EXPECT_FALSE(NativeWindow::isSupported());
  EXPECT_THROW(NativeWindow{}, IllegalOperationError);
  first.step();
  // A new harness with the same seed restarts the shared random source, so the first number drawn
  // repeats even though the first harness still exists and has run a frame.
  Harness second({.seed = 7});
  EXPECT_EQ(randomNumber(), a);
}

TEST(Application, ProgrammaticWindowSizeIsTheStageSizeUnderNoScale) {
  Harness h;
  EXPECT_EQ(h.stage().stageWidth(), 1024);
  EXPECT_EQ(h.stage().stageHeight(), 600);
  h.stage().setScaleMode("noScale");
  // The new size is visible on the stage and in the rendered picture at once, with no step() in
  // between.
  h.app().setMainWindowSize(700, 400);
  EXPECT_EQ(h.stage().stageWidth(), 700);
  EXPECT_EQ(h.stage().stageHeight(), 400);
  EXPECT_EQ(h.app().renderNow().width(), 700);
}

TEST(Harness, FindPressAndCompareScreenshots) {
  Harness h({.width = 320, .height = 200});
  h.stage().setColor(0x000000);
  auto button = std::make_shared<Sprite>();
  button->setName("play");
  button->graphics().beginFill(0xFF0000);
  button->graphics().drawRect(0, 0, 100, 50);
  button->setX(200);
  button->setY(120);
  int clicks = 0;
  button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
  // The button sits inside a holder, so the search by name has to go below the stage's direct
  // children.
  auto holder = std::make_shared<Sprite>();
  holder->addChild(button);
  h.stage().addChild(holder);

  auto found = h.findByName("play");
  ASSERT_EQ(found.get(), button.get());
  EXPECT_EQ(h.findByName("missing"), nullptr);
  EXPECT_EQ(h.findByText("no such caption"), nullptr);
  // The button covers x 200 to 300 and y 120 to 170 on the stage, so its centre is (250, 145).
  Point centre = h.centreOf(*found);
  EXPECT_EQ(centre, Point(250, 145));
  h.press(*found);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(h.field(*found, "x").toNumber(), 200);

  // The process id keeps test processes that run at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("harness-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string golden = (dir / "golden.png").string();
  ASSERT_TRUE(writePngSurface(h.screenshot(), golden));
  EXPECT_TRUE(h.compareWithPng(golden, 0).matches());
  button->setX(0);  // 5000 pixels change colour
  ImageDifference moved = h.compareWithPng(golden, 8);
  EXPECT_TRUE(moved.sameSize);
  // The old and new places do not overlap: 5000 pixels turn from red to black and 5000 from black
  // to red. The red channel goes between 0 and 255, which gives the largest difference.
  EXPECT_EQ(moved.pixelsOverTolerance, 10000);
  EXPECT_EQ(moved.maxChannelDifference, 255);
  // A comparison that fails leaves the current picture beside the golden one, under the golden
  // name with a suffix.
  EXPECT_TRUE(std::filesystem::exists(golden + ".actual.png"));
  // A golden picture that does not exist counts as a mismatch and does not throw.
  EXPECT_FALSE(h.compareWithPng((dir / "absent.png").string(), 8).matches());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rt
