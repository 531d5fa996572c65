// The contact-sheet tool run as a process: a labelled sheet of every drawing and picture of the
// catalogue, and one of every aircraft kind at play size, a row per nation's colours.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/library/AircraftArt.h"
#include "game/library/Catalogue.h"
#include "rt/app/ImageCompare.h"
#include "rt/store/TempDirectory.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;
using library::AssetKind;
using library::Catalogue;

constexpr std::uint32_t kPaper = 0xFFF4F1EA;

class ContactSheetRun : public ::testing::Test {
 protected:
  // The tool's exit status with these arguments; its output in `output`.
  int run(const std::string& arguments) {
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_CONTACT_SHEET " " + arguments +
                          " > " + path("output.txt") + " 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(path("output.txt"));
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  static std::uint32_t pixel(const rt::SurfaceRef& sheet, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(sheet.data() + y * sheet.stride())[x];
  }
  // Bands of pixel rows holding anything but paper, split by at least `gap` rows of paper.
  static int bands(const rt::SurfaceRef& sheet, int gap) {
    int count = 0, blank = gap;
    for (int y = 0; y < sheet.height(); ++y) {
      bool paper = true;
      for (int x = 0; x < sheet.width() && paper; ++x) paper = pixel(sheet, x, y) == kPaper;
      if (paper) {
        ++blank;
      } else {
        if (blank >= gap) ++count;
        blank = 0;
      }
    }
    return count;
  }

  std::string output;

 private:
  rt::test::TempDirectory dir_;
};

TEST_F(ContactSheetRun, EveryDrawingAndPictureHasItsCellOnTheSheet) {
  ASSERT_EQ(run("all " + path("all.png")), 0) << output;
  int items = 0;
  for (const auto& name : Catalogue::instance().names()) items += *Catalogue::instance().kindOf(name) != AssetKind::Sound;
  // Twenty cells of 150 pixels a row, each with an 18-pixel label under it.
  const int width = 20 * 150, height = (items + 19) / 20 * (150 + 18);
  EXPECT_NE(output.find("wrote " + path("all.png") + " (" + std::to_string(width) + " x " + std::to_string(height) + ")"),
            std::string::npos)
      << output;
  rt::SurfaceRef sheet = rt::loadPngSurface(path("all.png"));
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet.width(), width);
  EXPECT_EQ(sheet.height(), height);
  // The last cell is filled; the sheet is not blank paper.
  int last = items - 1, x = last % 20 * 150 + 75, y = last / 20 * 168;
  bool drawn = false;
  for (int dy = 5; dy < 145 && !drawn; ++dy)
    for (int dx = -70; dx < 70 && !drawn; ++dx) drawn = pixel(sheet, x + dx, y + dy) != kPaper;
  EXPECT_TRUE(drawn) << "the last item's cell is empty";
}

TEST_F(ContactSheetRun, TheAircraftSheetHasARowForEachNationsColours) {
  ASSERT_EQ(run("aircraft " + path("aircraft.png")), 0) << output;
  EXPECT_NE(output.find("wrote " + path("aircraft.png")), std::string::npos) << output;
  rt::SurfaceRef sheet = rt::loadPngSurface(path("aircraft.png"));
  ASSERT_TRUE(sheet);
  std::set<library::Scheme> schemes;
  for (const auto& art : library::aircraftArt()) schemes.insert(art.scheme);
  EXPECT_EQ(bands(sheet, 8), int(schemes.size()));
}

TEST_F(ContactSheetRun, AWrongRequestIsRefusedWithItsUsage) {
  struct Case {
    std::string arguments;
    const char* says;
  };
  const Case cases[] = {
      {"", "usage: "},
      {"all", "usage: "},
      {"sounds " + path("x.png"), "unknown sheet \"sounds\": use all or aircraft"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.arguments), 2) << c.arguments;
    EXPECT_NE(output.find(c.says), std::string::npos) << c.arguments << ": " << output;
  }
  EXPECT_FALSE(fs::exists(path("x.png")));
  EXPECT_EQ(run("all /proc/no-such-folder/all.png"), 1) << output;
  EXPECT_NE(output.find("could not write /proc/no-such-folder/all.png"), std::string::npos) << output;
}

}  // namespace
}  // namespace skyrend
