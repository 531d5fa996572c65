/*
 * Builds music from the table in scores(): composeMusic finds a score by name, and a Renderer
 * mixes pad, bass, melody and drums bar by bar into one stereo buffer. Positions are counted in
 * beats from the start of the loop and become frames only when a note is placed. Melody and march
 * drums draw from one shared NoiseSource, so the order of those draws is part of how a track
 * sounds.
 */
#include "game/library/Music.h"

#include <array>
#include <cmath>

namespace skyrend::library {
namespace {

struct Chord {
  int root;  // MIDI note of the bass
  bool minor;
};

struct Score {
  std::string_view name;
  double bpm;
  std::vector<Chord> bars;  // one chord per 4/4 bar
  bool drums;
  // Read only when drums is set.
  bool march;    // snare rolls instead of a back beat
  bool melody;
  std::uint32_t seed;
};

const std::vector<Score>& scores() {
  static const std::vector<Score> all = {
      {"music_lordofthesky.wav", 112, {{50, false}, {43, false}, {47, true}, {45, false}}, true, true, true, 11},
      {"music_manseneradeshat.wav", 96, {{45, true}, {41, false}, {48, false}, {40, false}}, true, false, true, 23},
      {"music_manseneradeshat_atmosphere.wav", 70, {{45, true}, {41, false}, {48, false}, {43, false}}, false, false,
       false, 37},
      {"music_yourdreamscomealive.wav", 128, {{48, false}, {45, true}, {41, false}, {43, false}}, true, false, true, 51},
  };
  return all;
}

double hzOf(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::array<int, 3> chordTones(const Chord& c) { return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}; }

class Renderer {
 public:
  // The buffer is as long as the bars, to the nearest frame: at 112 bpm, four bars are 16 beats,
  // about 8.57 seconds. pcm_ is sized from beatFrames_, so beatFrames_ must stay declared before
  // it.
  Renderer(const Score& s)
      : score_(s), beatFrames_(60.0 / s.bpm * kSampleRate), pcm_(int(beatFrames_ * 4 * s.bars.size() + 0.5), 2) {}

  // Moves the buffer out at the end, so a Renderer is good for one call.
  Pcm render() {
    NoiseSource pick(score_.seed);
    for (std::size_t bar = 0; bar < score_.bars.size(); ++bar) {
      const Chord& chord = score_.bars[bar];
      const double at = bar * 4.0;
      pad(at, chord);
      bass(at, chord);
      if (score_.melody) melody(at, chord, pick);
      if (score_.drums) drums(at, pick);
    }
    pcm_.normalise(0.7f);
    return std::move(pcm_);
  }

 private:
  // Rounds from the absolute beat, so a fractional beat length never adds up to drift over the
  // loop.
  long frameAt(double beat) const { return long(beat * beatFrames_ + 0.5); }
  double seconds(double beats) const { return beats * beatFrames_ / kSampleRate; }

  void pad(double at, const Chord& chord) {
    const auto tones = chordTones(chord);
    for (std::size_t i = 0; i < tones.size(); ++i) {
      const double hz = hzOf(tones[i] + 12);
      const double pan = 0.3 + 0.2 * double(i);
      // At 4.2 beats the chord outlasts its bar and blends into the next. The second, slightly
      // sharp voice sits at the mirrored pan, which widens the sound.
      addDecayingTone(pcm_, frameAt(at), hz, seconds(4.2), 0.35, 0.12f, pan);
      addDecayingTone(pcm_, frameAt(at), hz * 1.003, seconds(4.2), 0.35, 0.08f, 1.0 - pan);
    }
  }

  void bass(double at, const Chord& chord) {
    const int steps[4] = {0, 7, 12, 7};
    for (int beat = 0; beat < 4; ++beat) {
      const double hz = hzOf(chord.root - 12 + steps[beat]);
      for (int k = 1; k <= 4; ++k) addDecayingTone(pcm_, frameAt(at + beat), hz * k, seconds(0.9), 4.0 + k, 0.35f / k);
    }
  }

  void melody(double at, const Chord& chord, NoiseSource& pick) {
    const auto tones = chordTones(chord);
    double beat = 0;
    while (beat < 4) {
      const double length = pick.unit() < 0.3 ? 0.5 : 1.0;
      // The factor 2.999 keeps the index at 2 or below even for a draw of exactly 1.
      const int tone = tones[std::size_t(pick.unit() * 2.999)] + 24;
      const double hz = hzOf(tone);
      for (int k = 1; k <= 5; k += 2)
        addDecayingTone(pcm_, frameAt(at + beat), hz * k, seconds(length * 0.95), 2.5, 0.22f / k, 0.6);
      // A one-beat note begun at 3.5 runs over the bar line, while the next bar still starts its
      // own melody on its first beat.
      beat += length;
    }
  }

  void drums(double at, NoiseSource& pick) {
    for (int beat = 0; beat < 4; ++beat) {
      const long f = frameAt(at + beat);
      if (beat % 2 == 0) addDecayingTone(pcm_, f, 55, 0.25, 14, 0.8f);
      if (score_.march) {
        // This draw happens once per beat, so it also shifts what the melody picks in later bars.
        addNoiseBurst(pcm_, f, 0.12, 4500, 30, 0.25f, pick.next() > 0 ? 1u : 2u);
        addNoiseBurst(pcm_, frameAt(at + beat + 0.5), 0.08, 4500, 40, 0.15f, 3u);
      } else {
        if (beat % 2 == 1) addNoiseBurst(pcm_, f, 0.18, 5000, 22, 0.35f, 5u + beat);
        for (double half : {0.0, 0.5}) addNoiseBurst(pcm_, frameAt(at + beat + half), 0.03, 9000, 120, 0.08f, 9u);
      }
    }
  }

  const Score& score_;
  double beatFrames_;
  Pcm pcm_;
};

}  // namespace

const std::vector<std::string_view>& musicNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Score& s : scores()) n.push_back(s.name);
    return n;
  }();
  return names;
}

Pcm composeMusic(std::string_view name) {
  for (const Score& s : scores())
    if (s.name == name) return Renderer(s).render();
  return Pcm(0, 2);
}

}  // namespace skyrend::library
