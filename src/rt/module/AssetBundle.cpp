#include "rt/module/AssetBundle.h"

#include <cstring>

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/image/ImageCodec.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

constexpr char kMagic[] = "SKYBNDL1";
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;
constexpr std::uint32_t kMaxNameLength = 4096;

class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::uint32_t u32(const char* what) {
    need(4, what);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(bytes_[at_ + i]) << (8 * i);
    at_ += 4;
    return v;
  }
  std::vector<std::uint8_t> take(std::uint32_t size, const char* what) {
    need(size, what);
    std::vector<std::uint8_t> out(bytes_.begin() + std::ptrdiff_t(at_), bytes_.begin() + std::ptrdiff_t(at_ + size));
    at_ += size;
    return out;
  }
  void skip(std::size_t n) { at_ += n; }
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  void need(std::size_t n, const char* what) const {
    if (bytes_.size() - at_ < n) throw Error(std::string("asset bundle is cut short in ") + what);
  }
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

}  // namespace

AssetFactory::AssetFactory(Kind kind, std::vector<std::uint8_t> bytes, std::shared_ptr<const BitmapData> picture)
    : kind_(kind), bytes_(std::move(bytes)), picture_(std::move(picture)) {}

Value AssetFactory::newInstance() const {
  if (kind_ == Kind::Picture) return Value(std::make_shared<Bitmap>(picture_->clone()));
  return Value(std::string(bytes_.begin(), bytes_.end()));
}

void AssetBundle::add(std::string name, std::shared_ptr<const AssetFactory> factory) {
  names_.push_back(std::move(name));
  factories_.push_back(std::move(factory));
}

bool looksLikeBundle(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= kMagicSize && std::memcmp(bytes.data(), kMagic, kMagicSize) == 0;
}

std::shared_ptr<AssetBundle> readBundle(const std::vector<std::uint8_t>& bytes) {
  if (!looksLikeBundle(bytes)) throw Error("not an asset bundle");
  Reader in(bytes);
  in.skip(kMagicSize);
  auto bundle = std::make_shared<AssetBundle>();
  std::uint32_t count = in.u32("the asset count");
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t nameLength = in.u32("an asset name");
    if (nameLength > kMaxNameLength) throw Error("asset " + std::to_string(i) + " has a name longer than 4096 bytes");
    auto nameBytes = in.take(nameLength, "an asset name");
    std::string name(nameBytes.begin(), nameBytes.end());
    auto data = in.take(in.u32("an asset's size"), "an asset's data");
    if (!looksLikeImage(data)) {
      bundle->add(std::move(name), std::make_shared<AssetFactory>(AssetFactory::Kind::Data, std::move(data), nullptr));
      continue;
    }
    std::string why;
    auto picture = decodeImage(data.data(), data.size(), &why);
    if (!picture) throw Error("the picture \"" + name + "\" does not decode: " + why);
    bundle->add(std::move(name), std::make_shared<AssetFactory>(AssetFactory::Kind::Picture, std::vector<std::uint8_t>{}, std::move(picture)));
  }
  if (!in.atEnd()) throw Error("asset bundle has bytes after its last asset");
  return bundle;
}

std::vector<std::uint8_t> writeBundle(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& assets) {
  std::vector<std::uint8_t> out(kMagic, kMagic + kMagicSize);
  putU32(out, std::uint32_t(assets.size()));
  for (const auto& [name, data] : assets) {
    putU32(out, std::uint32_t(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    putU32(out, std::uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
  }
  return out;
}

}  // namespace rt
