/*
 * Tests timers, timeouts and frame pumps on a virtual clock that moves only when a test steps it.
 * A step begins a clock frame and then runs the Timers phase, which fires what has come due by
 * that frame's time. At 30 fps frame n stands at n * 1000 / 30 ms, so tests can expect exact frame
 * numbers, and a short delay can tick several times in one frame. Timers are registered outside
 * the test objects, which is why the fixture stops them all before and after each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "rt/event/TimerEvent.h"
#include "rt/core/CodeDomain.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "rt/time/Timeout.h"
#include "rt/time/Timer.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

// Drives the virtual clock and the Timers phase the way the frame loop does.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { restart(30); }
  void TearDown() override { Timer::stopAll(); }

  // Timers are stopped before the clock is reset, so none is left waiting for a due time on the
  // old time line. Tests may call this again to change the frame rate midway.
  void restart(double fps) {
    Timer::stopAll();
    Clock::setMode(Clock::Mode::Virtual);
    Clock::reset();
    Clock::setFrameRate(fps);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The clock has to move first: the phase compares due times with the frame that has just
      // begun, and listeners read its number.
      Clock::beginFrame();
      runFramePhase(FramePhase::Timers);
    }
  }
  // Goes forward only. A target at or before the current frame gives a count of zero or less, and
  // the loop does not run.
  void stepTo(std::int64_t frame) { step(int(frame - Clock::frame())); }
};

TEST(FramePump, PumpsAddedOrRemovedWhileTheirPhaseRuns) {
  std::vector<std::string> ran;
  // Both are captured by reference and read when the pump runs, so `later` can be filled in after
  // `first` is made. Zero in `added` means not added yet and keeps the second run from adding
  // another.
  int later = 0, added = 0;
  int first = addFramePump(FramePhase::Native, [&] {
    ran.push_back("first");
    removeFramePump(later);  // goes before its turn: what it works on may be gone
    if (!added) added = addFramePump(FramePhase::Native, [&] { ran.push_back("added"); });
  });
  later = addFramePump(FramePhase::Native, [&] { ran.push_back("later"); });
  // The pump added during this run must wait for the next one, and the removed one must not get
  // its turn. In the second run `first` removes `later` again, which has to be harmless.
  runFramePhase(FramePhase::Native);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  ran.clear();
  runFramePhase(FramePhase::Native);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
  // The pumps outlive the test unless removed, and their lambdas refer to its local variables.
  removeFramePump(first);
  removeFramePump(added);
}

// The due time is the start frame's time plus the delay. At 30 fps, starting in frame 1 (33.3 ms)
// with a delay of 50 gives 83.3: frame 2 at 66.7 is too early, frame 3 at 100 fires. A delay of 0
// still waits for the next frame. The delays of 1000 fall exactly on a frame's time, where a
// rounding error would cost a whole frame.
TEST_F(TimerTest, OneShotFiresInTheFirstFrameAtOrPastItsDueTime) {
  struct Case {
    double fps;
    int startFrame;
    double delay;
    std::int64_t expectedFrame;
  } cases[] = {
      {30, 1, 1000, 31}, {30, 7, 1000, 37}, {30, 0, 1000, 30}, {24, 3, 1000, 27},
      {60, 1, 1000, 61}, {30, 1, 50, 3},    {30, 1, 0, 2},     {30, 5, 33.3, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("fps " + std::to_string(c.fps) + " start " + std::to_string(c.startFrame) + " delay " +
                 std::to_string(c.delay));
    restart(c.fps);
    stepTo(c.startFrame);
    Timer timer(c.delay, 1);
    std::vector<std::int64_t> fired;
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) { fired.push_back(Clock::frame()); });
    timer.start();
    // The 40 frames beyond the expected one would reveal a second firing.
    step(int(c.expectedFrame - c.startFrame) + 40);
    EXPECT_EQ(fired, std::vector<std::int64_t>{c.expectedFrame});
    EXPECT_FALSE(timer.running());
  }
}

TEST_F(TimerTest, RepeatingTimerShorterThanAFrameKeepsItsRate) {
  stepTo(4);
  Timer timer(10);
  std::vector<int> counts;
  timer.addEventListener(TimerEvent::TIMER, [&](Event&) { counts.push_back(timer.currentCount()); });
  timer.start();
  // Thirty frames are 1000 ms, so a delay of 10 must tick 100 times, three or four per frame. The
  // listener has to see the count go up by one each time, not the frame's total.
  step(30);
  ASSERT_EQ(counts.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(counts[i], i + 1);
  EXPECT_TRUE(timer.running());
}

TEST_F(TimerTest, TicksOfSeveralTimersRunInDueOrderWithinAFrame) {
  std::vector<std::string> order;
  Timer a(10), b(25);
  a.addEventListener(TimerEvent::TIMER, [&](Event&) { order.push_back("a" + std::to_string(a.currentCount())); });
  b.addEventListener(TimerEvent::TIMER, [&](Event&) { order.push_back("b" + std::to_string(b.currentCount())); });
  a.start();
  b.start();
  // Draining one timer after the other would give a1, a2, a3, b1 instead.
  step();  // t = 33.3: a at 10, 20, 30; b at 25
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "b1", "a3"}));
}

TEST_F(TimerTest, RepeatCountEndsWithOneCompleteEvent) {
  Timer timer(100, 3);
  std::vector<std::string> events;
  for (const char* type : {TimerEvent::TIMER, TimerEvent::TIMER_COMPLETE})
    timer.addEventListener(type, [&](Event& e) { events.push_back(e.type() + std::to_string(timer.currentCount())); });
  timer.start();
  step(60);
  // The last tick comes before the complete event, and the count still reads 3 when that arrives.
  EXPECT_EQ(events, (std::vector<std::string>{"timer1", "timer2", "timer3", "timerComplete3"}));
  EXPECT_FALSE(timer.running());

  // A finished timer can run again once its count is back at 0. Three frames are 100 ms, just
  // enough for one tick.
  timer.reset();
  EXPECT_EQ(timer.currentCount(), 0);
  timer.start();
  step(3);
  EXPECT_EQ(timer.currentCount(), 1);
}

// In the first frame three ticks of each timer fall due, at 10, 20 and 30 ms. A stop in the second
// tick must hold back the third, although it is already due. A reset in the first must end the
// run, so the repeat count of 2 is not reached and no complete event follows.
TEST_F(TimerTest, HandlerThatStopsOrResetsItsTimerWins) {
  Timer stopping(10);
  stopping.addEventListener(TimerEvent::TIMER, [&](Event&) {
    if (stopping.currentCount() == 2) stopping.stop();
  });
  Timer resetting(10, 2);
  int completes = 0;
  resetting.addEventListener(TimerEvent::TIMER, [&](Event&) { resetting.reset(); });
  resetting.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
  stopping.start();
  resetting.start();
  step(10);
  EXPECT_EQ(stopping.currentCount(), 2);
  EXPECT_FALSE(stopping.running());
  EXPECT_EQ(resetting.currentCount(), 0);
  EXPECT_EQ(completes, 0);
}

TEST_F(TimerTest, RunningTimerWithoutOtherOwnersKeepsTicking) {
  int ticks = 0;
  {
    auto timer = std::make_shared<Timer>(100, 2);
    timer->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    timer->start();
  }
  // The test's own pointer is gone by now, so something else must keep the running timer alive.
  // Ten frames cover both ticks, at 100 and 200 ms.
  step(10);
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, TimersOfAnUnloadedDomainStop) {
  auto domain = std::make_shared<CodeDomain>("module");
  int timerTicks = 0, timeouts = 0;
  std::shared_ptr<Timer> timer;
  {
    // What is created while the scope is open belongs to the domain, the timer as well as the
    // timeout.
    CodeDomain::Scope scope(domain);
    timer = std::make_shared<Timer>(50);
    timer->addEventListener(TimerEvent::TIMER, [&](Event&) { ++timerTicks; });
    timer->start();
    setTimeout([&] { ++timeouts; }, 500);
  }
  // Two frames are 66.7 ms: past the tick at 50, short of the one at 100 and of the timeout at
  // 500.
  step(2);
  EXPECT_EQ(timerTicks, 1);
  domain->unload();
  // The test still owns the timer, so it is the unload that stopped it and not its destruction.
  EXPECT_FALSE(timer->running());
  step(30);
  EXPECT_EQ(timerTicks, 1);
  EXPECT_EQ(timeouts, 0);
}

TEST_F(TimerTest, ALongLivedDomainKeepsNoCleanupForTimersThatAreGone) {
  auto domain = std::make_shared<CodeDomain>("module");
  int fired = 0;
  std::uint32_t interval = 0;
  {
    CodeDomain::Scope scope(domain);
    // Each round leaves three things that need no cleanup later: a timer destroyed unstarted, a
    // timeout that fires within the two frames below, and one cleared at once. Only the second
    // kind counts, hence 50.
    for (int i = 0; i < 50; ++i) {
      Timer dropped(10);
      setTimeout([&] { ++fired; }, 10);
      clearTimeout(setTimeout([&] { ++fired; }, 10));
    }
    interval = setInterval([&] { ++fired; }, 1000);
  }
  step(2);
  EXPECT_EQ(fired, 50);
  // Only the running interval (and its timer) still need the unload.
  EXPECT_EQ(domain->cleanupCount(), 2u);
  domain->unload();
  // Forty frames are 1333 ms, enough for the interval of 1000 to show itself had it survived the
  // unload.
  step(40);
  EXPECT_EQ(fired, 50);
  // Clearing an interval that the unload has already ended must do no harm.
  clearInterval(interval);
}

TEST_F(TimerTest, SetTimeoutAndSetInterval) {
  std::vector<std::string> calls;
  setTimeout([&] { calls.push_back("once@" + std::to_string(Clock::frame())); }, 100);
  std::uint32_t cleared = setTimeout([&] { calls.push_back("cleared"); }, 100);
  std::uint32_t interval = 0;
  // The callback reads `interval` by reference when it runs, by which time the id has been
  // assigned.
  interval = setInterval(
      [&] {
        calls.push_back("every@" + std::to_string(Clock::frame()));
        // The call is recorded first, so the size includes it. The second interval call is the
        // third entry and clears its own interval from inside the callback.
        if (calls.size() >= 3) clearInterval(interval);
      },
      200);
  clearTimeout(cleared);
  clearTimeout(987654);  // unknown ids are ignored
  step(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"once@3", "every@6", "every@12"}));
}

TEST_F(TimerTest, BadDelayIsARangeError) {
  // NaN needs its own case because it fails every ordered comparison, so a plain test for less
  // than zero would let it pass.
  for (double delay : {-1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(Timer{delay}, RangeError);
    Timer timer(10);
    EXPECT_THROW(timer.setDelay(delay), RangeError);
  }
}

TEST_F(TimerTest, ChangingTheDelayOfARunningTimerRestartsItsInterval) {
  Timer timer(1000);
  std::vector<std::int64_t> frames;
  timer.addEventListener(TimerEvent::TIMER, [&](Event&) { frames.push_back(Clock::frame()); });
  timer.start();
  step(10);
  timer.setDelay(100);  // from frame 10, t = 333.3
  step(10);
  // The new delay counts from the moment of the change: 333.3 + 100 is 433.3, which is frame 13,
  // then every third frame. The tick once due at 1000 ms is dropped.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{13, 16, 19}));
}

}  // namespace
}  // namespace rt
