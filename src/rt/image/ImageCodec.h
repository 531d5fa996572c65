#pragma once
// PNG and JPEG reading and writing for BitmapData. A file or buffer that cannot be decoded
// logs one line saying which and why and yields the magenta checker placeholder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class BitmapData;

// Whether the bytes begin with a PNG or JPEG signature.
bool looksLikeImage(const std::vector<std::uint8_t>& bytes);
// Decodes PNG or JPEG bytes (found by their signature); nullptr when they are not a readable image.
std::shared_ptr<BitmapData> decodeImage(const std::uint8_t* bytes, std::size_t size, std::string* error = nullptr);
// Reads an image file; an unreadable one logs and gives BitmapData::placeholder().
std::shared_ptr<BitmapData> loadImageFile(const std::string& path);
// As loadImageFile, for bytes from elsewhere; `what` names them in the log line.
std::shared_ptr<BitmapData> loadImageBytes(const std::vector<std::uint8_t>& bytes, const std::string& what);

std::vector<std::uint8_t> encodePng(const BitmapData& bitmap);
// quality 1..100.
std::vector<std::uint8_t> encodeJpeg(const BitmapData& bitmap, int quality = 90);
// False and a log line when the file cannot be written.
bool writePng(const BitmapData& bitmap, const std::string& path);

}  // namespace rt
