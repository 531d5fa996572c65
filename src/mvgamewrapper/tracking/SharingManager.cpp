/*
 * Shares a text or a picture through one extension link, made on first use. A text goes straight
 * to the extension. A picture is first encoded as JPEG and written to a fixed file in the
 * documents folder; the extension then gets that file's path, not the pixels, with the title and
 * the message extended by the store link. The file must therefore be complete before the extension
 * is called.
 */
#include "mvgamewrapper/tracking/SharingManager.h"

#include <filesystem>
#include <fstream>

#include "extensions/ExtensionLink.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MakerAddresses.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/image/ImageCodec.h"
#include "rt/native/ServiceExtensions.h"
#include "rt/value/Error.h"

namespace morvane::mvgamewrapper::tracking {
namespace {

extensions::ExtensionLink& sharing() {
  static extensions::ExtensionLink l(rt::services::kSharing, rt::services::kContextType);
  return l;
}

// A display object without bitmap data ends in the same TypeError as a value of any other kind, so
// the result is never null.
std::shared_ptr<rt::BitmapData> bitmapOf(const rt::Value& picture) {
  if (picture.isObject()) {
    if (auto data = std::dynamic_pointer_cast<rt::BitmapData>(picture.asObject())) return data;
    if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(picture.asObject()); bitmap && bitmap->bitmapData())
      return bitmap->bitmapData();
  }
  throw rt::TypeError("shareImage: the picture is not bitmap data");
}

// Replaces the file whole: a reader never sees half a picture.
void writeReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  namespace fs = std::filesystem;
  // With an error code create_directories does not throw; if the folder is still missing, the
  // stream below cannot open and the IOError comes from there.
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw rt::IOError("Error #2038: File I/O Error. " + path);
  }
  // The inner block has closed the stream by now. The temporary lies beside the target, so the
  // rename stays within one folder and replaces the picture of an earlier share.
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    throw rt::IOError("Error #2038: File I/O Error. " + path);
  }
}

}  // namespace

void SharingManager::shareText(const std::string& title, const std::string& message) {
  sharing().guardedCall("shareText", {title, message});
}

std::string SharingManager::shareTextOf(const std::string& message) {
  // "%3D" is an encoded "=", which keeps "utm_source=shareImage" together as the one value of
  // "referrer". Message "Hi" and application id "x" give "Hi Play for free - ", the store prefix,
  // then "air.x&referrer=utm_source%3DshareImage".
  return message + " Play for free - " + kGooglePlayStorePrefix + "air." + ALSettings::applicationId() +
         "&referrer=utm_source%3DshareImage";
}

std::string SharingManager::sharedPicturePath() {
  return (std::filesystem::path(rt::runtimeOptions().documentsDir) / SHARED_PICTURE).string();
}

void SharingManager::shareImage(const rt::Value& picture, const std::string& title, const std::string& message) {
  textDebug("SharingManager: shareImage title: " + title);
  // Counted before the picture is looked at, so a share that fails later is counted too.
  TrackingManager::trackCustomEvent("shareImage");
  std::string path = sharedPicturePath();
  // bitmapOf and the encoding run before writeReplacing starts, so an unusable picture throws
  // without touching the file of an earlier share.
  writeReplacing(path, rt::encodeJpeg(*bitmapOf(picture), JPEG_QUALITY));
  std::string text = shareTextOf(message);
  textDebug("SharingManager: file save complete.  Getting ready to share.");
  sharing().call("shareImage", {path, title, text});
  textDebug("Share Complete.");
}

void SharingManager::reset() { sharing().reset(); }

}  // namespace morvane::mvgamewrapper::tracking
