// The host executable run headless on a recorded script: NEW CAMPAIGN on the title's menu starts the
// campaign's first mission, its skip button goes on to step 3, the film there is skipped, and
// mission 3, its story skipped, is flown by touch (a long left turn, then straight on) away from
// the transporters until they are out of range, the failure screen says so and the desk of
// mission 3 opens. Two runs with one seed end the
// same way, frame for frame.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../GameWorld.h"
#include "game/GameRoot.h"
#include "game/flight/PlayEnd.h"
#include "game/setup/Setup.h"
#include "rt/app/ImageCompare.h"
#include "rt/display/Stage.h"
#include "rt/store/TempDirectory.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

class MissionRun : public ::testing::Test {
 protected:
  // Runs the script for `frames` frames into the folder `name`; the run's log.
  std::string run(const std::string& name, int frames, const std::string& shots) {
    std::string dir = (dir_.path() / name).string();
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_EXE
                          " --headless --seed 5 --frames " + std::to_string(frames) + " --storage " + dir +
                          "/storage --log " + dir + ".log --input " + path("script.txt") + " " + shots + " > " + dir +
                          ".out 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream log(dir + ".log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  // The failure screen's reason line as this build draws it on a 1024x600 stage, and where.
  struct Reason {
    rt::SurfaceRef picture;
    rt::Rectangle area;
  };
  Reason failureReason(const std::string& reason) {
    GameWorld world(1024, 600, dir_.path() / "reference");
    GAME_SETUP(*world.g);
    LEVEL_FAILED(*world.g, reason, false);
    Reason r{world.harness().screenshot(), {}};
    for (const auto& child : world.g->children())
      if (child->name() == "MISSION_FAILED_SCREEN")
        for (const auto& part : std::static_pointer_cast<rt::DisplayObjectContainer>(child)->children())
          if (auto drawing = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part))
            if (auto text = drawing->getChildByName("TEXT1")) r.area = text->getBounds(&world.harness().stage());
    return r;
  }
  // True when the two pictures have the same pixels inside the area.
  static bool sameInside(const rt::SurfaceRef& a, const rt::SurfaceRef& b, const rt::Rectangle& area) {
    if (!a || !b || a.width() != b.width() || a.height() != b.height()) return false;
    a.flush();
    b.flush();
    for (int y = std::max(0, int(area.y)); y < std::min(a.height(), int(area.y + area.height) + 1); ++y)
      for (int x = std::max(0, int(area.x)); x < std::min(a.width(), int(area.x + area.width) + 1); ++x)
        if (std::memcmp(a.data() + y * a.stride() + 4 * x, b.data() + y * b.stride() + 4 * x, 4) != 0) return false;
    return true;
  }

  rt::test::TempDirectory dir_;
};

TEST_F(MissionRun, MissionThreeFlownAwayOnATouchScriptEndsTheSameWayEveryRun) {
  std::ofstream(path("script.txt")) << "# the test message's cross, the title once its fade has gone, its menu's NEW CAMPAIGN,\n"
                                       "# then the tutorial's skip button\n"
                                       "200 pointer down 784 178\n201 pointer up 784 178\n"
                                       "480 pointer down 512 300\n481 pointer up 512 300\n"
                                       "520 pointer down 512 216\n521 pointer up 512 216\n"
                                       "690 pointer down 878 135\n691 pointer up 878 135\n"
                                       "# the first film's SKIP, then the SKIP of mission 3's story\n"
                                       "780 pointer down 512 27\n781 pointer up 512 27\n"
                                       "860 pointer down 512 50\n861 pointer up 512 50\n"
                                       "# mission 3: a long left turn, then straight on\n"
                                       "889 touch begin 1 60 540\n1009 touch end 1 60 540\n";
  std::string shots[2];
  std::string logs[2];
  // The first run also looks every 15 frames from the turn on: the failure screen holds its
  // reason for more than 60 frames, whenever the range runs out.
  constexpr int kFirstLook = 1400, kLastLook = 3615, kEvery = 15;
  std::string looks;
  for (int frame = kFirstLook; frame <= kLastLook; frame += kEvery)
    looks += " --screenshot " + std::to_string(frame) + ":" + path("look" + std::to_string(frame) + ".png");
  for (int i = 0; i < 2; ++i) {
    std::string name = "run" + std::to_string(i);
    shots[i] = path(name);
    logs[i] = run(name, 3620,
                  "--screenshot 670:" + shots[i] + "-mission1.png --screenshot 840:" + shots[i] +
                      "-mission3.png --screenshot 1840:" + shots[i] + "-away.png --screenshot 3520:" + shots[i] +
                      "-desk.png" + (i == 0 ? looks : ""));
  }
  for (const std::string& log : logs) {
    EXPECT_GE(count(log, "API log:screen title"), 1);
    EXPECT_EQ(count(log, "API log:briefing desk 3"), 1);
    EXPECT_EQ(count(log, "new Timer(2000,1) - line 124"), 0) << "never shot down: out of range is the only way left";
  }
  for (const char* shot : {"-mission1.png", "-mission3.png", "-away.png", "-desk.png"}) {
    rt::SurfaceRef first = rt::loadPngSurface(shots[0] + shot), second = rt::loadPngSurface(shots[1] + shot);
    ASSERT_TRUE(first && second) << shot;
    rt::ImageDifference d = rt::compareImages(first, second, 0);
    EXPECT_TRUE(d.matches()) << shot << ": " << d.pixelsOverTolerance << " pixels differ " << d.error;
  }
  Reason said = failureReason("TRANSPORTERS OUT OF RANGE"), other = failureReason("BOMBERS OUT OF RANGE");
  ASSERT_GT(said.area.width, 0);
  ASSERT_FALSE(sameInside(said.picture, other.picture, said.area)) << "the area shows which reason it is";
  int shown = 0;
  for (int frame = kFirstLook; frame <= kLastLook; frame += kEvery)
    shown += sameInside(rt::loadPngSurface(path("look" + std::to_string(frame) + ".png")), said.picture, said.area);
  EXPECT_GE(shown, 3) << "\"TRANSPORTERS OUT OF RANGE\" on the failure screen";
}


// The red, green and blue of a pixel of a shot.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
Rgb pixel(const rt::SurfaceRef& shot, int x, int y) {
  const unsigned char* p = shot.data() + y * shot.stride() + 4 * x;
  return {p[2], p[1], p[0]};
}

TEST_F(MissionRun, MissionOnesHudStopsPlayOnTheLifeIndicatorAndFollowsAResize) {
  std::ofstream(path("script.txt")) << "# the test message's cross, the title, its menu's NEW CAMPAIGN, the story's SKIP\n"
                                       "200 pointer down 784 178\n201 pointer up 784 178\n"
                                       "480 pointer down 512 300\n481 pointer up 512 300\n"
                                       "520 pointer down 512 216\n521 pointer up 512 216\n"
                                       "690 pointer down 512 50\n691 pointer up 512 50\n"
                                       "# the life indicator opens the pause menu\n"
                                       "830 pointer down 40 40\n831 pointer up 40 40\n"
                                       "910 resize 800x480\n";
  std::string log = run("hud", 950,
                        "--screenshot 800:" + path("play800.png") + " --screenshot 810:" + path("play810.png") +
                            " --screenshot 860:" + path("paused860.png") + " --screenshot 890:" + path("paused890.png") +
                            " --screenshot 940:" + path("resized.png"));
  EXPECT_EQ(count(log, "briefing desk"), 0);
  rt::SurfaceRef play = rt::loadPngSurface(path("play800.png")), later = rt::loadPngSurface(path("play810.png"));
  rt::SurfaceRef paused = rt::loadPngSurface(path("paused860.png")), still = rt::loadPngSurface(path("paused890.png"));
  rt::SurfaceRef resized = rt::loadPngSurface(path("resized.png"));
  ASSERT_TRUE(play && later && paused && still && resized);
  EXPECT_FALSE(rt::compareImages(play, later, 0).matches()) << "mission 1 flies";
  EXPECT_TRUE(rt::compareImages(paused, still, 0).matches()) << "nothing moves behind the pause menu";
  // The HUD at 1024x600: the steering buttons' arrows in the bottom corners, the radar at the top
  // right and the life indicator's red heart at the top left stay put while the world moves.
  const Rgb white{255, 255, 255}, dimmed{127, 127, 127};
  struct Point {
    int x, y;
  };
  const Point arrows[] = {{58, 541}, {965, 541}}, radar{964, 60}, heart{40, 40};
  for (const Point& p : arrows) {
    EXPECT_EQ(pixel(play, p.x, p.y), white);
    EXPECT_EQ(pixel(paused, p.x, p.y), dimmed) << "under the pause menu's shade";
  }
  // The radar's blips and the heart's beat change a few pixels between frames: each stays its
  // colour where it stands, in either frame.
  for (const rt::SurfaceRef* shot : {&play, &later}) {
    Rgb red = pixel(*shot, heart.x, heart.y);
    EXPECT_TRUE(red.r > red.g && red.r > red.b);
  }
  Rgb green = pixel(play, radar.x, radar.y), greenLater = pixel(later, radar.x, radar.y);
  EXPECT_TRUE((green.g > green.r && green.g > green.b) || (greenLater.g > greenLater.r && greenLater.g > greenLater.b));
  // At 800x480 the HUD is built again for the new size: the buttons in the new corners, the radar
  // at the new right edge.
  ASSERT_EQ(resized.width(), 800);
  ASSERT_EQ(resized.height(), 480);
  for (const Point& p : {Point{48, 432}, Point{752, 432}}) EXPECT_EQ(pixel(resized, p.x, p.y), dimmed) << p.x;
  Rgb moved = pixel(resized, 752, 47);
  EXPECT_TRUE(moved.g > moved.r && moved.g > moved.b);
}

}  // namespace
}  // namespace skyrend
