/*
 * Answers requests for assets by name from one registry, which the add functions fill on first use
 * and which stays unchanged afterwards. Each make method finds the entry, checks its kind and only
 * then runs the entry's maker. Catalogue itself holds no data.
 */
#include "game/library/Catalogue.h"

#include "game/library/Registry.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"
#include "rt/media/Sound.h"

namespace skyrend::library {
namespace {

const Registry& registry() {
  static const Registry r = [] {
    Registry built;
    addAircraftArt(built);
    addHudArt(built);
    addInterfaceArt(built);
    addDeskArt(built);
    addEffectsArt(built);
    addPickupArt(built);
    addGroundPictures(built);
    addMenuPictures(built);
    addFilmArt(built);
    addSounds(built);
    return built;
  }();
  return r;
}

}  // namespace

Catalogue::Catalogue() = default;

const Catalogue& Catalogue::instance() {
  static const Catalogue catalogue;
  return catalogue;
}

std::optional<AssetKind> Catalogue::kindOf(std::string_view name) const {
  const Registry::Entry* e = registry().find(name);
  if (!e) return std::nullopt;
  return e->kind;
}

std::shared_ptr<rt::DisplayObject> Catalogue::makeDrawing(std::string_view name) const {
  const Registry::Entry* e = registry().find(name);
  // A name held under another kind gives nullptr just like an unknown one; kindOf() tells the two
  // apart.
  return e && e->kind == AssetKind::Drawing ? e->drawing() : nullptr;
}

std::shared_ptr<rt::BitmapData> Catalogue::makePicture(std::string_view name) const {
  const Registry::Entry* e = registry().find(name);
  return e && e->kind == AssetKind::Picture ? e->picture() : nullptr;
}

std::shared_ptr<rt::Sound> Catalogue::makeSound(std::string_view name) const {
  const Registry::Entry* e = registry().find(name);
  return e && e->kind == AssetKind::Sound ? e->sound() : nullptr;
}

std::vector<std::string> Catalogue::names() const {
  std::vector<std::string> all;
  all.reserve(registry().entries().size());
  // Nothing is sorted here: the names come out in the order in which the registry's entries are
  // walked, so the sorted result depends on that container.
  for (const auto& [name, entry] : registry().entries()) all.push_back(name);
  return all;
}

}  // namespace skyrend::library
