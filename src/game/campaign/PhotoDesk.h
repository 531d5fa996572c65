#pragma once
// The end-of-mission photo: the last moment of play frozen into an old photograph under a white
// flash, handed to the next mission's briefing desk; the game is saved when the flash has faded.
#include <memory>

namespace rt {
class BitmapData;
class DisplayObjectContainer;
class Sprite;
}  // namespace rt

namespace skyrend {

class GameRoot;

// The holder of the photo, centred on the stage, with its resting place on the desk: ROT a whole
// number of degrees in -45..45, POSX in 75..W / 2 + 25, POSY in 75..H - 75, and TICK 0.
std::shared_ptr<rt::DisplayObjectContainer> photoHolder(GameRoot& g, std::shared_ptr<rt::BitmapData> photo);

// One frame of the white flash: 0.05 less opaque; gone and the game saved with its progress on
// the frame it reaches 0. stepBack is taken off the saved campaign position.
void FLASH_FADEOUT(GameRoot& g, rt::Sprite& flash);

}  // namespace skyrend
