#pragma once
// The synthesised sounds of the catalogue: engines (and their quieter "_cpu" variants for
// computer-flown planes), guns, rockets, explosions, alarms, interface sounds, radio and the
// music loops. Looping sounds (engines, wind, music) join seamlessly end to start.
#include <optional>
#include <string_view>
#include <vector>

#include "game/library/Synth.h"

namespace skyrend::library {

struct SoundInfo {
  std::string_view name;
  bool loops;
};

// Every sound name, in a fixed order.
const std::vector<SoundInfo>& soundTable();

// The samples of a sound by name; nullopt for a name that is no sound.
std::optional<Pcm> synthesiseSound(std::string_view name);

}  // namespace skyrend::library
