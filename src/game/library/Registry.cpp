#include "game/library/Registry.h"

#include <stdexcept>

namespace skyrend::library {

void Registry::addDrawing(std::string name, DrawingMaker make) {
  add(std::move(name), {AssetKind::Drawing, std::move(make), {}, {}});
}

void Registry::addPicture(std::string name, PictureMaker make) {
  add(std::move(name), {AssetKind::Picture, {}, std::move(make), {}});
}

void Registry::addSound(std::string name, SoundMaker make) {
  add(std::move(name), {AssetKind::Sound, {}, {}, std::move(make)});
}

const Registry::Entry* Registry::find(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

void Registry::add(std::string name, Entry entry) {
  // Two families claiming one name is a fault of the art tables, found by the first test run.
  if (!entries_.emplace(name, std::move(entry)).second) throw std::logic_error("asset named twice: " + name);
}

}  // namespace skyrend::library
