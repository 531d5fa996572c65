/*
 * Registers a maker for each sound in the table; the samples are synthesised when a maker runs,
 * and afresh on each run.
 */
#include "game/library/Registry.h"
#include "game/library/Sounds.h"
#include "rt/media/Sound.h"

namespace skyrend::library {

void addSounds(Registry& r) {
  for (const SoundInfo& info : soundTable()) {
    const std::string_view name = info.name;
    r.addSound(std::string(name), [name] {
      // The name comes from the table being searched, so a result is present.
      Pcm pcm = *synthesiseSound(name);
      return rt::Sound::fromPcm(std::move(pcm.samples), pcm.channels, kSampleRate);
    });
  }
}

}  // namespace skyrend::library
