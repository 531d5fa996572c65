#pragma once
// Builds the display tree of a scene file (a JSON display description, see README.md),
// loading its pictures and sounds from beside it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;

struct Scene {
  std::shared_ptr<DisplayObject> root;
  int width = 0;
  int height = 0;
  double frameRate = 0;
};

// Whether the bytes are a scene description (a JSON object with a "scene" version).
bool looksLikeScene(const std::vector<std::uint8_t>& bytes);
// `origin` is the scene's address; pictures and sounds are named relative to its folder.
// Throws rt::Error for a malformed description; a missing picture or sound logs and stands in.
Scene readScene(const std::vector<std::uint8_t>& bytes, const std::string& origin);

}  // namespace rt
