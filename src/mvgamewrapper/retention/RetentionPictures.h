#pragma once
// The host's own pictures of the re-engagement buttons, drawn once into bitmaps and shown
// smoothed: `emailOverlay` (the newsletter sign-up on the main menu) and `lockscreen` (the
// quick-launch settings, at the stage's top-right corner).
#include <memory>

namespace rt {
class Bitmap;
}

namespace morvane::playerservices {

// 180 x 64: an envelope and "Get our newsletter".
std::shared_ptr<rt::Bitmap> emailOverlayPicture();
// 64 x 64: a padlock over a phone screen.
std::shared_ptr<rt::Bitmap> lockscreenPicture();

}  // namespace morvane::playerservices
