#pragma once
// Volume (0..1) and pan (-1 left .. 1 right) of a channel or of the whole mix.
namespace rt {

struct SoundTransform {
  double volume = 1;
  double pan = 0;
  bool operator==(const SoundTransform&) const = default;
};

}  // namespace rt
