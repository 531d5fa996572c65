// The host executable run headless on a recorded script: a press on the title starts the
// campaign's first mission, its skip button goes on to step 3, the film there is skipped, and
// mission 3, its story skipped, is flown by touch (a long left turn, then straight on) away from
// the transporters until they are out of range and the desk of mission 3 opens. Two runs with one seed end the same way, frame for frame.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "rt/app/ImageCompare.h"
#include "rt/store/TempDirectory.h"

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

  rt::test::TempDirectory dir_;
};

TEST_F(MissionRun, MissionThreeFlownAwayOnATouchScriptEndsTheSameWayEveryRun) {
  std::ofstream(path("script.txt")) << "# the title once its fade has gone, then the tutorial's skip button\n"
                                       "300 pointer down 512 300\n301 pointer up 512 300\n"
                                       "470 pointer down 878 135\n471 pointer up 878 135\n"
                                       "# the first film's SKIP, then the SKIP of mission 3's story\n"
                                       "560 pointer down 512 27\n561 pointer up 512 27\n"
                                       "640 pointer down 512 50\n641 pointer up 512 50\n"
                                       "# mission 3: a long left turn, then straight on\n"
                                       "669 touch begin 1 60 540\n789 touch end 1 60 540\n";
  std::string shots[2];
  std::string logs[2];
  for (int i = 0; i < 2; ++i) {
    std::string name = "run" + std::to_string(i);
    shots[i] = path(name);
    logs[i] = run(name, 3400,
                  "--screenshot 450:" + shots[i] + "-mission1.png --screenshot 620:" + shots[i] +
                      "-mission3.png --screenshot 1620:" + shots[i] + "-away.png --screenshot 3300:" + shots[i] +
                      "-desk.png");
  }
  for (const std::string& log : logs) {
    EXPECT_GE(count(log, "API log:title screen"), 1);
    EXPECT_EQ(count(log, "API log:briefing desk 3"), 1);
    EXPECT_EQ(count(log, "new Timer(2000,1) - line 124"), 0) << "never shot down: out of range is the only way left";
  }
  for (const char* shot : {"-mission1.png", "-mission3.png", "-away.png", "-desk.png"}) {
    rt::SurfaceRef first = rt::loadPngSurface(shots[0] + shot), second = rt::loadPngSurface(shots[1] + shot);
    ASSERT_TRUE(first && second) << shot;
    rt::ImageDifference d = rt::compareImages(first, second, 0);
    EXPECT_TRUE(d.matches()) << shot << ": " << d.pixelsOverTolerance << " pixels differ " << d.error;
  }
}

}  // namespace
}  // namespace skyrend
