/*
 * Builds the credits as one tall sprite, laid out top to bottom once, and moves that sprite up a
 * pixel per frame. VRK_CREDITS fixes the layout width in VRK_STAGE_WIDTH first, because the
 * heading strips and the logos read it while the block is built. It then stacks the screen's
 * layers and registers the frame and resize handlers. The open screen is kept in
 * VRK_CREDITS_SCREEN, which the scroll step reads and VRK_CREDITS_CLOSE clears.
 */
#include "game/campaign/Credits.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/campaign/StudioSplash.h"
#include "game/ui/Buttons.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

GameRoot& game(void* context) { return *static_cast<GameRoot*>(context); }
void scrollFrame(void* g, rt::Event& e) { VRK_CREDITS_SCROLL(game(g), e); }
void stageResized(void* g, rt::Event&) { VRK_CREDITS_CLOSE(game(g)); }
void logoReleased(void* g, rt::Event& e) { VRK_CREDITS_LOGO_CLICK(game(g), e); }

// Built anew for both adding and removing the listener, so the two calls must name the same
// function and context to match.
rt::Handler resizeHandler(GameRoot& g) { return rt::Handler(&stageResized, &g); }

// Gaps between entries are line breaks inside the text, so they reach the layout through the
// measured text height.
const std::string kGap(8, '\n');
const std::string kShortGap(2, '\n');

constexpr const char* kStudio = "Skyrend Studio";
constexpr const char* kStudioHome = "https://www.skyrend.example/";
constexpr const char* kThanksHome = "https://www.skyrend.example/thanks";

struct Section {
  const char* heading;
  std::vector<std::string> entries;
};

// The sections above SPECIAL THANKS; every entry but a section's last ends with two line breaks.
const std::vector<Section>& sections() {
  static const std::vector<Section> all = {
      {"PROGRAMMING", {kStudio}},
      {"GRAPHICS", {kStudio}},
      {"MUSIC",
       {"\"Over the Lowlands\" - Produced by Skyrend Studio 2026",
        "\"Homeward Bound\" - Produced by Skyrend Studio 2026",
        "\"Dawn Patrol\" - Produced by Skyrend Studio 2026"}},
      {"HISTORICAL FOOTAGE",
       {"Every film frame in this game is drawn by the game's own code.",
        "No archive footage is used: the scenes are painted after the events of 1940 - 1945.",
        "Maps, aircraft and scenes of the films are painted in code, frame by frame."}},
  };
  return all;
}

// The running y of the block being laid out.
class Layout {
 public:
  Layout(GameRoot& g, rt::DisplayObjectContainer& block) : g_(g), block_(block) {}

  void heading(const char* text, std::string_view align = "left", double advance = 25) {
    // The strip advances y by a fixed amount, not by its own height: the first heading sits at 0
    // and its entry starts at 25.
    auto beam = VRK_BEAM(g_);
    beam->setY(y_);
    beam->addChild(VRK_TEXT(g_, text, -3, true, align));
    block_.addChild(beam);
    y_ += advance;
  }
  // The running y grows by the entry's text height and `extra`.
  void entry(const std::string& text, std::string_view align = "left", double size = 11, double extra = 0) {
    auto field = VRK_TEXT(g_, text, y_, false, align, size);
    block_.addChild(field);
    y_ += field->textHeight() + extra;
  }
  void logo(std::string_view linkName, std::string_view address, double extra = 0) {
    auto logo = VRK_CREDITS_INSERT_LOGO(g_, linkName, address, y_);
    block_.addChild(logo);
    // The height comes from the bitmap already inside the logo. A negative `extra` pulls the next
    // block up over the logo's lower part.
    y_ += logo->height() + extra;
  }
  void skip(double pixels) { y_ += pixels; }

 private:
  GameRoot& g_;
  rt::DisplayObjectContainer& block_;
  double y_ = 0;
};

std::shared_ptr<rt::Sprite> creditsBlock(GameRoot& g) {
  auto block = std::make_shared<rt::Sprite>();
  block->setName("VRK_CREDITS_BLOCK");
  Layout layout(g, *block);
  for (const Section& section : sections()) {
    layout.heading(section.heading);
    // The section is recognised by its heading text, so rewording the heading in sections() also
    // loses the longer gap of 16 line breaks and the 70 px skip.
    const bool footage = std::string_view(section.heading) == "HISTORICAL FOOTAGE";
    for (std::size_t i = 0; i < section.entries.size(); ++i) {
      const bool last = i + 1 == section.entries.size();
      layout.entry(section.entries[i] + (!last ? kShortGap : footage ? std::string(16, '\n') : kGap));
    }
    if (footage) layout.skip(70);
  }
  layout.heading("SPECIAL THANKS", "center", 15);
  layout.logo("VRK_CREDITS_THANKS_LOGO", kThanksHome);
  layout.entry("With thanks to the free software the game's runtime is built on: SDL, cairo, pango, SQLite and libcurl.",
               "center", 10, 65);
  layout.logo("VRK_CREDITS_LOGO", kStudioHome, -40);
  layout.entry(std::string("www.skyrend.example") + kGap, "center", 10, -40);
  layout.entry(std::string("(c) 2026 Skyrend Studio. All rights reserved.") + kGap, "center", 11);
  return block;
}

}  // namespace

std::shared_ptr<rt::Sprite> VRK_BEAM(GameRoot& g) {
  auto beam = std::make_shared<rt::Sprite>();
  beam->graphics().beginFill(0xFFFFFF, 0);
  beam->graphics().drawRect(0, 0, g.VRK_STAGE_WIDTH.toNumber(), 13);
  beam->graphics().endFill();
  return beam;
}

std::shared_ptr<rt::Bitmap> VRK_CREDITS_INSERT_LOGO_GENERATE(std::string_view linkName) {
  return std::make_shared<rt::Bitmap>(generateBMPByString(linkName), rt::PixelSnapping::Auto, true);
}

std::shared_ptr<rt::Sprite> VRK_CREDITS_INSERT_LOGO(GameRoot& g, std::string_view linkName, std::string_view address,
                                                    double y) {
  auto logo = std::make_shared<rt::Sprite>();
  logo->addChild(VRK_CREDITS_INSERT_LOGO_GENERATE(linkName));
  logo->setButtonMode(true);
  logo->setProperty("LINK", std::string(address));
  OBJECTMAN_ADDLISTENER(*logo, rt::MouseEvent::MOUSE_UP, rt::Handler(&logoReleased, &g));
  // Centring needs the bitmap added first, since an empty sprite has no width. A logo 200 px wide
  // on a 450 px layout lands at x 125.
  logo->setX((g.VRK_STAGE_WIDTH.toNumber() - logo->width()) / 2);
  logo->setY(y);
  return logo;
}

void VRK_CREDITS_LOGO_CLICK(GameRoot& g, rt::Event& event) {
  // The listener sits on the sprite that carries LINK, so the current target is asked, not the
  // bitmap inside it.
  auto* logo = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  if (!logo || g.DRAG_TIME != 0) return;
  standaard_GOTO_URL(logo->getProperty("LINK").toString(), "_blank");
}

void VRK_CREDITS(GameRoot& g, bool withCloseButton) {
  // A stage 400 px wide still gets a 450 px layout, while one of 800 keeps its 800.
  g.VRK_STAGE_WIDTH = std::max(g.STAGEWIDTH, 450.0);
  const double width = g.VRK_STAGE_WIDTH.toNumber(), height = g.STAGEHEIGHT;
  auto screen = std::make_shared<rt::Sprite>();
  screen->setName("VRK_CREDITS_SCREEN");
  auto ground = VRK_BACKGROUND(g);
  screen->addChild(ground);
  auto fade = generateMCByString("VRK_CREDITS_FADE");
  fade->setWidth(width);
  fade->setHeight(height);
  screen->addChild(fade);
  g.VRK_CREDITS_SCREEN = screen;

  auto block = creditsBlock(g);
  // Starts just below the visible area, so the first frames bring in the top heading.
  block->setY(g.STAGEHEIGHT);
  OBJECTMAN_ADDLISTENER(*block, rt::Event::ENTER_FRAME, rt::Handler(&scrollFrame, &g));
  auto camouflage = std::make_shared<rt::Bitmap>(TITLE_BACKGROUND(g, width, height));
  camouflage->setAlpha(0.1);
  // Index 1 slips the faint title picture between the ground and the fade, which moves up to index
  // 2.
  screen->addChildAt(camouflage, 1);
  ground->setHeight(height);
  screen->addChild(block);

  GameRoot* game = &g;
  // Created after the block is added, because the scroll step shows whatever child is last on the
  // screen; a child added later would be shown in its place.
  auto close = CREATE_BUTTON(g, *screen, (width - 251) / 2, 10, "CLOSE", "BUTTON_SMALL_LNK", [game] { VRK_CREDITS_CLOSE(*game); });
  close->setVisible(withCloseButton);
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::RESIZE, resizeHandler(g));
  g.addChild(screen);
  GAME_LOG(g, "screen credits");
}

void VRK_CREDITS_SCROLL(GameRoot& g, rt::Event& event) {
  auto* block = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
  auto screen = g.VRK_CREDITS_SCREEN;
  if (!block || !screen) return;
  // With a stage 600 px high and a block of 1000, y runs from 600 down to -320, which is 920
  // frames: the block's height less 80, whatever the stage height. After that the button is set
  // visible again on each frame, which changes nothing.
  if (block->y() > g.STAGEHEIGHT - (block->height() - 80)) block->setY(block->y() - 1);
  else if (screen->numChildren() > 0) screen->getChildAt(screen->numChildren() - 1)->setVisible(true);
}

void VRK_CREDITS_CLOSE(GameRoot& g) {
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::RESIZE, resizeHandler(g));
  OBJECTMAN_REMOVE(g.VRK_CREDITS_SCREEN);
  // A scroll frame that arrives after this finds no screen and returns.
  g.VRK_CREDITS_SCREEN.reset();
}

}  // namespace skyrend
