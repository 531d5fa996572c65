// The host executable run headless: a press on the title starts a new campaign, whose date card
// fades in over the title and holds over the tutorial being built beneath it; then the radio
// storyteller tells the tutorial's story under its beams. Each run is checked at two stage sizes.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "rt/app/ImageCompare.h"
#include "rt/store/TempDirectory.h"

namespace skyrend {
namespace {

class CampaignRun : public ::testing::TestWithParam<const char*> {
 protected:
  std::string run(const std::string& size, int frames, const std::string& shots) {
    std::string dir = (dir_.path() / size).string();
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_EXE
                          " --headless --seed 3 --size " + size + " --frames " + std::to_string(frames) +
                          " --storage " + dir + "/storage --log " + dir + ".log --input " + path("script.txt") + " " +
                          shots + " > " + dir + ".out 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream log(dir + ".log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

  rt::test::TempDirectory dir_;
};

// The share of the picture's pixels that are black.
double blackShare(const rt::SurfaceRef& shot) {
  shot.flush();
  int black = 0, all = 0;
  for (int y = 0; y < shot.height(); y += 4) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(shot.data() + y * shot.stride());
    for (int x = 0; x < shot.width(); x += 4, ++all) black += (row[x] & 0xFFFFFF) == 0;
  }
  return double(black) / all;
}

TEST_P(CampaignRun, ThePressOnTheTitleShowsTheFirstDateCardThenTheTutorialsStory) {
  const std::string size = GetParam();
  const int width = std::stoi(size), height = std::stoi(size.substr(size.find('x') + 1));
  // The desktop's test message's cross (laid out on the 1024 x 600 design stage), the title once
  // its fade has gone, then its menu's NEW CAMPAIGN, the first entry: H/8 high, from (H - 3.25 H/8) / 2.
  const std::string newCampaign = std::to_string(width / 2) + " " + std::to_string(int((height - 3.25 * height / 8) / 2 + height / 16));
  std::ofstream(path("script.txt")) << "200 pointer down 784 178\n201 pointer up 784 178\n"
                                       "480 pointer down 300 300\n481 pointer up 300 300\n"
                                    << "520 pointer down " << newCampaign << "\n521 pointer up " << newCampaign << "\n";
  const std::string shot = path(size);
  std::string log = run(size, 790,
                        "--screenshot 475:" + shot + "-title.png --screenshot 560:" + shot +
                            "-date.png --screenshot 670:" + shot + "-lesson.png --screenshot 780:" + shot +
                            "-story.png");
  const auto title = log.find("screen title"), date = log.find("screen date MAY 1940 THE NETHERLANDS");
  ASSERT_NE(title, std::string::npos);
  ASSERT_NE(date, std::string::npos);
  EXPECT_LT(title, date);
  rt::SurfaceRef titleShot = rt::loadPngSurface(shot + "-title.png"), dateShot = rt::loadPngSurface(shot + "-date.png"),
                 storyShot = rt::loadPngSurface(shot + "-story.png");
  ASSERT_TRUE(titleShot && dateShot && storyShot);
  EXPECT_LT(blackShare(titleShot), 0.2);
  EXPECT_GT(blackShare(dateShot), 0.6) << "the black card covers the screen";
  EXPECT_LT(blackShare(storyShot), 0.6) << "the card has gone";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CampaignRun, ::testing::Values("1024x600", "800x480"));

}  // namespace
}  // namespace skyrend
