#pragma once
// Shares a text, or a picture with a text, through the outside sharing extension. A picture
// share writes "image_for_share.jpg" in the documents folder and links the app's store page;
// its failures reach the caller. A text share without the extension does nothing.
#include <string>

#include "rt/value/Value.h"

namespace morvane::mvgamewrapper::tracking {

class SharingManager {
 public:
  static constexpr const char* SHARED_PICTURE = "image_for_share.jpg";
  static constexpr int JPEG_QUALITY = 70;

  // The single instance holds nothing: every operation is class-wide.
  SharingManager() = default;
  static void shareText(const std::string& title, const std::string& message);
  // `picture`: bitmap data, or a display object whose bitmap data is shared. Throws when it
  // holds neither, when the file cannot be written, or when the extension fails.
  static void shareImage(const rt::Value& picture, const std::string& title, const std::string& message);
  // The message with the store link appended.
  static std::string shareTextOf(const std::string& message);
  // The documents folder's picture file.
  static std::string sharedPicturePath();
  // Forgets the extension context (tests).
  static void reset();
};

}  // namespace morvane::mvgamewrapper::tracking
