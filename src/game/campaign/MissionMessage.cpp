// The objective banner shown once at the start of play, with the steering hints taking turns
// beside it; when it goes the phase banner follows.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/MissionBanner.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/event/Event.h"
#include "rt/text/TextField.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

// The swap comes when the counter passes this number, so the hints change places every 16th frame.
constexpr int kSwapFrames = 15;

std::string upperCase(std::string text) {
  // The unsigned char matters: toupper is undefined for the negative values a plain char may have.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

// A missing picture becomes a single transparent pixel, so that two hints are added in every case.
// bannerFrame takes the banner's last two children for the hints and would otherwise fade parts of
// the banner itself.
std::shared_ptr<rt::Bitmap> hint(const field::Picture& picture) {
  auto bitmap = std::make_shared<rt::Bitmap>(picture ? picture : std::make_shared<rt::BitmapData>(1, 1, true, 0));
  return bitmap;
}

void bannerFrame(void* context, rt::Event& e) {
  auto* banner = dynamic_cast<rt::DisplayObjectContainer*>(e.currentTarget());
  if (!banner || banner->numChildren() < 3) return;
  auto& g = *static_cast<GameRoot*>(context);
  const int hints = banner->numChildren() - 2;
  // From 0 the counter runs to 15; on the next frame it would be 16, so 0 is stored and the hints
  // swap.
  const int swt = banner->getProperty("SWT").toInt() + 1;
  banner->setProperty("SWT", swt > kSwapFrames ? 0 : swt);
  if (swt > kSwapFrames) {
    auto first = banner->getChildAt(hints), second = banner->getChildAt(hints + 1);
    // Relies on exactly one hint being opaque, as set up when the banner is made.
    const bool firstShown = first->alpha() == 1;
    first->setAlpha(firstShown ? 0 : 1);
    second->setAlpha(firstShown ? 1 : 0);
  }
  const double count = banner->getProperty("CNT").toNumber() + 1;
  banner->setProperty("CNT", count);
  const double second = rt::Clock::frameRate();
  const bool turning = g.PLAYER && g.PLAYER->TURNAMOUNT != 0;
  // The banner stays at least two seconds, then goes as soon as the player turns, and after six
  // seconds in any case. At 30 frames a second that is frame 61 at the earliest and frame 181 at
  // the latest.
  if (count > 2 * second && (turning || count > 6 * second)) {
    // The reference is dropped only if it still names this banner, so a banner that has taken its
    // place is left alone.
    if (g.MESSAGE.get() == banner) g.MESSAGE.reset();
    OBJECTMAN_REMOVE(std::dynamic_pointer_cast<rt::DisplayObject>(banner->weak_from_this().lock()));
    SHOW_MISSION_INFO(g);
  }
}

}  // namespace

void SHOW_MISSION_MESSAGE(GameRoot& g, bool alreadyCounted) {
  // With no text to show or nowhere to put it, the phase banner comes at once instead of after
  // this one.
  if (g.MISSION_MESSAGE.value_or("").empty() || !g.CONTAINER) {
    SHOW_MISSION_INFO(g);
    return;
  }
  auto banner = generateMCByString("MISSION_MESSAGE_LNK");
  if (!banner) return;
  // One banner at a time: a new one (the pause menu's control switch) takes the old one's place.
  OBJECTMAN_REMOVE(g.MESSAGE);
  banner->setName("MISSION_MESSAGE");
  banner->setX(std::floor((g.STAGEWIDTH - banner->width()) / 2));
  banner->setY(g.STAGEHEIGHT / 4);
  if (auto text = std::dynamic_pointer_cast<rt::TextField>(banner->getChildByName("TEXT1")))
    text->setText(upperCase(*g.MISSION_MESSAGE));
  // A banner that counts as seen starts at the two-second mark: it goes on the first frame with a
  // turn, or after four more seconds.
  banner->setProperty("CNT", alreadyCounted ? 2 * rt::Clock::frameRate() : 0);
  banner->setProperty("SWT", 0);
  if (g.ACCELEROMETER_SUPPORTED) {
    for (const auto& picture : {g.TUT_DEVICE_BMP1, g.TUT_DEVICE_BMP2}) {
      auto device = hint(picture);
      device->setX(std::floor((banner->width() - device->width()) / 2));
      device->setY(-10 - device->height());
      banner->addChild(device);
    }
  } else {
    auto left = hint(g.TUT_THUMB_BMP1), right = hint(g.TUT_THUMB_BMP2);
    // Children are placed in the banner's own coordinates, so its position is taken off to reach
    // the edges of the stage. On a stage 960 wide, with the banner at 300 and a thumb 100 wide,
    // the right one gets 560 and ends at 960.
    left->setX(-banner->x());
    right->setX(g.STAGEWIDTH - banner->x() - right->width());
    for (const auto& thumb : {left, right}) {
      thumb->setY(g.STAGEHEIGHT / 2 - banner->y());
      banner->addChild(thumb);
    }
  }
  // Hides the first of the two hints; the second starts visible.
  banner->getChildAt(banner->numChildren() - 2)->setAlpha(0);
  OBJECTMAN_ADDLISTENER(*banner, rt::Event::ENTER_FRAME, rt::Handler(&bannerFrame, &g));
  g.MESSAGE = banner;
  g.CONTAINER->addChild(banner);
  // Cleared so that the objective shows once; the next call goes straight to the phase banner
  // unless a new text is set.
  g.MISSION_MESSAGE = "";
  // The banner was just added on top, so the controls are raised above it again.
  for (const auto* control : {&g.TABLET_CONTROL1, &g.TABLET_CONTROL2, &g.ROCKET_MC})
    if (*control) SET_ON_TOP(**control);
  // Without these two lines the banner and its hints could catch touches meant for the play
  // beneath.
  banner->setMouseEnabled(false);
  banner->setMouseChildren(false);
  GAME_LOG(g, "screen objective " + g.CURRENT_LEVEL.value_or(""));
}

}  // namespace skyrend
