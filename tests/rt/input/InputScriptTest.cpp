/*
 * Checks the text format that replays input frame by frame: what each kind of line turns into,
 * which lines are refused, and how loading from a path fails. A parsed script is a lookup from
 * frame number to the events of that frame, in the order they were written. Errors are reported by
 * exception, and the tests search the message for the line number or path, since that is what the
 * script's writer needs to find the mistake.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "rt/input/InputScript.h"
#include "rt/store/TempDirectory.h"

namespace rt {
namespace {

using K = InputEvent::Kind;

TEST(InputScript, ReadsEveryKindOfLine) {
  auto script = InputScript::parse(
      "# a comment, then a blank line\n"
      "\n"
      "3 pointer down 10 20.5\n"
      "3 pointer move 11 21\n"
      "4 pointer up 12 22\n"
      "5 touch begin 2 100 200\n"
      "5 touch move 2 101 201\n"
      "6 touch end 2 102 202\n"
      "7 key down 65 \"a\"\n"
      "7 key up 65\n"
      "8 key down 32 \" \"\n"
      "8 key down 16777238\n"
      "9 tilt -0.25\n"
      "10 deactivate\n"
      "11 activate\n"
      "12 resize 800x480\n"
      "13 device skyrend.sdk.push resumedFromNotification {\"custom\": {\"link\": \"https://example.com/x\"}}  \n"
      "13 device skyrend.sdk.quicklaunch optInShown\n");
  const auto& f3 = script.eventsAt(3);
  // The size is asserted before indexing, so a missing event ends the test instead of reading past
  // the end of the list.
  ASSERT_EQ(f3.size(), 2u);
  EXPECT_EQ(f3[0].kind, K::PointerDown);
  EXPECT_EQ(f3[0].x, 10);
  EXPECT_EQ(f3[0].y, 20.5);
  EXPECT_EQ(f3[1].kind, K::PointerMove);
  EXPECT_EQ(script.eventsAt(4)[0].kind, K::PointerUp);
  const auto& f5 = script.eventsAt(5);
  ASSERT_EQ(f5.size(), 2u);
  EXPECT_EQ(f5[0].kind, K::TouchBegin);
  EXPECT_EQ(f5[0].touchId, 2);
  EXPECT_EQ(f5[1].x, 101);
  EXPECT_EQ(script.eventsAt(6)[0].kind, K::TouchEnd);
  const auto& f7 = script.eventsAt(7);
  EXPECT_EQ(f7[0].kind, K::KeyDown);
  EXPECT_EQ(f7[0].keyCode, 65u);
  EXPECT_EQ(f7[0].text, "a");
  EXPECT_EQ(f7[1].kind, K::KeyUp);
  // A key line without quoted text is valid and leaves the text empty, while a quoted blank is
  // kept as a real character.
  EXPECT_EQ(f7[1].text, "");
  EXPECT_EQ(script.eventsAt(8)[0].text, " ");
  EXPECT_EQ(script.eventsAt(8)[1].keyCode, 16777238u);
  EXPECT_EQ(script.eventsAt(9)[0].kind, K::Tilt);
  // A tilt line has a single number, which is stored in x.
  EXPECT_EQ(script.eventsAt(9)[0].x, -0.25);
  EXPECT_EQ(script.eventsAt(10)[0].kind, K::Deactivate);
  EXPECT_EQ(script.eventsAt(11)[0].kind, K::Activate);
  EXPECT_EQ(script.eventsAt(12)[0].kind, K::Resize);
  EXPECT_EQ(script.eventsAt(12)[0].width, 800);
  EXPECT_EQ(script.eventsAt(12)[0].height, 480);
  const auto& f13 = script.eventsAt(13);
  ASSERT_EQ(f13.size(), 2u);
  EXPECT_EQ(f13[0].kind, K::DeviceStatus);
  EXPECT_EQ(f13[0].extension, "skyrend.sdk.push");
  EXPECT_EQ(f13[0].statusCode, "resumedFromNotification");
  // Blanks inside the payload are kept, but the two at the end of the line are not.
  EXPECT_EQ(f13[0].text, R"({"custom": {"link": "https://example.com/x"}})") << "the rest of the line, blanks and all";
  EXPECT_EQ(f13[1].statusCode, "optInShown");
  EXPECT_EQ(f13[1].text, "");
  // A frame with no lines gives an empty list, not an error.
  EXPECT_TRUE(script.eventsAt(14).empty());
}

TEST(InputScript, BadLinesNameTheirLine) {
  // Each entry breaks one rule: frame numbers start at 1, so 0 is refused; fields may be neither
  // missing nor left over; quotes must close; a device payload must be whole JSON. For the pixel
  // limit, 8191 x 2049 = 16,783,359 is too many although each side is allowed.
  const char* bad[] = {
      "0 pointer down 1 2",      "x pointer down 1 2",  "3 pointer press 1 2", "3 pointer down 1",
      "3 pointer down 1 2 3",    "3 touch begin 1 2",   "3 touch begin a 1 2", "3 key down",
      "3 key down 65 \"a",       "3 tilt",              "3 resize 800",        "3 resize 0x480",
      "3 activate now",          "3 fly 1 2",           "3 device",            "3 device skyrend.sdk.push",
      "3 device skyrend.sdk.push alertDismissed {\"custom\":",  "3 device skyrend.sdk.push alertDismissed not json",
      // Past the largest bitmap: a side over 8191, or more than 16,777,215 pixels.
      "3 resize 8192x10",        "3 resize 10x8192",    "3 resize 8191x2049",  "3 resize 30000x30000",
  };
  for (const char* line : bad) {
    std::string text = std::string("1 activate\n") + line + "\n";
    try {
      InputScript::parse(text);
      // Records the failure and goes on, so one accepted line does not hide the others.
      ADD_FAILURE() << "accepted: " << line;
    } catch (const InputScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
  }
}

TEST(InputScript, TheLargestBitmapIsTheLargestWindow) {
  // Both sit right at a limit: 8191 x 2048 = 16,775,168 pixels still fits, and one more row would
  // not. The second has the longest side allowed.
  InputScript script = InputScript::parse("1 resize 8191x2048\n2 resize 1x8191\n");
  EXPECT_EQ(script.eventsAt(1)[0].width, 8191);
  EXPECT_EQ(script.eventsAt(2)[0].height, 8191);
}

TEST(InputScript, AnythingButAReadableFileIsAnErrorNamingThePath) {
  test::TempDirectory dir;
  // The FIFO is created but never opened for writing, so a plain blocking open for reading would
  // hang the test.
  ASSERT_EQ(::mkfifo((dir.path() / "input.fifo").c_str(), 0644), 0);
  // A FIFO without a writer must not block the start, nor an endless device fill memory.
  for (const std::string& path : {std::string("/nonexistent/input.txt"), dir.path().string(),
                                  (dir.path() / "input.fifo").string(), std::string("/dev/zero")}) {
    // Adds the path to any failure reported in this round of the loop.
    SCOPED_TRACE(path);
    try {
      InputScript::load(path);
      ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& e) {
      // The path must appear in quotes, exactly as it was passed in.
      EXPECT_NE(std::string(e.what()).find("\"" + path + "\""), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace rt
