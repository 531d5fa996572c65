// The skyrend executable run as a process: options, exit statuses, screenshots, log file and
// scripted input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/SkyrendProcess.h"

namespace {

namespace fs = std::filesystem;
using clitest::Outcome;

// Gives each test a folder of its own for storage, scripts, pictures and output. The process id
// and test name in the folder's name keep tests that run at the same time apart.
class SkyrendCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("skyrend-cli-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }

  // Storage in the test's folder unless the case names its own, so a run never touches the user's data.
  Outcome run(std::vector<std::string> args, const clitest::RunOptions& options = {}) const {
    // The prefix test accepts both "--storage" with a separate value and "--storage=value". The
    // default goes in front, because a case may end in an option without its value: after a
    // trailing "--frames", an appended "--storage" could be taken as that value.
    if (std::none_of(args.begin(), args.end(), [](const std::string& a) { return a.rfind("--storage", 0) == 0; }))
      args.insert(args.begin(), {"--storage", path("storage")});
    // Each run overwrites the same output file, so the text has to be taken from the returned
    // Outcome.
    return clitest::runSkyrend(args, path("output.txt"), options);
  }

  // The stream closes at the end of the statement, so the child process finds the whole text.
  void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

  // Width and height from a PNG's header; 0x0 when it is not one.
  static std::pair<int, int> pngSize(const std::string& file) {
    // A PNG starts with 8 signature bytes, then the IHDR chunk's length and type, 4 bytes each,
    // which puts the width at 16 and the height at 20. A file shorter than 24 bytes fails the read
    // and gives 0x0.
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    // The numbers are big-endian: bytes 0, 0, 4, 0 give 4 << 8 = 1024. The array is unsigned so
    // that bytes from 128 up do not turn negative.
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
  }

  fs::path dir;
};

TEST_F(SkyrendCli, HeadlessScreenshotOfTheEmptyStage) {
  Outcome r = run({"--headless", "--frames", "3", "--screenshot", "2:" + path("out.png")});
  EXPECT_EQ(r.status, 0) << r.output;
  // No size was given, so this also pins the default of 1024 x 600.
  EXPECT_EQ(pngSize(path("out.png")), std::make_pair(1024, 600));
}

TEST_F(SkyrendCli, SizeAndSeveralScreenshots) {
  // Mixes "--size 320x200" with "--frames=2", so both ways of giving a value are covered.
  Outcome r = run({"--headless", "--size", "320x200", "--frames=2", "--screenshot", "1:" + path("a.png"), "--screenshot",
               "2:" + path("b.png"), "--seed", "42", "--render-threads", "3"});
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(pngSize(path("a.png")), std::make_pair(320, 200));
  EXPECT_EQ(pngSize(path("b.png")), std::make_pair(320, 200));
}

TEST_F(SkyrendCli, BadCommandLinesExitWithStatusTwoNamingTheOption) {
  // The text in named must appear in the output. Frames count from 1, so a screenshot at frame 0
  // is refused, as is one at frame 4 of a 3-frame run.
  struct Case {
    std::vector<std::string> args;
    std::string named;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--headless", "--frames", "3", "--screenshot", "4:x.png"}, "--screenshot"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "three"}, "--frames"},
      {{"--frames"}, "--frames"},
      {{"--screenshot", "x.png"}, "--screenshot"},
      {{"--screenshot", "0:x.png"}, "--screenshot"},
      {{"--size", "1024"}, "--size"},
      {{"--size", "0x600"}, "--size"},
      {{"--seed", "-1"}, "--seed"},
      {{"--server", "ftp://example.org"}, "--server"},
      {{"--render-threads", "0"}, "--render-threads"},
      {{"--render-threads", "9"}, "--render-threads"},
      {{"--storage", ""}, "--storage"},
      {{"--headless=yes"}, "--headless"},
      {{"--headless", "--input", "/nonexistent/input.txt"}, "--input"},
      {{"--headless", "--input", dir.string()}, "--input"},  // a folder, not a script
      {{"--headless", "--log", "/nonexistent/dir/log.txt"}, "--log"},
      {{"stray"}, "stray"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    Outcome r = run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find(c.named), std::string::npos) << r.output;
  }
}

TEST_F(SkyrendCli, HelpListsTheOptions) {
  Outcome r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--headless", "--frames", "--screenshot", "--size", "--input", "--seed", "--storage",
                             "--descriptor", "--log", "--app-dir", "--sim", "--server", "--render-threads"})
    EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

TEST_F(SkyrendCli, UncancelledBackKeyEndsAHeadlessRunAndTheLogFileGrows) {
  // No frame count is passed below, so the key press is what ends the run; if it had no effect,
  // the watchdog would stop the process and the status check would fail.
  write("input.txt", "# the Back key at frame 5\n5 key down 16777238\n");
  write("run.log", "earlier line\n");
  // Two runs share one log, which is what tells appending from rewriting: the earlier line must
  // survive and two exit lines must be there.
  for (int i = 0; i < 2; ++i) {
    Outcome r = run({"--headless", "--input", path("input.txt"), "--log", path("run.log")});
    EXPECT_EQ(r.status, 0) << r.output;
  }
  std::ifstream log(path("run.log"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  // The file is appended to, never truncated; each run ends with its exit line, whatever the host logged before.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "earlier line");
  EXPECT_EQ(lines.back(), "application exit 0");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "application exit 0"), 2);
}

TEST_F(SkyrendCli, BadInputScriptLineIsABadValue) {
  write("input.txt", "1 pointer down 10 10\n2 pointer sideways 1 1\n");
  Outcome r = run({"--headless", "--frames", "3", "--input", path("input.txt")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
}

TEST_F(SkyrendCli, UnwritableScreenshotFailsTheRun) {
  Outcome r = run({"--headless", "--frames", "1", "--screenshot", "1:/nonexistent/dir/out.png"});
  // Status 1 and not 2: the command line is well formed, and the failure lies in writing the
  // picture.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("/nonexistent/dir/out.png"), std::string::npos) << r.output;
}

}  // namespace
