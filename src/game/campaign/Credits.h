#pragma once
// The credits: a black screen over the title on which the credits block scrolls up once, with
// two logos that open their web addresses and a CLOSE button; a stage resize closes them.
#include <memory>
#include <string_view>

namespace rt {
class Bitmap;
class DisplayObjectContainer;
class Event;
class Sprite;
}  // namespace rt

namespace skyrend {

class GameRoot;

// One frame of the credits block: up 1 px until its last 80 px are left below the screen,
// then the screen's last child (CLOSE) shows.
void VRK_CREDITS_SCROLL(GameRoot& g, rt::Event& event);
// Closes the credits; also their stage-resize handler.
void VRK_CREDITS_CLOSE(GameRoot& g);
// A heading strip, VRK_STAGE_WIDTH by 13 px, invisible itself.
std::shared_ptr<rt::Sprite> VRK_BEAM(GameRoot& g);
// A logo centred in VRK_STAGE_WIDTH at y that opens `address` on release.
std::shared_ptr<rt::Sprite> VRK_CREDITS_INSERT_LOGO(GameRoot& g, std::string_view linkName, std::string_view address,
                                                    double y);
std::shared_ptr<rt::Bitmap> VRK_CREDITS_INSERT_LOGO_GENERATE(std::string_view linkName);
// Release on a logo: opens its LINK unless a drag is under way.
void VRK_CREDITS_LOGO_CLICK(GameRoot& g, rt::Event& event);

}  // namespace skyrend
