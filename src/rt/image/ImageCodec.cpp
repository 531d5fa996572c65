/*
 * Converts between encoded PNG or JPEG bytes and BitmapData, using straight RGBA rows as the
 * common form in between. Decoding picks a decoder by signature, checks the size before allocating
 * pixels, and lets fromRgba premultiply the rows into a new bitmap. Encoding reads the bitmap back
 * through toRgba and hands the rows to the library. Decoders report failure as a null pointer with
 * a reason, the load functions turn that into a log line and a placeholder, and encoders return an
 * empty vector.
 */
#include "rt/image/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "rt/data/FileBytes.h"
#include "rt/display/BitmapData.h"
#include "rt/geom/Premultiplied.h"
#include "rt/log/Log.h"

namespace rt {
namespace {

// The length test comes first, so short or empty data is not read; png_sig_cmp returns 0 on a
// match.
bool isPng(const std::uint8_t* b, std::size_t n) { return n >= 8 && png_sig_cmp(b, 0, 8) == 0; }
bool isJpeg(const std::uint8_t* b, std::size_t n) { return n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// Straight RGBA rows into a premultiplied bitmap.
std::shared_ptr<BitmapData> fromRgba(const std::vector<std::uint8_t>& rgba, int w, int h, bool transparent) {
  auto bitmap = std::make_shared<BitmapData>(w, h, transparent, 0);
  const SurfaceRef& s = bitmap->surface();
  // The loop writes straight into the surface's memory, so the surface is flushed before and
  // marked dirty after.
  s.flush();
  for (int y = 0; y < h; ++y) {
    // Rows are found by the surface's stride, which need not equal w * 4; the input rows are
    // tightly packed.
    auto* row = reinterpret_cast<std::uint32_t*>(s.data() + std::ptrdiff_t(y) * s.stride());
    const std::uint8_t* in = rgba.data() + std::size_t(y) * w * 4;
    for (int x = 0; x < w; ++x, in += 4) {
      // An opaque bitmap ignores the input alpha. With transparency, RGBA 200,100,50,128 is stored
      // as 0x80643219: each colour is scaled by 128/255.
      std::uint32_t a = transparent ? in[3] : 255;
      row[x] = premultiply((a << 24) | (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2]);
    }
  }
  s.markDirty();
  bitmap->changed();
  return bitmap;
}

std::shared_ptr<BitmapData> decodePng(const std::uint8_t* bytes, std::size_t size, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes, size)) {
    error = image.message;
    return nullptr;
  }
  // Must be read before format is overwritten below, because PNG_FORMAT_RGBA has the alpha flag
  // set for every image. Any colour-mapped image counts as transparent.
  bool transparent = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0 || image.colormap_entries > 0;
  image.format = PNG_FORMAT_RGBA;
  // The total is limited as well as each side: 4096x4096 is 16777216 pixels and is refused, while
  // 4096x4095 passes.
  if (image.width < 1 || image.height < 1 || image.width > 8191 || image.height > 8191 ||
      std::size_t(image.width) * image.height > 16777215) {
    // The read was begun but will not be finished, so libpng's reader state has to be released
    // here.
    png_image_free(&image);
    error = "image too large";
    return nullptr;
  }
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for packed rows, the layout fromRgba expects.
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return nullptr;
  }
  return fromRgba(rgba, int(image.width), int(image.height), transparent);
}

std::shared_ptr<BitmapData> decodeJpeg(const std::uint8_t* bytes, std::size_t size, std::string& error) {
  tjhandle tj = tjInitDecompress();
  if (!tj) {
    error = "decoder unavailable";
    return nullptr;
  }
  int w = 0, h = 0, subsampling = 0, colorspace = 0;
  std::shared_ptr<BitmapData> result;
  // The branches fall through to one exit so that the handle is destroyed on each path, and the
  // error text is copied out of it before that. The side limits are tested before the product,
  // which keeps long(w) * h at most 8191 * 8191, within a 32-bit long.
  if (tjDecompressHeader3(tj, bytes, static_cast<unsigned long>(size), &w, &h, &subsampling, &colorspace) != 0) {
    error = tjGetErrorStr2(tj);
  } else if (w < 1 || h < 1 || w > 8191 || h > 8191 || long(w) * h > 16777215) {
    error = "image too large";
  } else {
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
    if (tjDecompress2(tj, bytes, static_cast<unsigned long>(size), rgba.data(), w, 0, h, TJPF_RGBA, 0) != 0)
      error = tjGetErrorStr2(tj);
    else
      result = fromRgba(rgba, w, h, false);
  }
  tjDestroy(tj);
  return result;
}

// The bitmap as straight RGBA rows.
std::vector<std::uint8_t> toRgba(const BitmapData& bitmap) {
  int w = bitmap.width(), h = bitmap.height();
  std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = bitmap.getPixel32(x, y);
      std::uint8_t* o = rgba.data() + (std::size_t(y) * w + x) * 4;
      // 0x80FF2010 becomes the bytes 255, 32, 16, 128.
      o[0] = (p >> 16) & 0xFF, o[1] = (p >> 8) & 0xFF, o[2] = p & 0xFF, o[3] = p >> 24;
    }
  }
  return rgba;
}

}  // namespace

bool looksLikeImage(const std::vector<std::uint8_t>& bytes) {
  return isPng(bytes.data(), bytes.size()) || isJpeg(bytes.data(), bytes.size());
}

std::shared_ptr<BitmapData> decodeImage(const std::uint8_t* bytes, std::size_t size, std::string* error) {
  std::string why;
  std::shared_ptr<BitmapData> result;
  if (!bytes || size == 0) why = "no data";
  else if (isPng(bytes, size)) result = decodePng(bytes, size, why);
  else if (isJpeg(bytes, size)) result = decodeJpeg(bytes, size, why);
  else why = "not a PNG or JPEG image";
  // The caller's string is written on failure only; a decoder that left no message gets a general
  // one.
  if (!result && error) *error = why.empty() ? "unreadable image" : why;
  return result;
}

std::shared_ptr<BitmapData> loadImageBytes(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  std::string error;
  if (auto bitmap = decodeImage(bytes.data(), bytes.size(), &error)) return bitmap;
  log("Image " + what + " cannot be read (" + error + "); showing a placeholder");
  return BitmapData::placeholder();
}

std::shared_ptr<BitmapData> loadImageFile(const std::string& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) {
    log("Image " + path + " cannot be opened; showing a placeholder");
    return BitmapData::placeholder();
  }
  return loadImageBytes(*bytes, path);
}

std::vector<std::uint8_t> encodePng(const BitmapData& bitmap) {
  std::vector<std::uint8_t> rgba = toRgba(bitmap);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(bitmap.width());
  image.height = png_uint_32(bitmap.height());
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer this call only works out the encoded size; the second call writes into a buffer
  // of that capacity and updates size to the bytes used.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

std::vector<std::uint8_t> encodeJpeg(const BitmapData& bitmap, int quality) {
  std::vector<std::uint8_t> rgba = toRgba(bitmap);
  tjhandle tj = tjInitCompress();
  if (!tj) return {};
  // A null pointer lets TurboJPEG allocate the output, so it must go back through tjFree, also
  // when compression fails.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  std::vector<std::uint8_t> out;
  if (tjCompress2(tj, rgba.data(), bitmap.width(), 0, bitmap.height(), TJPF_RGBA, &jpeg, &size, TJSAMP_420,
                  std::clamp(quality, 1, 100), 0) == 0)
    out.assign(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(tj);
  return out;
}

bool writePng(const BitmapData& bitmap, const std::string& path) {
  std::vector<std::uint8_t> png = encodePng(bitmap);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // A stream that failed to open also fails the write, so this one test covers both.
  if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()))) {
    log("Screenshot " + path + " cannot be written");
    return false;
  }
  return true;
}

}  // namespace rt
