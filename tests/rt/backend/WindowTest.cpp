// The reference scene in a real SDL window on an X server of our own, read back from the
// server and compared with the golden picture.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rt/render/ReferenceScene.h"
#include "rt/app/Application.h"
#include "rt/app/ImageCompare.h"
#include "rt/app/NativeWindow.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/render/BandPool.h"

// The X client libraries SDL loads and unloads again keep a few small allocations that the
// leak checker cannot even name; the runtime's own code is leak-checked by the headless tests.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace rt {
namespace {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// An Xvfb on a display number it picks itself (-displayfd), stopped when the test ends. A loaded
// machine now and then leaves a fresh server unable to take clients: such a server is stopped and
// another one started, a few times over, with what the last one said kept for the report.
class OwnXServer {
 public:
  bool start() {
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (startOnce()) return true;
      stop();
    }
    return false;
  }
  ~OwnXServer() {
    stop();
    std::filesystem::remove(logPath_);
  }
  const std::string& display() const { return display_; }
  std::string log() const {
    std::ifstream in(logPath_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  bool startOnce() {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      int log = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (log >= 0) ::dup2(log, 2);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    pid_ = child;
    char buf[16] = {};
    ssize_t n = ::read(fds[0], buf, sizeof buf - 1);  // the display number, once it listens
    ::close(fds[0]);
    if (n <= 0) return false;
    display_ = ":" + std::to_string(std::atoi(buf));
    // The display number comes before the server has finished starting (keymap compilation and
    // all), which on a loaded machine can take seconds: wait until a client gets through.
    std::string probe = "xwd -root -silent -display " + display_ + " > /dev/null 2>&1";
    for (int attempt = 0; attempt < 150; ++attempt) {
      if (std::system(probe.c_str()) == 0) return true;
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      ::usleep(100 * 1000);
    }
    return false;
  }
  void stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::string display_;
  std::string logPath_ =
      (std::filesystem::temp_directory_path() / ("xvfb-" + std::to_string(::getpid()) + ".log")).string();
};

// At each thread count: frames are drawn in bands while the one before is presented.
class Window : public ::testing::TestWithParam<int> {
 protected:
  ~Window() override { setRenderThreads(saved_); }
  int saved_ = renderThreads();
};

INSTANTIATE_TEST_SUITE_P(Threads, Window, ::testing::Values(1, 2, 8),
                         [](const auto& info) { return std::to_string(info.param) + "_threads"; });

TEST_P(Window, StagesReadBackFromTheXServer) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  setRenderThreads(GetParam());
  OwnXServer server;
  // No server that takes clients is a fault of the machine, not of the runtime.
  if (!server.start()) GTEST_SKIP() << "no Xvfb took clients; the last one said:\n" << server.log();
  ::setenv("DISPLAY", server.display().c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "x11", 1);

  auto dir = std::filesystem::temp_directory_path() / ("window-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string capture = (dir / "window.png").string();
  std::string console = (dir / "console.png").string();
  {
    RuntimeOptions options;
    options.size = WindowSize{testsupport::kReferenceWidth, testsupport::kReferenceHeight};
    options.seed = 1;
    Application app(makeSdlBackend(), options);
    testsupport::buildReferenceScene(app.stage());

    // A second window with its own unscaled stage: a 40x30 green block at (10, 20) on white.
    ASSERT_TRUE(NativeWindow::isSupported());
    NativeWindow window;
    window.setTitle("Console");
    window.setSize(120, 90);
    auto block = std::make_shared<Sprite>();
    block->graphics().beginFill(0x00FF00);
    block->graphics().drawRect(0, 0, 40, 30);
    block->setX(10);
    block->setY(20);
    window.stage().addChild(block);
    window.activate();
    // A loaded machine may map and expose the windows late: keep drawing frames and reading the
    // windows back until both show what was drawn, for a few seconds at most.
    for (int attempt = 0; attempt < 40; ++attempt) {
      for (int i = 0; i < 5; ++i) app.runFrame();
      bool captured = true;
      for (auto [name, file] : {std::pair{"Skyrend", capture}, std::pair{"Console", console}}) {
        std::string command = "xwd -silent -display " + server.display() + " -name " + name + " | convert xwd:- png:" + file;
        captured = captured && std::system(command.c_str()) == 0;
      }
      if (captured && compareImages(loadPngSurface(capture), loadPngSurface(testsupport::referenceGoldenPath()), 2).matches())
        break;
      ::usleep(100 * 1000);
    }
  }
  SurfaceRef shown = loadPngSurface(console);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown.width(), 120);
  EXPECT_EQ(shown.height(), 90);
  auto pixel = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(shown.data() + y * shown.stride())[x] & 0xFFFFFF; };
  EXPECT_EQ(pixel(30, 35), 0x00FF00u);
  EXPECT_EQ(pixel(5, 5), 0xFFFFFFu);
  EXPECT_EQ(pixel(60, 35), 0xFFFFFFu);

  SurfaceRef golden = loadPngSurface(testsupport::referenceGoldenPath());
  ASSERT_TRUE(golden) << testsupport::referenceGoldenPath();
  ImageDifference d = compareImages(loadPngSurface(capture), golden, 2);
  EXPECT_TRUE(d.matches()) << "differing pixels " << d.pixelsOverTolerance << ", largest difference "
                           << d.maxChannelDifference << (d.sameSize ? "" : ", other size") << "; see " << capture;
  if (d.matches()) std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rt
