#pragma once
// The game's asset catalogue: every drawing, picture and sound the game asks for by link name,
// made in code (vector drawings, painted pictures, synthesised sounds), deterministically.
// A name the catalogue lacks is reported as missing (nullopt / nullptr), never filled in.
// Every make call returns a fresh item; callers cache what they keep.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
class BitmapData;
class Sound;
}  // namespace rt

namespace skyrend::library {

enum class AssetKind { Drawing, Picture, Sound };

class Catalogue {
 public:
  static const Catalogue& instance();

  std::optional<AssetKind> kindOf(std::string_view name) const;
  std::shared_ptr<rt::DisplayObject> makeDrawing(std::string_view name) const;
  std::shared_ptr<rt::BitmapData> makePicture(std::string_view name) const;
  std::shared_ptr<rt::Sound> makeSound(std::string_view name) const;
  // Every name the catalogue holds, sorted.
  std::vector<std::string> names() const;

 private:
  Catalogue();
};

}  // namespace skyrend::library
