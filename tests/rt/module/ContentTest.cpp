/*
 * Loads pictures and JSON scenes from the storage folder through a Loader and checks the display
 * tree they turn into. A test writes its files, loads one by its app-storage URL, and then reads
 * either the content or the reported error text. Some tests go on to drive the built clip, by
 * moving it to a frame or dispatching clicks, and watch its sounds, visible children and current
 * frame. The mixer is reached through static calls, so the sound test resets it before it counts.
 */
#include <gtest/gtest.h>

#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/event/MouseEvent.h"
#include "rt/image/ImageCodec.h"
#include "rt/media/SoundMixer.h"
#include "rt/module/LoaderFixture.h"
#include "rt/text/TextField.h"

namespace rt::test {
namespace {

// Puts a 6 by 4 picture of a single colour into the scenes folder before each test, so that a
// scene written beside it can name it as plain pic.png.
class Content : public LoaderFixture {
 protected:
  void SetUp() override {
    LoaderFixture::SetUp();
    BitmapData picture(6, 4, true, 0xFF336699);
    writeStorage("scenes/pic.png", encodePng(picture));
  }
  void writeScene(const std::string& name, const std::string& json) {
    writeStorage(name, std::vector<std::uint8_t>(json.begin(), json.end()));
  }
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
};

TEST_F(Content, APictureBecomesABitmapDocument) {
  ASSERT_EQ(loadAndReport(*loader, "app-storage:/scenes/pic.png"), "complete");
  auto bitmap = std::dynamic_pointer_cast<Bitmap>(loader->content());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(loader->contentLoaderInfo().kind(), ContentKind::Bitmap);
  EXPECT_EQ(loader->contentLoaderInfo().width(), 6);
  EXPECT_EQ(loader->contentLoaderInfo().height(), 4);
  // The whole picture has one colour, so any pixel shows whether encoding and decoding kept alpha
  // and the order of the channels.
  EXPECT_EQ(bitmap->bitmapData()->getPixel32(1, 1), 0xFF336699u);
}

TEST_F(Content, ASceneBuildsItsNamedTree) {
  writeScene("scenes/menu.json", R"({
    "scene": 1, "width": 400, "height": 300, "frameRate": 12,
    "root": {"type": "sprite", "name": "menu", "children": [
      {"type": "bitmap", "name": "logo", "src": "pic.png", "x": 10, "y": 20, "smoothing": true},
      {"type": "shape", "name": "panel", "graphics": [["fill", "#ff0000"], ["rect", 0, 0, 50, 30], ["end"]]},
      {"type": "sprite", "name": "btn_play", "button": true, "alpha": 0.5,
       "graphics": [["fill", "0x00ff00", 0], ["circle", 0, 0, 10]]},
      {"type": "text", "name": "player", "text": "Guest", "input": true, "maxChars": 12, "size": 18,
       "color": "#112233", "width": 120, "height": 24},
      {"type": "clip", "name": "anim", "playing": false, "frames": [
        {"label": "intro", "children": [{"type": "shape", "name": "a"}]},
        {"children": [{"type": "shape", "name": "b"}], "stop": true}]}
    ]}})");
  ASSERT_EQ(loadAndReport(*loader, "app-storage:/scenes/menu.json"), "complete");
  auto& info = loader->contentLoaderInfo();
  EXPECT_EQ(info.kind(), ContentKind::Scene);
  EXPECT_EQ(info.width(), 400);
  EXPECT_EQ(info.frameRate(), 12);
  auto* menu = loader->content()->asContainer();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->name(), "menu");
  ASSERT_EQ(menu->numChildren(), 5);
  auto logo = std::dynamic_pointer_cast<Bitmap>(menu->getChildByName("logo"));
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->x(), 10);
  EXPECT_TRUE(logo->smoothing());
  // A picture that cannot be found also gives a Bitmap with data, so the width of 6 is what ties
  // this one to pic.png.
  EXPECT_EQ(logo->bitmapData()->width(), 6);
  // The scene gives this node no width; the 50 comes from the rectangle drawn in it.
  EXPECT_NEAR(menu->getChildByName("panel")->width(), 50, 0.01);
  // Children keep the order of the JSON array, so index 2 is btn_play.
  auto button = std::dynamic_pointer_cast<Sprite>(menu->getChildAt(2));
  EXPECT_TRUE(button->buttonMode());
  EXPECT_DOUBLE_EQ(button->alpha(), 0.5);
  auto player = std::dynamic_pointer_cast<TextField>(menu->getChildByName("player"));
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->text(), "Guest");
  EXPECT_TRUE(player->isInput());
  EXPECT_EQ(player->maxChars(), 12);
  EXPECT_EQ(player->textColor(), 0x112233u);
  EXPECT_EQ(player->boxWidth(), 120);
  auto clip = std::dynamic_pointer_cast<MovieClip>(menu->getChildByName("anim"));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->totalFrames(), 2);
  // With playing set to false the clip stands on its first frame, whose label and child can be
  // read without any turn or tick.
  EXPECT_EQ(clip->currentLabel(), "intro");
  EXPECT_NE(clip->getChildByName("a"), nullptr);
  // Frames count from 1, so 2 is the unlabelled last frame, the one that holds b.
  clip->gotoAndPlay(2);
  EXPECT_NE(clip->getChildByName("b"), nullptr);
  EXPECT_FALSE(clip->isPlaying());  // the frame says stop
}

// Every bad scene must end in ioError 2124 with a text that names the reason. One loader serves
// all cases, so a failed load must also leave it fit for the next one.
TEST_F(Content, ABadSceneFailsTheLoad) {
  struct Case {
    const char* what;
    std::string json;
    const char* reason;
  };
  std::string deep = R"({"scene": 1, "root": )";
  // Opens and closes 100000 levels, so the JSON is well formed and only its depth can be the
  // reason for refusal. With 2 levels it would read {"scene": 1, "root": {"children":
  // [{"children": [{}]}]}}.
  for (int i = 0; i < 100000; ++i) deep += R"({"children": [)";
  deep += "{}";
  for (int i = 0; i < 100000; ++i) deep += "]}";
  deep += "}";
  for (const auto& c : {Case{"nesting too deep to build", deep, "nested too deeply"},
                 Case{"a file outside its folder", R"({"scene": 1, "root": {"type": "bitmap", "src": "../../x.png"}})", "refused"},
                 Case{"an unknown node", R"({"scene": 1, "root": {"type": "hologram"}})", "unknown node type"},
                 Case{"a newer version", R"({"scene": 9})", "unsupported scene version"},
                 Case{"an unknown drawing step", R"({"scene": 1, "root": {"type": "shape", "graphics": [["spiral"]]}})", "unknown drawing step"},
                 Case{"a frame sound it does not have", R"({"scene": 1, "root": {"type": "clip", "frames": [{"sound": "x"}]}})", "frame sound"},
                 Case{"a frame that shows no names", R"({"scene": 1, "root": {"type": "clip", "frames": [{"show": "a"}]}})", "list of child names"},
                 Case{"a goto of frame 0", R"({"scene": 1, "root": {"children": [{"goto": 0}]}})", "frame number"},
                 Case{"a goto by label", R"({"scene": 1, "root": {"children": [{"goto": "two"}]}})", "frame number"}}) {
    SCOPED_TRACE(c.what);
    writeScene("scenes/bad.json", c.json);
    auto report = loadAndReport(*loader, "app-storage:/scenes/bad.json");
    EXPECT_NE(report.find(c.reason), std::string::npos) << report;
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // report begins with this prefix.
    EXPECT_EQ(report.rfind("ioError #2124", 0), 0u) << report;
  }
}

// A mono 16-bit WAV of `frames` samples at the mixer's rate.
std::vector<std::uint8_t> wavBytes(std::uint32_t frames) {
  std::vector<std::uint8_t> b;
  // Appends the low bytes of v with the lowest first, as RIFF stores its numbers: put(1, 2) adds
  // 01 00.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
  };
  // Copies exactly four characters and leaves out the literal's closing zero, which is why "fmt "
  // needs its trailing space.
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the
  // data header make 36, plus 2 per sample. For 3 frames that is 42. The format chunk then opens
  // with its length 16, PCM as 1, and one channel.
  tag("RIFF"), put(36 + frames * 2, 4), tag("WAVE"), tag("fmt "), put(16, 4), put(1, 2), put(1, 2);
  // The rest of the format: samples per second, bytes per second, bytes per sample frame and bits
  // per sample. One channel of 16 bits gives the factor 2.
  put(SoundMixer::kSampleRate, 4), put(SoundMixer::kSampleRate * 2, 4), put(2, 2), put(16, 2);
  tag("data"), put(frames * 2, 4);
  // Both bytes of a sample are 0x10, so every sample is 0x1010, a constant level that is not
  // silence.
  b.resize(b.size() + frames * 2, 0x10);
  return b;
}

TEST_F(Content, FrameSoundsPlayAndStopWithTheScene) {
  SoundMixer::reset();
  // Five seconds is far longer than the steps below should take, so the count drops to 0 because
  // of the unload and not because the sound ran out.
  writeStorage("scenes/beep.wav", wavBytes(SoundMixer::kSampleRate * 5));
  writeScene("scenes/anim.json", R"({"scene": 1, "sounds": {"beep": "beep.wav"},
    "root": {"type": "clip", "playing": false, "frames": [{}, {"sound": "beep"}]}})");
  ASSERT_EQ(loadAndReport(*loader, "app-storage:/scenes/anim.json"), "complete");
  // The sound belongs to frame 2 and the clip waits on frame 1, so loading alone plays nothing.
  EXPECT_EQ(SoundMixer::playingCount(), 0u);
  std::static_pointer_cast<MovieClip>(loader->content())->gotoAndStop(2);
  EXPECT_EQ(SoundMixer::playingCount(), 1u);
  loader->unloadAndStop();
  EXPECT_EQ(SoundMixer::playingCount(), 0u);
}

// A three-frame dialogue: each frame shows and hides the clip's own children, and buttons inside
// (one nested in a sprite) send the clip to another frame and stop it there.
TEST_F(Content, FramesShowAndHideChildrenAndGotoButtonsMoveTheClip) {
  // The name nosuch belongs to no child, and hiding it must not fail the load. The nodes yes and
  // row give no type, and are used below as a sprite and a container.
  writeScene("scenes/dialogue.json", R"({"scene": 1, "root": {"type": "clip", "name": "dialogue", "children": [
      {"type": "text", "name": "offer"}, {"type": "shape", "name": "claim"}, {"type": "shape", "name": "cancel"},
      {"name": "yes", "button": true, "goto": 2},
      {"name": "row", "children": [{"name": "no", "goto": 3}]}],
    "frames": [{"hide": ["offer", "claim", "cancel", "nosuch"], "stop": true},
               {"show": ["claim", "offer"], "hide": ["cancel"], "stop": true},
               {"show": ["cancel"], "hide": ["claim", "offer"], "stop": true}]}})");
  ASSERT_EQ(loadAndReport(*loader, "app-storage:/scenes/dialogue.json"), "complete");
  auto clip = std::static_pointer_cast<MovieClip>(loader->content());
  auto visible = [&] {
    std::string out;
    // The names come out in the order of this list, not in that of the scene: frame 2 shows claim
    // before offer, yet the result is "offer claim".
    for (const char* name : {"offer", "claim", "cancel"})
      if (clip->getChildByName(name)->visible()) out += std::string(out.empty() ? "" : " ") + name;
    return out;
  };
  // The event goes straight to the target, so the buttons need no graphics or position to be
  // clicked.
  auto click = [](const std::shared_ptr<DisplayObject>& target) {
    MouseEvent e(MouseEvent::CLICK, true, false);
    target->dispatchEvent(e);
  };
  auto row = clip->getChildByName("row")->asContainer();
  EXPECT_EQ(clip->currentFrame(), 1);
  // The hide list of frame 1 has already taken effect by the end of the load, before any click.
  EXPECT_EQ(visible(), "");
  struct Step {
    std::shared_ptr<DisplayObject> button;
    int frame;
    const char* shown;
  };
  // The buttons are looked up before the first click and must stay the same objects across frames.
  // The last step goes back from frame 3 to 2, so cancel has to be hidden again and the other two
  // shown again.
  for (const auto& s : {Step{clip->getChildByName("yes"), 2, "offer claim"}, Step{row->getChildByName("no"), 3, "cancel"},
                        Step{clip->getChildByName("yes"), 2, "offer claim"}}) {
    click(s.button);
    EXPECT_EQ(clip->currentFrame(), s.frame);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(visible(), s.shown);
  }
  EXPECT_TRUE(std::static_pointer_cast<Sprite>(clip->getChildByName("yes"))->buttonMode());
}

// Unlike the broken scenes, a picture that is not there does not fail the load: the bitmap gets
// other data in its place, and the log names the file.
TEST_F(Content, AMissingPictureStandsInAndLogs) {
  writeScene("scenes/gap.json", R"({"scene": 1, "root": {"type": "bitmap", "name": "gap", "src": "absent.png"}})");
  ASSERT_EQ(loadAndReport(*loader, "app-storage:/scenes/gap.json"), "complete");
  EXPECT_NE(std::dynamic_pointer_cast<Bitmap>(loader->content())->bitmapData(), nullptr);
  EXPECT_TRUE(loggedContaining("absent.png"));
}

}  // namespace
}  // namespace rt::test
