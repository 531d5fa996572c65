// How the skyrend executable starts, or refuses to: every case that cannot start names its
// cause and path and ends with its status (1: cannot start, 2: bad command line), never with
// a signal, a hang or a sanitizer report; a good run still ends with 0.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/SkyrendProcess.h"
#include "rt/store/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// The packaged files of the build tree, beside the executable.
const fs::path kPackaged = fs::path(SKYREND_EXE).parent_path() / "app";

// A file that does not exist reads as "", which the wait for the link recorder relies on.
std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts newline characters, so a last line without one is not counted.
int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

class SkyrendStartUp : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

  clitest::Outcome run(std::vector<std::string> args, const clitest::RunOptions& options = {}) const {
    // Default storage goes in front of the arguments, and a case that names its own in either form
    // keeps it. Even a case with an empty argument list therefore runs with storage in the test's
    // folder.
    if (std::none_of(args.begin(), args.end(), [](const std::string& a) { return a.rfind("--storage", 0) == 0; }))
      args.insert(args.begin(), {"--storage", path("storage")});
    return clitest::runSkyrend(args, path("output.txt"), options);
  }

  void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

  // The packaged descriptor with these settings added, written as `name`.
  std::string descriptorWith(const std::string& name, const std::string& settings) const {
    std::string descriptor = readText(kPackaged / "skyrend-app.xml");
    // Inserted just before the closing tag, so the added settings come after the packaged ones. If
    // the tag were absent, insert would throw std::out_of_range and fail the test.
    descriptor.insert(descriptor.find("</description>"), settings);
    write(name, descriptor);
    return path(name);
  }

  // A copy of the packaged folder without its code modules; the game module links to the real one.
  std::string appCopy(const std::string& name, bool withGame) const {
    fs::path copy = dir_.path() / name;
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(kPackaged))
      if (entry.path().extension() != ".so") fs::copy(entry.path(), copy / entry.path().filename());
    // This is a link to the build tree's module, so writing to game.so in such a copy would write
    // to the real one. A test that wants a broken module asks for a copy without the game.
    if (withGame) fs::create_symlink(kPackaged / "game.so", copy / "game.so");
    return copy.string();
  }

  // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A run
  // that opened it that way would hang until the watchdog ends it, and expectOutcome would report
  // that.
  std::string fifo(const std::string& name) const {
    EXPECT_EQ(::mkfifo(path(name).c_str(), 0644), 0);
    return path(name);
  }

  static void expectOutcome(const clitest::Outcome& r, int status, const std::string& line) {
    // Hang and signal are checked apart from the status, so a failure tells a stuck or crashed run
    // from one that chose the wrong status.
    EXPECT_FALSE(r.hung) << r.output;
    EXPECT_FALSE(r.signalled) << r.output;
    EXPECT_EQ(r.status, status) << r.output;
    // An empty line is found in any output, so cases that expect no particular text pass "".
    EXPECT_NE(r.output.find(line), std::string::npos) << "no \"" << line << "\" in:\n" << r.output;
    EXPECT_EQ(clitest::sanitizerReport(r.output), "");
  }

  rt::test::TempDirectory dir_;
};

TEST_F(SkyrendStartUp, EveryCaseThatCannotStartSaysWhyAndEndsWithItsStatus) {
  write("a-file", "not a folder\n");
  fs::create_directories(path("empty-app"));
  fs::create_directories(path("a-folder"));
  // Each copy lacks just one thing, so that the message can be tied to it. The copies without a
  // descriptor or a picker keep the game link, or the missing game could be reported instead.
  std::string noGame = appCopy("app-without-game", false);
  std::string badGame = appCopy("app-with-bad-game", false);
  // Creates a new regular file, as this copy was made without the link. The module is present but
  // not loadable, which is a different case from a missing one.
  write("app-with-bad-game/game.so", "this is no code module\n");
  std::string noDescriptor = appCopy("app-without-descriptor", true);
  fs::remove(fs::path(noDescriptor) / "skyrend-app.xml");
  std::string noPicker = appCopy("app-without-picker", true);
  fs::remove(fs::path(noPicker) / "combopicker.dat");
  std::string multi = descriptorWith("multi.xml", "<text xml:lang=\"mod\">multi</text>");
  // The inner text element is never closed, so this is not well-formed XML.
  write("malformed.xml", "<application><description><text xml:lang=\"ctx\">desktop</description>");
  write("huge.xml", "");
  // resize_file needs an existing file, hence the empty write before it. 2u << 20 is 2,097,152
  // bytes, which must be above the size the host accepts for a descriptor.
  fs::resize_file(path("huge.xml"), 2u << 20);
  std::string descriptorPipe = fifo("descriptor.fifo"), simPipe = fifo("sim.fifo"), logPipe = fifo("log.fifo"),
              inputPipe = fifo("input.fifo");
  // 8192 is one more than the longest side the host allows, 8191, so the script is refused at its
  // first line although the area is small.
  write("big-resize.txt", "1 resize 8192x10\n");
  // Removes the three variables that could lead to a display, so the run finds none even on a
  // desktop machine.
  const clitest::RunOptions noDisplay{{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, {}};
  // Names an X display that is expected not to exist and forces the x11 driver. The Wayland
  // variable is removed so that it offers no other way to a window.
  const clitest::RunOptions absentDisplay{{"WAYLAND_DISPLAY"}, {"DISPLAY=:7931", "SDL_VIDEODRIVER=x11"}};

  // The environment defaults to no change, and oneLine is set where nothing else may be printed.
  // The module that cannot be loaded and the bad command lines leave it false, so their output may
  // have more lines.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string line;
    bool oneLine = false;  // the run ends before the window with just this line
    clitest::RunOptions environment = {};
  };
  // Two limits apply to sizes. 1x8192 breaks the one on a side. 8191x2049 keeps both sides within
  // 8191 but has 16,783,359 pixels, while 8191 x 2048, with 16,775,168, is the size the host
  // clamps to.
  const Case cases[] = {
      {"app folder missing", {"--headless", "--app-dir", path("none")}, 1,
       "the app folder \"" + path("none") + "\" (--app-dir) does not exist", true},
      {"app folder a file", {"--headless", "--app-dir", path("a-file")}, 1, "(--app-dir) is not a folder", true},
      {"app folder empty", {"--headless", "--app-dir", path("empty-app")}, 1,
       "the app folder \"" + path("empty-app") + "\" (--app-dir) is empty", true},
      {"app folder without the game", {"--headless", "--app-dir", noGame}, 1,
       "(--app-dir) has no game module \"" + noGame + "/game.so\"", true},
      {"multi-game mode without the picker", {"--headless", "--app-dir", noPicker, "--descriptor", multi}, 1,
       "has no picker module", true},
      {"a game module that cannot be loaded", {"--headless", "--app-dir", badGame}, 1, "could not load game:"},
      {"descriptor missing", {"--headless", "--descriptor", path("none.xml")}, 1,
       "cannot read the application descriptor \"" + path("none.xml") + "\" (--descriptor): no such file", true},
      {"descriptor not XML", {"--headless", "--descriptor", path("malformed.xml")}, 1,
       "(--descriptor) is not well-formed XML", true},
      {"descriptor a folder", {"--headless", "--descriptor", path("a-folder")}, 1, "a folder, not a file", true},
      {"descriptor a device", {"--headless", "--descriptor", "/dev/zero"}, 1,
       "\"/dev/zero\" (--descriptor): not a regular file", true},
      {"descriptor a FIFO", {"--headless", "--descriptor", descriptorPipe}, 1, "(--descriptor): not a regular file", true},
      {"descriptor too large", {"--headless", "--descriptor", path("huge.xml")}, 1, "(--descriptor): larger than", true},
      {"packaged descriptor missing", {"--headless", "--app-dir", noDescriptor}, 1,
       "cannot read the application descriptor \"" + noDescriptor + "/skyrend-app.xml\"", true},
      {"storage a file", {"--headless", "--storage", path("a-file")}, 1,
       "the storage folder \"" + path("a-file") + "\" (--storage) is a file, not a folder", true},
      {"storage cannot be created", {"--headless", "--storage", path("a-file") + "/storage"}, 1,
       "(--storage) cannot be created", true},
      {"storage cannot be written", {"--headless", "--storage", "/proc"}, 1, "\"/proc\" (--storage) cannot be written",
       true},
      {"simulation file a folder", {"--headless", "--sim", path("a-folder")}, 1,
       "cannot read the simulation file \"" + path("a-folder") + "\" (--sim): a folder, not a file", true},
      {"simulation file a FIFO", {"--headless", "--sim", simPipe}, 1, "(--sim): not a regular file", true},
      {"simulation file missing", {"--headless", "--sim", path("none.json")}, 1, "(--sim): no such file", true},
      {"no display", {}, 1, "skyrend: no display: run with --headless, or set DISPLAY", true, noDisplay},
      {"a display that is not there", {}, 1, "run with --headless, or set DISPLAY", true, absentDisplay},
      {"log a FIFO", {"--headless", "--log", logPipe}, 2, "bad value for --log"},
      {"log a folder", {"--headless", "--log", path("a-folder")}, 2, "bad value for --log"},
      {"input a FIFO", {"--headless", "--input", inputPipe}, 2, "bad value for --input"},
      {"script resize past the largest bitmap", {"--headless", "--input", path("big-resize.txt")}, 2,
       "big-resize.txt: line 1"},
      {"size past the largest bitmap side", {"--headless", "--size", "1x8192"}, 2, "bad value for --size"},
      {"size past the largest bitmap", {"--headless", "--size", "8191x2049"}, 2, "bad value for --size"},
      {"frames given twice", {"--headless", "--frames", "1", "--frames", "2"}, 2, "bad value for --frames: given twice"},
      {"headless given twice", {"--headless", "--headless"}, 2, "bad value for --headless: given twice"},
      {"app folder given twice", {"--headless", "--app-dir", kPackaged.string(), "--app-dir=" + kPackaged.string()}, 2,
       "bad value for --app-dir: given twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clitest::Outcome r = run(c.args, c.environment);
    expectOutcome(r, c.status, c.line);
    // A second line would mean that the host had gone on past the error or reported it twice.
    if (c.oneLine) {
      EXPECT_EQ(lineCount(r.output), 1) << r.output;
    }
  }
  EXPECT_FALSE(fs::exists(path("a-file") + "/storage"));
}

TEST_F(SkyrendStartUp, GoodRunsEndWithStatusZero) {
  // An oversized window in the descriptor is clamped and the run goes on, whereas an oversized
  // --size on the command line is refused with status 2.
  std::string huge = descriptorWith("huge-window.xml",
                                    "<text xml:lang=\"wid\">30000</text><text xml:lang=\"hei\">30000</text>");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {"the packaged files", {"--headless", "--frames", "5"}, ""},
      // Added after the packaged ones, these wid and hei are the ones the host reads.
      {"a window larger than the largest bitmap", {"--headless", "--frames", "5", "--descriptor", huge},
       "clamped to 8191 x 2048"},
      {"screenshots may repeat",
       {"--headless", "--frames", "2", "--screenshot", "1:" + path("a.png"), "--screenshot", "2:" + path("b.png")},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The same checks as for the failing cases, so a good run must also be free of sanitizer
    // reports.
    expectOutcome(run(c.args), 0, c.line);
  }
}

// A picker whose one button covers the stage and opens the desktop store page of another game.
class SkyrendLinks : public SkyrendStartUp {
 protected:
  void SetUp() override {
    // The copy comes first because it creates the folder that the picker is written into. It
    // brings the packaged picker along, and the write below replaces that copy. The game module is
    // left out, as these runs stay in the picker.
    app_ = appCopy("app", false);
    write("app/combopicker.dat",
          R"({"scene": 1, "width": 1024, "height": 600, "frameRate": 30, "root": {"type": "sprite", "name": "picker",
              "children": [{"type": "sprite", "name": "btn_openapppurchasepage_air.com.morvane.cloudhop", "button": true,
                            "graphics": [["fill", "#2f7d3a", 1], ["rect", 0, 0, 1024, 600], ["end"]]}]}})");
    descriptor_ = descriptorWith("multi.xml", "<text xml:lang=\"mod\">multi</text>");
    // The button fills 1024 x 600, so a tap at 500, 300 hits it. Press and release fall on frames
    // 100 and 101, late enough for the picker to be up and well before the run ends at frame 130.
    write("tap.txt", "100 pointer down 500 300\n101 pointer up 500 300\n");
  }
  std::vector<std::string> args() const {
    return {"--headless", "--frames", "130", "--app-dir", app_, "--descriptor", descriptor_, "--input", path("tap.txt")};
  }
  static constexpr const char* kLink = "https://games.morvane.com/cloudhop";
  std::string app_, descriptor_;
};

TEST_F(SkyrendLinks, AHeadlessRunLogsTheLinkInsteadOfOpeningIt) {
  // The tap must produce the log line and the run must still reach its last frame and end with 0.
  expectOutcome(run(args()), 0, std::string("open ") + kLink);
}

TEST_F(SkyrendLinks, TheLinkOpenerOptionNamesTheProgram) {
  auto withOpener = args();
  withOpener.insert(withOpener.end(), {"--link-opener", LINK_RECORDER});
  // The first list is empty, so nothing is removed from the environment; the second tells the
  // recorder which file to write.
  clitest::Outcome r = run(withOpener, {{}, {"LINK_RECORD_FILE=" + path("opened")}});
  expectOutcome(r, 0, "");
  // With an opener named, the link goes to that program and the log line of the test above must be
  // absent.
  EXPECT_EQ(r.output.find(std::string("open ") + kLink), std::string::npos) << r.output;
  // The recorder runs on its own; the run may end before it has written.
  std::string opened;
  // Up to 1000 tries, 10 ms apart, wait about 10 s. The loop ends at the first text found, and if
  // none comes the comparison below fails with an empty string.
  for (int i = 0; i < 1000 && opened.empty(); ++i) {
    opened = readText(path("opened"));
    if (opened.empty()) ::usleep(10000);
  }
  // The zero byte is added as a char because a string literal would be cut off at it. The record
  // is the link, a zero byte and a newline, so a second argument passed to the program would show
  // up as a difference.
  EXPECT_EQ(opened, std::string(kLink) + '\0' + "\n");
}

}  // namespace
