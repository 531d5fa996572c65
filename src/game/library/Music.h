#pragma once
// The four music tracks: short original loops composed from a chord progression (bass, pad,
// melody and drums), rendered into a circular stereo buffer so every tail wraps into the start.
#include <string_view>
#include <vector>

#include "game/library/Synth.h"

namespace skyrend::library {

const std::vector<std::string_view>& musicNames();

// The loop of a track named by musicNames(); an empty buffer for any other name.
Pcm composeMusic(std::string_view name);

}  // namespace skyrend::library
