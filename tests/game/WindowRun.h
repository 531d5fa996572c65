#pragma once
// The host executable in real windows on an X server of the test's own, driven through the X
// server as a user would: the host as a child process, the fixture that owns the server and
// clicks through xdotool, looks at the window, and how far one picture stands from another.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rt/store/TempDirectory.h"
#include "support/XServer.h"
#include "support/XwdImage.h"

namespace skyrend {

// The host started as a child process on the given display, killed if it outlives the test.
class HostProcess {
 public:
  HostProcess(const std::string& display, const std::filesystem::path& dir, std::vector<std::string> extra = {});
  ~HostProcess();
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  std::string log() const;
  // Waits up to `seconds` for the log to hold `line`.
  bool waitForLog(const std::string& line, int seconds) const;
  // Waits up to `seconds` for the process to end; its exit status, or -1 if it is still running.
  int waitForExit(int seconds);

 private:
  std::filesystem::path log_;
  pid_t pid_ = -1;
};

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override;

  // Runs xdotool on the window titled `title`: "%1" in `actions` stands for the window.
  bool xdotool(const std::string& title, const std::string& actions) const;
  // Clicks at (x, y) of the stage until the log holds `line`: a click may come before the
  // screen takes it on a loaded machine.
  bool clickUntilLogged(HostProcess& host, int x, int y, const std::string& line) const;
  // The desktop's test message shows over the title (its dark panel of 600 x 300 centred); its
  // cross closes it.
  void closeTestMessage(HostProcess& host);
  // The game window as the X server shows it now; nothing when it cannot be read.
  std::optional<testsupport::XwdImage> look() const;
  // The packaged descriptor without the desktop's overlays, written into the test's directory.
  std::filesystem::path descriptorWithoutOverlays() const;

  testsupport::XServer server_{"1920x1080x24"};
  rt::test::TempDirectory dir_;
};

struct Shift {
  int dx = 0, dy = 0;
};

// A rectangle of a picture, in pixels.
struct Area {
  int left = 0, top = 0, width = 0, height = 0;
};

// The part of `area` inside the picture.
Area inside(Area area, const testsupport::XwdImage& picture);

// Which pixels of a picture count, row by row; an empty mask counts them all.
using Mask = std::vector<bool>;

// How far the part `area` of `before` stands in `after`: the shift (dx, dy), at most `reachX`
// and `reachY` either way, for which after(x + dx, y + dy) comes closest to before(x, y) over the
// area, read every `every` pixels, of those `counted` only. Found by likeness, so that small
// animations and a little drift do not count. Shifts that would carry the area out of the
// picture are not tried; with no pixel to count the shift is none.
Shift areaShift(const testsupport::XwdImage& before, const testsupport::XwdImage& after, Area area, int reachX, int reachY,
                int every = 3, const Mask& counted = {});
// The pixels of `before` that `after` shows otherwise.
Mask changed(const testsupport::XwdImage& before, const testsupport::XwdImage& after);
// The pixels of `before` that `after` shows `by` away, and otherwise where they were: what moved
// by that much while the rest stood still.
Mask movedBy(const testsupport::XwdImage& before, const testsupport::XwdImage& after, Shift by);
// The same over the middle of the window, 100 px either way.
Shift pictureShift(const testsupport::XwdImage& before, const testsupport::XwdImage& after);

// The look as a PNG picture at `path`.
void writePicture(const testsupport::XwdImage& shown, const std::filesystem::path& path);
// With SKYREND_WINDOW_SHOTS set, a look at the window goes there as a picture.
void keepLook(const testsupport::XwdImage& shown, const std::string& name);

}  // namespace skyrend
