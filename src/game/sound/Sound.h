#pragma once
// All sound of the game: looping music with fades, effects with loop count and volume, and
// the global mute switch that honours the player's choice to keep the sound off.
#include <memory>
#include <string_view>

namespace rt {
class SoundChannel;
}

namespace skyrend {

class GameRoot;
using Channel = std::shared_ptr<rt::SoundChannel>;

// Starts the named sound looping; with fadeIn it rises from 0 to full in 20 steps of 100 ms.
// A sound the catalogue lacks plays as a silent channel.
Channel MUZIEK(GameRoot& g, std::string_view name, bool fadeIn, double offsetMs = 0);
// Fades the channel out over durationMs in 100 steps and stops it. The named field is then
// cleared, unless it has meanwhile been given another channel. No channel: nothing happens.
void MUZIEK_FADEOUT(GameRoot& g, const Channel& channel, double durationMs, std::string_view fieldName = "");
// Plays an effect `loops` times (0: once) at the volume, unclamped.
Channel GELUID(GameRoot& g, std::string_view name, double offsetMs, int loops, double volume);
// Sets the channel's volume, clamped to 0..1.
void SET_VOLUME(const Channel& channel, double volume);
// Flips the global volume between 0 and 1 (toggle: flip the player's switch first); while
// SOUND_STAY_MUTED holds the result is always silence.
void MUTE_GAME(GameRoot& g, bool toggle = false);

}  // namespace skyrend
