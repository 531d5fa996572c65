/*
 * Starts the game executable as a child process and judges it from outside, by its log, its exit
 * status and the pixels of its window. Nothing comes back from the child directly, so waiting
 * means polling the log file or the process about ten times a second. Clicks and looks go to the
 * fixture's own X server, which must have started before a host is given its display. The free
 * functions work on captured pictures alone: they find the shift between two looks, mask pixels
 * and write PNGs.
 */
#include "WindowRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "rt/app/ImageCompare.h"
#include "support/RunLog.h"

namespace skyrend {

namespace fs = std::filesystem;

HostProcess::HostProcess(const std::string& display, const fs::path& dir, std::vector<std::string> extra)
    : log_(dir / "run.log") {
  std::string storage = (dir / "storage").string(), log = log_.string(), output = (dir / "output.txt").string();
  std::vector<std::string> words = {SKYREND_EXE, "--storage", storage, "--log", log};
  words.insert(words.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so the list must be complete by now: a later
  // insertion could move the strings and leave argv dangling.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Whatever the test has written but not flushed would be written again by the child.
  std::fflush(nullptr);
  // The child sees 0 here and goes on to execv, which returns only on failure; waitForExit then
  // reports 127. A failed fork leaves -1, which the destructor and waitForExit take as no process.
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The X client libraries keep allocations the leak checker cannot name; the headless runs
    // leak-check the host.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::freopen(output.c_str(), "w", stdout);
    std::freopen(output.c_str(), "a", stderr);
    ::execv(SKYREND_EXE, argv.data());
    ::_exit(127);
  }
}

HostProcess::~HostProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

std::string HostProcess::log() const { return testsupport::readText(log_); }

// Reads the whole log afresh on each try, so a line written before the call counts as well.
bool HostProcess::waitForLog(const std::string& line, int seconds) const {
  for (int i = 0; i < seconds * 10; ++i) {
    if (log().find(line) != std::string::npos) return true;
    ::usleep(100 * 1000);
  }
  return false;
}

int HostProcess::waitForExit(int seconds) {
  for (int i = 0; i < seconds * 10 && pid_ > 0; ++i) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // The process is reaped and its number may be given to another one, so it is forgotten here
      // and the destructor sends no signal to it.
      pid_ = -1;
      // An end by signal maps to 128 plus its number, as shells do: SIGKILL, 9, gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    ::usleep(100 * 1000);
  }
  return -1;
}

void WindowRun::SetUp() {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (!testsupport::onPath(tool)) GTEST_SKIP() << tool << " is not installed";
  // No server that takes clients is a fault of the machine, not of the host.
  if (!server_.start()) GTEST_SKIP() << "no Xvfb took clients; the last one said:\n" << server_.log();
}

bool WindowRun::xdotool(const std::string& title, const std::string& actions) const {
  // --sync waits for the window: never longer than a few seconds.
  std::string command = "DISPLAY=" + server_.display() + " timeout 10 xdotool search --sync --name '^" + title + "$' " + actions +
                        " > /dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// The line must not be in the log yet, or the first attempt succeeds whatever the click did. Five
// attempts wait up to 10 s each.
bool WindowRun::clickUntilLogged(HostProcess& host, int x, int y, const std::string& line) const {
  for (int attempt = 0; attempt < 5; ++attempt) {
    xdotool("Skyrend", "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    if (host.waitForLog(line, 10)) return true;
  }
  return false;
}

void WindowRun::closeTestMessage(HostProcess& host) {
  ASSERT_TRUE(host.waitForLog("testMessage Showing Menu root", 30)) << host.log();
  auto panelShown = [&] {
    auto shown = look();
    if (!shown || shown->width < 1024 || shown->height < 600) return false;
    // The panel spans x 212 to 812 and y 150 to 450 on the 1024 x 600 stage, so this point lies
    // near its lower left corner.
    std::uint32_t rgb = shown->at(230, 420);
    int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    return r < 0x30 && g < 0x38 && b < 0x48 && b > r;
  };
  bool shown = false, closed = false;
  for (int i = 0; i < 50 && !shown; ++i, ::usleep(100 * 1000)) shown = panelShown();
  EXPECT_TRUE(shown) << "no test message over the title";
  for (int attempt = 0; attempt < 5 && !closed; ++attempt) {
    // The cross is 28 px in from the panel's right edge and 28 px below its top: 812 - 28 and 150
    // + 28.
    xdotool("Skyrend", "mousemove --window %1 784 178 click 1");
    for (int i = 0; i < 20 && !closed; ++i, ::usleep(100 * 1000)) closed = !panelShown();
  }
  ASSERT_TRUE(closed) << "the test message stayed";
}

std::optional<testsupport::XwdImage> WindowRun::look() const {
  if (auto dump = server_.output("xwd -silent -name Skyrend")) return testsupport::parseXwd(*dump);
  return std::nullopt;
}

fs::path WindowRun::descriptorWithoutOverlays() const {
  std::string descriptor = testsupport::readText("app/skyrend-app.xml");
  const std::string overlays = "<text xml:lang=\"ovr\">notifyDynamic;testMessage</text>";
  // A descriptor without this exact text is written out unchanged.
  if (auto at = descriptor.find(overlays); at != std::string::npos) descriptor.erase(at, overlays.size());
  const fs::path path = dir_.path() / "descriptor.xml";
  std::ofstream(path) << descriptor;
  return path;
}

Area inside(Area area, const testsupport::XwdImage& picture) {
  const int left = std::clamp(area.left, 0, picture.width), top = std::clamp(area.top, 0, picture.height);
  // The lower bound left keeps the width from going negative. In a picture 100 wide, left -10 with
  // width 50 becomes 0 to 40, and left 120 becomes an empty area at 100.
  const int right = std::clamp(area.left + area.width, left, picture.width);
  const int bottom = std::clamp(area.top + area.height, top, picture.height);
  return {left, top, right - left, bottom - top};
}

// Tries each shift in reach and keeps the one with the smallest sum of red, green and blue
// differences over the sampled pixels.
Shift areaShift(const testsupport::XwdImage& before, const testsupport::XwdImage& after, Area area, int reachX, int reachY,
                int every, const Mask& counted) {
  area = inside(area, before);
  auto distance = [](std::uint32_t a, std::uint32_t b) {
    return std::abs(int(a >> 16 & 0xFF) - int(b >> 16 & 0xFF)) + std::abs(int(a >> 8 & 0xFF) - int(b >> 8 & 0xFF)) +
           std::abs(int(a & 0xFF) - int(b & 0xFF));
  };
  std::vector<std::pair<int, int>> samples;
  for (int y = area.top; y < area.top + area.height; y += every)
    for (int x = area.left; x < area.left + area.width; x += every)
      if (counted.empty() || counted[std::size_t(y) * std::size_t(before.width) + std::size_t(x)]) samples.emplace_back(x, y);
  Shift best;
  if (samples.empty()) return best;
  long bestCost = -1;
  for (int dy = -reachY; dy <= reachY; ++dy) {
    // Shifts that leave the picture are skipped whole rather than cut short, so each cost sums the
    // same samples and the costs compare directly.
    if (area.top + dy < 0 || area.top + area.height + dy > after.height) continue;
    for (int dx = -reachX; dx <= reachX; ++dx) {
      if (area.left + dx < 0 || area.left + area.width + dx > after.width) continue;
      long cost = 0;
      for (const auto& [x, y] : samples) cost += distance(before.at(x, y), after.at(x + dx, y + dy));
      // On equal costs the shift tried first stays: the smallest dy, then the smallest dx.
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        best = {dx, dy};
      }
    }
  }
  return best;
}

Mask changed(const testsupport::XwdImage& before, const testsupport::XwdImage& after) {
  Mask mask(before.rgb.size());
  // Pixels are paired by index, which means the same spot only when both pictures have the same
  // width. Those beyond the end of after stay unmarked.
  for (std::size_t i = 0; i < mask.size() && i < after.rgb.size(); ++i) mask[i] = before.rgb[i] != after.rgb[i];
  return mask;
}

// A pixel must differ in place and also match at the shifted spot, so flat ground that looks the
// same in both pictures is not marked. With a shift of (3, 0), a white dot going from (10, 5) to
// (13, 5) on black marks (10, 5).
Mask movedBy(const testsupport::XwdImage& before, const testsupport::XwdImage& after, Shift by) {
  Mask mask(before.rgb.size());
  for (int y = 0; y < before.height; ++y)
    for (int x = 0; x < before.width; ++x) {
      const int tx = x + by.dx, ty = y + by.dy;
      if (tx < 0 || ty < 0 || tx >= after.width || ty >= after.height) continue;
      mask[std::size_t(y) * std::size_t(before.width) + std::size_t(x)] =
          before.at(x, y) != after.at(x, y) && before.at(x, y) == after.at(tx, ty);
    }
  return mask;
}

Shift pictureShift(const testsupport::XwdImage& before, const testsupport::XwdImage& after) {
  constexpr int kReach = 100;
  // The margin equals the reach, so between looks of equal size no shift is skipped: 1024 x 600
  // leaves an area of 824 x 400. With 201 x 201 shifts to try, reading every sixth pixel keeps the
  // search short.
  return areaShift(before, after, {kReach, kReach, before.width - 2 * kReach, before.height - 2 * kReach}, kReach, kReach, 6);
}

void writePicture(const testsupport::XwdImage& shown, const fs::path& path) {
  auto surface = rt::SurfaceRef::create(shown.width, shown.height);
  for (int y = 0; y < shown.height; ++y) {
    // Rows are found by the stride in bytes, which may be more than four times the width.
    auto* row = reinterpret_cast<std::uint32_t*>(surface.data() + std::size_t(y) * std::size_t(surface.stride()));
    for (int x = 0; x < shown.width; ++x) row[x] = 0xFF000000 | shown.at(x, y);
  }
  surface.markDirty();
  rt::writePngSurface(surface, path.string());
}

void keepLook(const testsupport::XwdImage& shown, const std::string& name) {
  if (const char* dir = std::getenv("SKYREND_WINDOW_SHOTS")) writePicture(shown, fs::path(dir) / (name + ".png"));
}

}  // namespace skyrend
