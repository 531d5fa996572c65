#pragma once
// The studio's splash at start-up: its drawing fades in on black, changes to its second
// picture, holds for six seconds and fades out; then the start-up goes on. It takes no input.
#include <memory>

namespace rt {
class Event;
class Shape;
}  // namespace rt

namespace skyrend {

class GameRoot;

// The container of the running splash is named so.
inline constexpr const char* kSplashName = "VRK_SPLASH_SCREEN";

// One frame of the splash; the handler of its container.
void VRK_SPLASH_SCREEN_LOOP(GameRoot& g, rt::Event& event);
// A black rectangle of VRK_STAGE_WIDTH by the stage height: the ground of the studio's screens.
std::shared_ptr<rt::Shape> VRK_BACKGROUND(GameRoot& g);

}  // namespace skyrend
