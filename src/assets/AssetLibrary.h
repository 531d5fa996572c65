#pragma once
// The process-wide table of named assets (pictures, data files, fonts) from asset bundles.
// Bundles load strictly one after another, in the order asked; a later registration of a name
// replaces the earlier one. A name ending in "fontdef" marks a font: the asset named by the
// marker with its first "fontdef" replaced by ".dat" is registered with the text system.
#include <functional>
#include <string>
#include <vector>

#include "rt/value/Value.h"

namespace morvane::assets {

class AssetLibrary {
 public:
  // `path` is resolved with getFilePath, so a downloaded copy replaces the packaged bundle.
  // Exactly one callback runs, in queue order; a load never runs code.
  static void loadAssetBundle(const std::string& path, std::function<void()> onSuccess, std::function<void()> onFail = {});
  // A new instance: a picture gives a new Bitmap, a data file its text; none for an unknown name.
  static rt::Value getInstance(const std::string& name);
  // The registered names in registration order (a name registered twice is listed twice).
  static std::vector<std::string> getAssetList();
};

}  // namespace morvane::assets
