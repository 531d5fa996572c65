/*
 * Synthesises the game's sound effects from sines and filtered noise, and passes music names on to
 * the composer. A single table pairs each sound's name with a recipe; it is built on first use,
 * and both public functions read it. Listing the sounds runs no recipe, while asking for one by
 * name runs its recipe again on each call. Looped sounds are built so that their periodic parts
 * complete whole cycles within the buffer, whereas one-shot sounds have their edges faded instead.
 * Noise seeds are fixed, mostly hashed from short names.
 */
#include "game/library/Sounds.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "game/library/Music.h"

namespace skyrend::library {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// This is the 32-bit FNV-1a hash, relying on unsigned wrap-around. The cast keeps the result the
// same whether char is signed or not. Changing a seed string changes the noise of that sound.
std::uint32_t seedOf(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ std::uint8_t(c)) * 16777619u;
  return h;
}

// A piston engine: a firing tone with its harmonics, exhaust noise and a beat between engines.
// Every frequency is a whole number of hertz, so the one-second loop holds whole periods.
struct PistonEngine {
  int hz;
  int beatHz;
  // The share of loudness lost at the bottom of the beat: 0.45 makes the gain swing between 0.55
  // and 1.
  double beatDepth;
  double noise;
  double noiseCutoff;
};

Pcm pistonEngine(const PistonEngine& e, std::uint32_t seed) {
  const int n = kSampleRate;
  Pcm pcm(n, 1);
  const auto exhaust = periodicNoise(n, e.noiseCutoff, seed);
  const auto& sine = sineTable();
  constexpr int kHarmonics = 8;
  double weight[kHarmonics];
  // The phases are whole positions in the sine table, where one step per sample means 1 Hz. At 46
  // Hz the second harmonic steps by 92, and after kSampleRate samples it is back at 0 exactly,
  // with no rounding drift to click at the loop point. The last slot belongs to the beat.
  long phase[kHarmonics + 1] = {};
  // Odd harmonics fade more slowly than even ones: the third has weight 0.46, above the second at
  // 0.44.
  for (int k = 1; k <= kHarmonics; ++k) weight[k - 1] = 1.0 / std::pow(k, (k % 2) ? 0.7 : 1.2);
  const long quarter = kSampleRate / 4;  // a cosine is the sine a quarter period on
  for (int i = 0; i < n; ++i) {
    double tone = 0;
    for (int k = 1; k <= kHarmonics; ++k) {
      tone += sine[phase[k - 1]] * weight[k - 1];
      phase[k - 1] = (phase[k - 1] + long(e.hz) * k) % kSampleRate;
    }
    // The cosine starts at 1, so the loop begins and ends at the quietest point of the beat.
    const double beat = 1.0 - e.beatDepth * (0.5 + 0.5 * sine[(phase[kHarmonics] + quarter) % kSampleRate]);
    phase[kHarmonics] = (phase[kHarmonics] + e.beatHz) % kSampleRate;
    pcm.samples[i] = float(beat * (0.5 * tone + e.noise * exhaust[i] * 6.0));
  }
  return pcm;
}

// A turbine: a whine with a slow vibrato over a broad roar.
Pcm turbine(int whineHz, std::uint32_t seed) {
  const int n = kSampleRate;
  Pcm pcm(n, 1);
  const auto roar = periodicNoise(n, 2400, seed);
  // The next seed gives the rumble noise of its own, so that it is not just a duller copy of the
  // roar.
  const auto rumble = periodicNoise(n, 260, seed + 1);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    // A phase swing of 0.8 radians at 5 Hz bends the pitch by up to 0.8 x 5 = 4 Hz either way.
    // Five cycles fit the one-second loop.
    const double vibrato = 0.8 * std::sin(kTwoPi * 5 * t);
    const double whine = std::sin(kTwoPi * whineHz * t + vibrato) + 0.4 * std::sin(kTwoPi * 2 * whineHz * t + vibrato);
    pcm.samples[i] = float(0.12 * whine + 2.2 * roar[i] + 5.0 * rumble[i]);
  }
  return pcm;
}

// A pulse jet: rapid bursts of combustion noise at the pulse rate.
Pcm pulseJet(int pulseHz, std::uint32_t seed) {
  const int n = kSampleRate;
  Pcm pcm(n, 1);
  const auto noise = periodicNoise(n, 1800, seed);
  const double period = 1.0 / pulseHz;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    // Runs from 0 to 1 through each pulse, so the burst has decayed to exp(-6), about 0.25%, when
    // the next one starts. The rate must be a positive whole number for the last pulse to end with
    // the loop.
    const double within = std::fmod(t, period) / period;
    const double pulse = std::exp(-6.0 * within);
    pcm.samples[i] = float(pulse * (4.0 * noise[i] + 0.5 * std::sin(kTwoPi * pulseHz * t)));
  }
  return pcm;
}

// The saucer: two detuned voices with a deep vibrato and a ring tone.
Pcm saucer() {
  const int n = kSampleRate;
  Pcm pcm(n, 1);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    // Six radians at 3 Hz bend the pitch by 18 Hz. The voices take it with opposite signs, so
    // while the first climbs from 220 towards 238 the second drops from 331 towards 313.
    const double wobble = 6.0 * std::sin(kTwoPi * 3 * t);
    const double v = std::sin(kTwoPi * 220 * t + wobble) + 0.6 * std::sin(kTwoPi * 331 * t - wobble) +
                     0.25 * std::sin(kTwoPi * 1320 * t) * std::sin(kTwoPi * 2 * t);
    pcm.samples[i] = float(v);
  }
  return pcm;
}

// A computer plane's engine is heard from further away: duller and quieter.
Pcm distant(Pcm pcm) {
  // Filtering comes first because it alters the level that normalise then sets. The loop must
  // still join up, hence the circular filter.
  circularLowPass(pcm, 700);
  pcm.normalise(0.35f);
  return pcm;
}

// The louder counterpart of distant. Neither fades the edges: these are loops, and a fade would be
// heard as a dip at each repeat.
Pcm near(Pcm pcm) {
  pcm.normalise(0.6f);
  return pcm;
}

// Mixes a crack of noise with a thump and a second tone a fifth above it. The level is set after
// mixing, as the layers add up, and the short edge fade comes last to prevent clicks.
Pcm gunShot(double seconds, double crackCutoff, double thumpHz, double decay, std::uint32_t seed) {
  Pcm pcm(framesOf(seconds), 1);
  addNoiseBurst(pcm, 0, seconds, crackCutoff, decay, 1.0f, seed);
  addDecayingTone(pcm, 0, thumpHz, seconds, decay * 0.8, 0.5f);
  addDecayingTone(pcm, 0, thumpHz * 1.5, seconds, decay, 0.25f);
  pcm.normalise(0.8f);
  pcm.fadeEdges(1);
  return pcm;
}

// A blast: a crack of bright noise over a rumble and a low thud; `seconds` sets how long the
// rumble rolls on, `crackCutoff` how sharp the blast sounds.
Pcm explosion(double seconds, double crackCutoff, std::uint32_t seed) {
  Pcm pcm(framesOf(seconds), 1);
  // Decay rates are divided by the length so that long and short blasts keep the same shape: 7.2
  // gives 3 for 2.4 seconds and 4.8 for 1.5. The thud stops 0.4 seconds before the end, so the
  // length must exceed that.
  addNoiseBurst(pcm, 0, seconds, crackCutoff, 7.2 / seconds, 1.0f, seed);
  addNoiseBurst(pcm, framesOf(0.03), seconds - 0.1, 220, 3.84 / seconds, 1.6f, seed + 7);
  addDecayingTone(pcm, 0, 42, seconds - 0.4, 6.0 / seconds, 0.6f);
  pcm.normalise(0.9f);
  pcm.fadeEdges(2);
  return pcm;
}

// Noise whose filter sweeps from one cutoff to another, shaped by a rise and a fall.
Pcm sweep(double seconds, double fromHz, double toHz, double attackShare, float peak, std::uint32_t seed) {
  const int n = framesOf(seconds);
  Pcm pcm(n, 1);
  NoiseSource noise(seed);
  LowPass lp(fromHz);
  for (int i = 0; i < n; ++i) {
    const double p = double(i) / n;
    // The cutoff glides by equal ratios, which the ear hears as an even sweep: from 300 to 3500 Hz
    // the midpoint is about 1025, not 1900. Both ends must be above zero.
    lp.setCutoff(fromHz * std::pow(toHz / fromHz, p));
    // Rises in a straight line to the peak at attackShare, then falls to the end. A share of 0.7
    // in 0.35 seconds puts the peak at 0.245 seconds.
    const double env = p < attackShare ? p / attackShare : (1.0 - p) / (1.0 - attackShare);
    pcm.samples[i] = float(env) * lp.process(noise.next());
  }
  pcm.normalise(peak);
  pcm.fadeEdges(2);
  return pcm;
}

Pcm rocket(std::uint32_t seed) {
  Pcm pcm = sweep(1.3, 600, 5000, 0.08, 0.8f, seed);
  // The ignition burst is laid over a sweep already levelled to 0.8, so its 0.6 is relative to
  // that. The sum can go higher, hence the second normalise.
  addNoiseBurst(pcm, 0, 0.15, 3000, 20, 0.6f, seed + 3);
  pcm.normalise(0.8f);
  return pcm;
}

// A rocket motor in flight: a hiss with a fast flicker of the flame, whole cycles in the loop.
Pcm rocketMotor(std::uint32_t seed) {
  const int n = kSampleRate;
  Pcm pcm(n, 1);
  const auto hiss = periodicNoise(n, 3800, seed);
  const auto roar = periodicNoise(n, 500, seed + 1);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    const double flicker = 0.8 + 0.2 * std::sin(kTwoPi * 31 * t);
    pcm.samples[i] = float(flicker * (2.0 * hiss[i] + 4.0 * roar[i]));
  }
  pcm.normalise(0.6f);
  return pcm;
}

// A shield's hum: a low chord that shimmers, whole hertz throughout so the loop closes.
Pcm forceField() {
  const int n = kSampleRate;
  Pcm pcm(n, 1);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    const double shimmer = 0.7 + 0.3 * std::sin(kTwoPi * 6 * t);
    // The 880 Hz voice carries the shimmer twice, here and in the line below, so it swings between
    // 0.16 and 1 of its strength while the low notes only drop to 0.4.
    const double v = std::sin(kTwoPi * 110 * t) + 0.5 * std::sin(kTwoPi * 165 * t) +
                     0.3 * shimmer * std::sin(kTwoPi * 880 * t + 2 * std::sin(kTwoPi * 4 * t));
    pcm.samples[i] = float(shimmer * v);
  }
  pcm.normalise(0.45f);
  return pcm;
}

Pcm metalHit(std::uint32_t seed) {
  Pcm pcm(framesOf(0.45), 1);
  // The partials are not multiples of one another, which makes the ring sound like metal and not
  // like a note. Higher ones die sooner: the decay rate is about 10.4 at 410 Hz and 18.8 at 2950.
  for (double hz : {410.0, 1130.0, 1870.0, 2950.0}) addDecayingTone(pcm, 0, hz, 0.45, 9 + hz / 300, 0.3f);
  addNoiseBurst(pcm, 0, 0.06, 5000, 60, 0.8f, seed);
  pcm.normalise(0.8f);
  pcm.fadeEdges(1);
  return pcm;
}

// A bullet striking: a sharp tick of noise over a short metallic ring; `variant` 1..6 changes
// the ring's pitch and length so that a burst of hits does not sound like one sample repeated.
Pcm bulletImpact(int variant, std::uint32_t seed) {
  // Variant 1 lasts 0.14 seconds and rings at 1760 Hz; variant 6 lasts 0.24 seconds and rings at
  // 3060.
  const double seconds = 0.12 + 0.02 * variant;
  Pcm pcm(framesOf(seconds), 1);
  addNoiseBurst(pcm, 0, 0.03, 6000, 90, 1.0f, seed);
  const double ring = 1500 + 260 * variant;
  addDecayingTone(pcm, 0, ring, seconds, 28, 0.35f);
  addDecayingTone(pcm, 0, ring * 1.63, seconds, 36, 0.2f);
  pcm.normalise(0.7f);
  pcm.fadeEdges(1);
  return pcm;
}

// A siren rising and falling once per two seconds; the sweep is a whole cycle of the loop.
Pcm siren() {
  const int n = framesOf(2.0);
  Pcm pcm(n, 1);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    // The phase is the integral of a pitch of 600 + 200 sin(pi t), so the siren moves between 400
    // and 800 Hz. Putting the changing pitch straight into sin(2 pi f t) would overshoot that
    // range. Two seconds hold 1200 carrier cycles and one sweep.
    const double phase = kTwoPi * 600 * t - 200.0 / 0.5 * std::cos(kTwoPi * 0.5 * t);
    pcm.samples[i] = float(std::sin(phase) + 0.3 * std::sin(2 * phase));
  }
  pcm.normalise(0.6f);
  return pcm;
}

// A klaxon: four square beeps in a two-second loop.
Pcm klaxon() {
  const int n = framesOf(2.0);
  Pcm pcm(n, 1);
  const int beep = n / 8;
  const int ramp = framesOf(0.005);
  for (int i = 0; i < n; ++i) {
    // Each half-second slot sounds for its first half and is silent for the rest.
    const int within = i % (2 * beep);
    if (within >= beep) continue;
    const double t = double(i) / kSampleRate;
    double v = 0;
    // The first five odd harmonics, each at 1/k, approximate a square wave; the highest is 4680
    // Hz.
    for (int k = 1; k <= 9; k += 2) v += std::sin(kTwoPi * 520 * k * t) / k;
    // Ramps of 5 ms at both ends of a beep prevent clicks.
    const double env = std::min({1.0, double(within) / ramp, double(beep - within) / ramp});
    pcm.samples[i] = float(v * env);
  }
  pcm.normalise(0.5f);
  return pcm;
}

// Notes given as (start, length, hz) in seconds, played with a soft sine bell.
struct Blip {
  double start, length, hz;
};

// The total length must cover the last note: in the pickup sound that note starts at 0.24 and
// lasts 0.26, which fills the 0.5 seconds. The octave above each note decays faster, so the tone
// mellows as it fades.
Pcm blips(double seconds, std::initializer_list<Blip> notes, double decay, float peak) {
  Pcm pcm(framesOf(seconds), 1);
  for (const Blip& b : notes) {
    addDecayingTone(pcm, framesOf(b.start), b.hz, b.length, decay, 1.0f);
    addDecayingTone(pcm, framesOf(b.start), b.hz * 2, b.length, decay * 1.5, 0.3f);
  }
  pcm.normalise(peak);
  pcm.fadeEdges(1);
  return pcm;
}

// Morse code keyed at 700 Hz: '.' a dot, '-' a dash, ' ' a letter gap.
Pcm morse(std::string_view code, bool radio, std::uint32_t seed) {
  const double unit = 0.07;
  double length = 0.2;
  // Counts a dash as 3 units on and 1 off, a dot as 1 and 1, and a space as 3 more. The loop below
  // must advance by the same amounts or the tone will not fit the buffer. For ".-. -.." this is 19
  // units, 1.33 seconds, plus 0.1 of silence at each end. Use only these three characters, as
  // others are measured and keyed differently.
  for (char c : code) length += (c == '-' ? 4 : c == '.' ? 2 : 3) * unit;
  Pcm pcm(framesOf(length), 1);
  const int ramp = framesOf(0.004);
  double at = 0.1;
  for (char c : code) {
    if (c == ' ') {
      at += 3 * unit;
      continue;
    }
    const int on = framesOf((c == '-' ? 3 : 1) * unit);
    const int from = framesOf(at);
    for (int i = 0; i < on; ++i) {
      const double env = std::min({1.0, double(i) / ramp, double(on - i) / ramp});
      pcm.add(from + i, 0, float(env * std::sin(kTwoPi * 700 * (from + i) / kSampleRate)));
    }
    at += (c == '-' ? 4 : 2) * unit;
  }
  if (radio) {
    NoiseSource noise(seed);
    HighPass hp(400);
    LowPass lp(3000);
    // Hiss is mixed in before the filters so that key tone and noise pass through the same 400 to
    // 3000 Hz band, as over a radio. The seed matters only on this path.
    for (float& s : pcm.samples) s = lp.process(hp.process(s * 0.8f + 0.25f * noise.next()));
  }
  pcm.normalise(0.6f);
  pcm.fadeEdges(3);
  return pcm;
}

// Wind: two bands of noise breathing slowly, whole cycles in a four-second loop.
Pcm wind(std::uint32_t seed) {
  const int n = framesOf(4.0);
  Pcm pcm(n, 1);
  const auto low = periodicNoise(n, 350, seed);
  const auto high = periodicNoise(n, 1500, seed + 1);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    // The loop holds one gust at 0.25 Hz and two whistles at 0.5 Hz, so a different loop length
    // needs other rates. The offset of 1 radian below keeps the two from swelling in step.
    const double gust = 0.6 + 0.4 * std::sin(kTwoPi * 0.25 * t);
    const double whistle = 0.5 + 0.5 * std::sin(kTwoPi * 0.5 * t + 1.0);
    pcm.samples[i] = float(gust * low[i] * 6 + whistle * high[i] * 2);
  }
  pcm.normalise(0.5f);
  return pcm;
}

// Shake: a low rumble with a rattle.
Pcm shake(std::uint32_t seed) {
  Pcm pcm(framesOf(1.2), 1);
  NoiseSource noise(seed);
  LowPass lp(160);
  const int n = pcm.frames();
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    const double rattle = 0.6 + 0.4 * std::sin(kTwoPi * 13 * t);
    // Rises over 0.05 seconds, then decays to about 7% at 1.2 seconds; the edge fade takes away
    // the rest.
    const double env = std::min(1.0, t / 0.05) * std::exp(-2.2 * t);
    pcm.samples[i] = float(env * rattle * lp.process(noise.next()));
  }
  pcm.normalise(0.8f);
  pcm.fadeEdges(3);
  return pcm;
}

Pcm cameraFlash(std::uint32_t seed) {
  Pcm pcm(framesOf(0.8), 1);
  addNoiseBurst(pcm, 0, 0.03, 6000, 120, 1.0f, seed);
  addNoiseBurst(pcm, framesOf(0.06), 0.03, 4000, 120, 0.7f, seed + 1);
  const int n = pcm.frames();
  double phase = 0;
  for (int i = framesOf(0.1); i < n; ++i) {
    const double p = double(i) / n;
    // The phase is summed sample by sample because the pitch keeps changing. The whine enters at
    // 0.1 of 0.8 seconds, so it climbs from 2375 to 5000 Hz while fading to nothing.
    phase += kTwoPi * (2000 + 3000 * p) / kSampleRate;
    pcm.samples[i] += float(0.15 * (1 - p) * std::sin(phase));
  }
  pcm.normalise(0.7f);
  pcm.fadeEdges(2);
  return pcm;
}

using Recipe = std::function<Pcm()>;

// Entry k - 1 belongs to variant k. The table holds views, not strings, so the names need storage
// that outlives it; a name put together inside the loop would not do.
constexpr std::string_view kImpactNames[] = {"bullet_impact1.wav", "bullet_impact2.wav", "bullet_impact3.wav",
                                             "bullet_impact4.wav", "bullet_impact5.wav", "bullet_impact6.wav"};

// The flag beside each name is true for the sounds built to loop and for the music tracks.
struct Entry {
  SoundInfo info;
  Recipe make;
};

// Both entries run the same maker with the same seed, so the player's and the computer's versions
// are one engine treated in two ways.
void addEngine(std::vector<Entry>& out, std::string_view name, std::string_view cpuName, std::function<Pcm()> make) {
  out.push_back({{name, true}, [make] { return near(make()); }});
  out.push_back({{cpuName, true}, [make] { return distant(make()); }});
}

std::vector<Entry> buildEntries() {
  std::vector<Entry> e;
  auto piston = [](PistonEngine p, std::string_view name) { return [p, name] { return pistonEngine(p, seedOf(name)); }; };
  addEngine(e, "engine_light1.wav", "engine_light1_cpu.wav", piston({46, 4, 0.2, 0.5, 900}, "light1"));
  addEngine(e, "engine_light2.wav", "engine_light2_cpu.wav", piston({70, 6, 0.15, 0.35, 1400}, "light2"));
  addEngine(e, "engine_light3.wav", "engine_light3_cpu.wav", piston({62, 5, 0.2, 0.45, 1200}, "light3"));
  addEngine(e, "engine_light4.wav", "engine_light4_cpu.wav", piston({52, 4, 0.25, 0.5, 1000}, "light4"));
  addEngine(e, "engine_medium1.wav", "engine_medium1_cpu.wav", piston({41, 2, 0.35, 0.4, 900}, "medium1"));
  addEngine(e, "engine_medium2.wav", "engine_medium2_cpu.wav", piston({34, 2, 0.4, 0.45, 700}, "medium2"));
  addEngine(e, "engine_heavy1.wav", "engine_heavy1_cpu.wav", piston({27, 1, 0.45, 0.55, 600}, "heavy1"));
  addEngine(e, "engine_jet1.wav", "engine_jet1_cpu.wav", [] { return turbine(2100, seedOf("jet1")); });
  addEngine(e, "engine_jet2.wav", "engine_jet2_cpu.wav", [] { return pulseJet(47, seedOf("jet2")); });
  addEngine(e, "engine_ufo.wav", "engine_ufo_cpu.wav", [] { return saucer(); });

  // From light1 to heavy2 each gun is longer, duller, lower and slower to decay than the one
  // before.
  auto gun = [](double s, double crack, double thump, double decay, std::string_view name) {
    return [=] { return gunShot(s, crack, thump, decay, seedOf(name)); };
  };
  e.push_back({{"gun_light1.wav", false}, gun(0.11, 7000, 180, 38, "gl1")});
  e.push_back({{"gun_light2.wav", false}, gun(0.13, 5500, 150, 32, "gl2")});
  e.push_back({{"gun_medium1.wav", false}, gun(0.18, 4200, 110, 24, "gm1")});
  e.push_back({{"gun_medium2.wav", false}, gun(0.2, 3600, 95, 21, "gm2")});
  e.push_back({{"gun_heavy1.wav", false}, gun(0.28, 2600, 70, 15, "gh1")});
  e.push_back({{"gun_heavy2.wav", false}, gun(0.32, 2200, 58, 13, "gh2")});

  e.push_back({{"explosion1.wav", false}, [] { return explosion(2.4, 1200, seedOf("explosion1")); }});
  e.push_back({{"explosion2.wav", false}, [] { return explosion(1.5, 2600, seedOf("explosion2")); }});
  e.push_back({{"rocket1.wav", false}, [] { return rocket(seedOf("rocket1")); }});
  e.push_back({{"rocket2.wav", true}, [] { return rocketMotor(seedOf("rocket2")); }});
  e.push_back({{"forcefield.wav", true}, [] { return forceField(); }});
  e.push_back({{"damage.wav", false}, [] { return metalHit(seedOf("damage")); }});
  for (int k = 1; k <= 6; ++k) {
    e.push_back({{kImpactNames[k - 1], false}, [k] { return bulletImpact(k, seedOf(kImpactNames[k - 1])); }});
  }
  e.push_back({{"alarm1.wav", true}, [] { return siren(); }});
  e.push_back({{"alarm2.wav", true}, [] { return klaxon(); }});
  e.push_back({{"button_action.wav", false},
               [] { return blips(0.16, {{0.0, 0.06, 880}, {0.05, 0.1, 1320}}, 30, 0.6f); }});
  e.push_back({{"button_rollover.wav", false}, [] { return blips(0.05, {{0.0, 0.04, 2000}}, 90, 0.3f); }});
  e.push_back({{"pickup.wav", false},
               [] { return blips(0.5, {{0, 0.2, 523.25}, {0.08, 0.2, 659.25}, {0.16, 0.2, 783.99}, {0.24, 0.26, 1046.5}}, 12, 0.6f); }});
  e.push_back({{"pickup_info.wav", false}, [] { return blips(0.7, {{0, 0.5, 987.77}, {0.15, 0.55, 1318.5}}, 6, 0.5f); }});
  e.push_back({{"camera_flash.wav", false}, [] { return cameraFlash(seedOf("flash")); }});
  e.push_back({{"morse.wav", false}, [] { return morse("-.-. --.- -.-. --.-", false, 0); }});
  e.push_back({{"morse_radio.wav", false}, [] { return morse(".-. -..", true, seedOf("radio")); }});
  e.push_back({{"shake.wav", false}, [] { return shake(seedOf("shake")); }});
  e.push_back({{"wind.wav", true}, [] { return wind(seedOf("wind")); }});
  e.push_back({{"slide_in.wav", false}, [] { return sweep(0.35, 300, 3500, 0.7, 0.5f, seedOf("slide_in")); }});
  e.push_back({{"slide_in2.wav", false}, [] { return sweep(0.25, 600, 5000, 0.7, 0.45f, seedOf("slide_in2")); }});
  // The mirror of slide_in: the cutoff falls instead of rising, and the peak comes at 0.3 instead
  // of 0.7.
  e.push_back({{"slide_out.wav", false}, [] { return sweep(0.35, 3500, 300, 0.3, 0.5f, seedOf("slide_out")); }});
  for (std::string_view track : musicNames())
    e.push_back({{track, true}, [track] { return composeMusic(track); }});
  return e;
}

// Built on the first call and unchanged afterwards, so references to it stay valid.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> all = buildEntries();
  return all;
}

}  // namespace

const std::vector<SoundInfo>& soundTable() {
  static const std::vector<SoundInfo> table = [] {
    std::vector<SoundInfo> t;
    for (const Entry& e : entries()) t.push_back(e.info);
    return t;
  }();
  return table;
}

// An unknown name gives an empty result. Nothing is cached, so a caller that plays a sound often
// should keep the samples.
std::optional<Pcm> synthesiseSound(std::string_view name) {
  for (const Entry& e : entries())
    if (e.info.name == name) return e.make();
  return std::nullopt;
}

}  // namespace skyrend::library
