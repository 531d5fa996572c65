#pragma once
// An asset bundle: a data module holding named assets in a fixed order (see README.md). Its
// document answers `assetNameArray` and `assetDataArray`, lists of equal length; entry i of the
// second makes the asset entry i of the first names.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"

namespace rt {

class BitmapData;

class AssetFactory {
 public:
  enum class Kind { Picture, Data };
  AssetFactory(Kind kind, std::vector<std::uint8_t> bytes, std::shared_ptr<const BitmapData> picture);

  Kind kind() const { return kind_; }
  // A picture: a new Bitmap of its own copy of the picture each call. Data: its bytes as text.
  Value newInstance() const;
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  Kind kind_;
  std::vector<std::uint8_t> bytes_;
  std::shared_ptr<const BitmapData> picture_;
};

class AssetBundle : public Sprite {
 public:
  std::string className() const override { return "AssetBundle"; }

  const std::vector<std::string>& assetNameArray() const { return names_; }
  const std::vector<std::shared_ptr<const AssetFactory>>& assetDataArray() const { return factories_; }
  void add(std::string name, std::shared_ptr<const AssetFactory> factory);

 private:
  std::vector<std::string> names_;
  std::vector<std::shared_ptr<const AssetFactory>> factories_;
};

// Whether the bytes begin as a bundle does.
bool looksLikeBundle(const std::vector<std::uint8_t>& bytes);
// Throws rt::Error naming the problem for a malformed bundle (also a picture that does not decode).
std::shared_ptr<AssetBundle> readBundle(const std::vector<std::uint8_t>& bytes);
// The bytes of a bundle of these assets, in this order (the packer's half of the format).
std::vector<std::uint8_t> writeBundle(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& assets);

}  // namespace rt
