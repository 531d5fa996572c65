// How long the play logic of a mission takes, and the whole frame with it. Builds the level with
// CREATE_LEVEL after a real set-up and pre-render pass, flies it on the headless harness with the
// player aimed at the nearest enemy, and prints the logic's p50, p95 and p99 in ms (wall time, and
// the program thread's CPU time, steadier on a shared machine) split into planes, bullets with
// hits, effects, radar, pickups, sound and the goal check, the five slowest frames, the build time,
// per-frame counters (target choices, hits, the bullet pool, the effect lists and the effect
// objects on the world layer, parachutes, one-shots started and live channels, shield-halo
// renders per launch), the whole frame (logic, draw-list walk, bands) on 8 threads and on 1, and
// its render part against bench_render's full play scene of the same size measured in the same
// run. After the flight it says which lists grew from the middle third of the run to the last
// (only BULLETS and hidden objects may) and whether DESTROY_ALL left every list empty (PICKUPS
// waits for the next level build). Last line:
// worst_legal_logic_p99_fraction=F (of a 33.3 ms frame, over the legal scenarios run).
//
//   bench_flight --scenario B1|B2|B3|B4|B5|B6|P1 --frames N --seed K --detail HIGH|MEDIUM|LOW --size WxH
//                [--immortal] [--quality HIGH|LOW] [--level ID] [--warmup N]
// --level flies another mission in place of B1's mission 20 or B3's mission 33. --immortal keeps
// the player's life up (not legal play). B4 is a balloon battle: 25 balloons and three perfect
// pilots. B5 is the editor maximum, every glider launching saucers; B6 is B5 with every mount
// firing every frame, the bullet pool saturated (never legal).
// B2 (mission 10's mines) and B3 (mission 33's saucers, or 28's zeppelins) hold the player with
// test hooks (not legal play) and measure after a warm-up of one weapon lifespan
// (DEPLOYEE_MAXLIFE frames, or --warmup N), when the level holds as many weapons as it ever does.
// P1 is B1's mission with 40 more pickups round the player's start, sparkling and collected as
// the player flies by. A run of 6000 frames lets wrecks, parachutes and weapons reach their
// steady state.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/flight/Bullet.h"
#include "game/flight/FlightStats.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/GunMount.h"
#include "game/flight/MainLoop.h"
#include "game/flight/PlaneBuild.h"
#include "game/flight/SoundMix.h"
#include "game/flight/PlayDriver.h"
#include "game/stage/StageFit.h"
#include "rt/display/Stage.h"
#include "rt/media/SoundMixer.h"
#include "rt/render/BandPool.h"
#include "rt/render/PlayScene.h"
#include "rt/render/Renderer.h"

namespace {

using namespace skyrend;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// The program thread's own CPU time in ms: on a shared machine a frame's wall time also holds the
// time other processes took the core.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p / 100 * double(v.size())))];
}

struct Options {
  std::string scenario = "B1";
  int frames = 3000;
  std::uint64_t seed = 1;
  std::string detail = "MEDIUM";
  int width = 1024, height = 600;
  bool immortal = false;
  std::string quality = "HIGH";
  std::string level;  // the mission of B1 (20) or B3 (33)
  int warmup = -1;     // -1: a weapon lifespan in the boss scenarios, else none
};

bool bossScenario(const Options& o) { return o.scenario == "B2" || o.scenario == "B3"; }

std::string levelOf(const Options& o) {
  if (o.scenario == "B2") return "10";
  if (!o.level.empty()) return o.level;
  return o.scenario == "B3" ? "33" : "20";
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc || (i < argc && std::strcmp(argv[i], "--immortal") == 0); ++i) {
    std::string key = argv[i];
    if (key == "--immortal") {
      o.immortal = true;
      continue;
    }
    std::string value = argv[++i];
    if (key == "--scenario") o.scenario = value;
    else if (key == "--frames") o.frames = std::stoi(value);
    else if (key == "--seed") o.seed = std::stoull(value);
    else if (key == "--detail") o.detail = value;
    else if (key == "--quality") o.quality = value;
    else if (key == "--level") o.level = value;
    else if (key == "--warmup") o.warmup = std::stoi(value);
    else if (key == "--size") std::sscanf(value.c_str(), "%dx%d", &o.width, &o.height);
  }
  return o;
}

// The editor maximum: the player's fighter, 13 B17 and 13 LANCASTER against 20 HE_111Z, each
// towing a glider that launches saucers.
rt::List editorMaximum() {
  auto row = [](std::vector<rt::Value> fields) { return rt::Value(std::make_shared<rt::ListData>(std::move(fields))); };
  auto table = std::make_shared<rt::ListData>();
  table->push_back(row({"ENGLISH_CHANNEL", "clouds2.png", "MIDDAY"}));
  table->push_back(row({"SPITFIRE", "PLAYER", 0, 0}));
  for (int i = 0; i < 13; ++i) table->push_back(row({"B17", "COMPUTER", -1200 + i * 200, 400}));
  for (int i = 0; i < 13; ++i) table->push_back(row({"LANCASTER", "COMPUTER", -1200 + i * 200, 700}));
  for (int i = 0; i < 20; ++i) table->push_back(row({"HE_111Z", "COMPUTER", -1900 + i * 200, -3000}));
  return table;
}

// Every gun of every plane fires at each frame it may.
void saturate(GameRoot& g) {
  auto fire = [](FlyingObject* p) {
    if (!p) return;
    p->FIREDELAY = 1;
    for (auto& gun : p->GUNS) gun->FIRING = true;
  };
  fire(g.PLAYER.get());
  if (g.ALLPLANES)
    for (const auto& e : *g.ALLPLANES) fire(asFlying(e));
}

// The boss scenarios' hooks (not legal play): the player's life kept up and its bullets harmless,
// so that the tow pair goes on launching. In B3 it chases the glider; in B2 it is held 1500 px
// ahead of the glider, clear of the mines left behind, so that every mine lives out its span.
FlyingObject* gliderOf(GameRoot& g) {
  if (g.ALLPLANES)
    for (const auto& e : *g.ALLPLANES)
      if (FlyingObject* p = asFlying(e); p && p->LNK == "ME_321" && p->visible()) return p;
  return nullptr;
}

void bossHook(GameRoot& g, bool ahead) {
  FlyingObject* player = g.PLAYER.get();
  if (!player) return;
  player->LIFE = std::max(player->LIFE, player->STARTING_LIFE);
  player->FIREPOWER = 0;
  FlyingObject* glider = gliderOf(g);
  if (!glider) {
    aimPlayer(g);
  } else if (ahead) {
    double h = glider->rotation() * std::numbers::pi / 180;
    player->setX(glider->x() + std::sin(h) * 1500);
    player->setY(glider->y() - std::cos(h) * 1500);
    player->setRotation(glider->rotation());
    player->TURNAMOUNT = 0;
  } else {
    player->TARGET = std::static_pointer_cast<FlyingObject>(glider->self());
    SET_HEADING(g, *player);
    SET_STEERING(g, *player);
  }
}

// Boss weapons alive (all share PLANE_I 999).
int bossWeapons(const GameRoot& g) {
  int n = 0;
  if (g.ALLPLANES)
    for (const auto& e : *g.ALLPLANES)
      if (FlyingObject* p = asFlying(e); p && p->PLANE_I == 999 && !p->DELETE) ++n;
  return n;
}

// Forty pickups of every kind but the cards in rings round the player, inside the stage's reach.
void scatterPickups(GameRoot& g) {
  const char* kinds[] = {"PICKUP_SPEED", "PICKUP_AGILITY", "PICKUP_STRENGTH", "PICKUP_POWER", "PICKUP_LIFE",
                         "PICKUP_CREDIT", "PICKUP_BUOY"};
  if (!g.PLAYER || !g.STAGE) return;
  for (int i = 0; i < 40; ++i) {
    auto pickup = CREATE_PLANE(g, kinds[i % 7], g.PLANE_INGAME_SCALE);
    double angle = i * 0.7, reach = 150 + 25 * i;
    pickup->setX(g.PLAYER->x() + std::sin(angle) * reach);
    pickup->setY(g.PLAYER->y() - std::cos(angle) * reach);
    g.PICKUPS->push_back(rt::Value(pickup));
    g.STAGE->addChild(pickup);
  }
}

constexpr int kPhases = int(PlayPhase::Sound) + 1;
struct PhaseTimes {
  Clock::time_point began[kPhases];
  double total[kPhases] = {};
};
PhaseTimes phases;

void markPhase(PlayPhase phase, bool begins) {
  int i = int(phase);
  if (begins) phases.began[i] = Clock::now();
  else phases.total[i] += msSince(phases.began[i]);
}

// The frame's render on the current threads: the draw-list walk and the whole draw.
struct RenderSample {
  double walk, total;
};
RenderSample renderOnce(rt::Renderer& renderer, rt::Stage& stage, const rt::SurfaceRef& target) {
  auto start = Clock::now();
  renderer.beginRender(stage, target);
  double walked = msSince(start);
  renderer.finishRender();
  return {walked, msSince(start)};
}

double playSceneRender(int width, int height, int threads) {
  rt::setRenderThreads(threads);
  auto stage = std::make_shared<rt::Stage>();
  rt::testsupport::PlayScene scene(*stage, width, height);
  rt::Renderer renderer;
  rt::SurfaceRef target = rt::SurfaceRef::create(width, height);
  std::vector<double> times;
  for (int frame = 0; frame < 60; ++frame) {
    scene.advance(frame);
    auto start = Clock::now();
    renderer.render(*stage, target);
    if (frame >= 10) times.push_back(msSince(start));
  }
  return percentile(times, 50);
}


// The record's lists a frame may fill, read by name as the game keeps them.
constexpr const char* kLists[] = {"BULLETS", "ALLPLANES", "PICKUPS", "PICKUPS_FX", "SMOKES",
                                  "FIRES", "EXPLOSIONS", "RUBBLES", "PLANE_PARTS", "PARACHUTES"};
constexpr std::size_t kListCount = std::size(kLists);

std::size_t listSize(const GameRoot& g, const char* name) {
  rt::Value v = g.get(name);
  return v.isList() ? v.asList()->size() : 0;
}

// What one frame holds: each list's entries, the world layer's visible children and, of those,
// the effect objects (neither plane nor bullet), the one-shots started and the live channels.
struct FrameCount {
  std::size_t lists[kListCount] = {};
  std::size_t visibleChildren = 0, hiddenChildren = 0, effectObjects = 0;
  std::size_t oneShots = 0, channels = 0, loopChannels = 0, loopKeys = 0;
};

FrameCount countFrame(GameRoot& g) {
  FrameCount c;
  for (std::size_t i = 0; i < kListCount; ++i) c.lists[i] = listSize(g, kLists[i]);
  if (g.STAGE) {
    for (const auto& child : g.STAGE->children()) {
      if (!child->visible()) {
        ++c.hiddenChildren;
        continue;
      }
      ++c.visibleChildren;
      if (!dynamic_cast<FlyingObject*>(child.get()) && !dynamic_cast<Bullet*>(child.get())) ++c.effectObjects;
    }
  }
  const SoundMix& mix = soundMix(g);
  c.oneShots = mix.started.size();
  c.channels = rt::SoundMixer::playingCount();
  c.loopChannels = mix.loopChannels.size() + (mix.turboLoop ? 1 : 0) + (mix.shakeLoop ? 1 : 0);
  c.loopKeys = mix.loops.size();
  return c;
}

// Mean and most of a count over a stretch of frames.
struct Tally {
  double sum = 0;
  std::size_t most = 0, frames = 0;
  void add(std::size_t v) {
    sum += double(v);
    most = std::max(most, v);
    ++frames;
  }
  double mean() const { return frames ? sum / double(frames) : 0; }
};

// A count tallied over the whole run and over its middle and last thirds.
struct Series {
  Tally whole, middle, last;
  void add(std::size_t v, int frame, int frames) {
    whole.add(v);
    if (frame >= frames / 3 && frame < 2 * frames / 3) middle.add(v);
    else if (frame >= 2 * frames / 3) last.add(v);
  }
  // Grows when the last third holds clearly more than the middle one.
  bool grows() const { return last.frames > 0 && middle.frames > 0 && last.mean() > middle.mean() * 1.25 + 2; }
};

struct RunCounts {
  Series lists[kListCount];
  Series visibleChildren, hiddenChildren, effectObjects, oneShots, channels, loopChannels;
  // Frames with more loop channels than loop keys and the two player loops, or more channels than the cap.
  std::size_t overBound = 0;
  void add(const FrameCount& c, int frame, int frames) {
    for (std::size_t i = 0; i < kListCount; ++i) lists[i].add(c.lists[i], frame, frames);
    visibleChildren.add(c.visibleChildren, frame, frames);
    hiddenChildren.add(c.hiddenChildren, frame, frames);
    effectObjects.add(c.effectObjects, frame, frames);
    oneShots.add(c.oneShots, frame, frames);
    channels.add(c.channels, frame, frames);
    loopChannels.add(c.loopChannels, frame, frames);
    if (c.channels > SoundMix::kChannelCap || c.loopChannels > c.loopKeys + 2) ++overBound;
  }
};

void printCounts(const RunCounts& r) {
  std::printf("per_frame_lists");
  for (std::size_t i = 0; i < kListCount; ++i)
    std::printf(" %s=%.1f/%zu", kLists[i], r.lists[i].whole.mean(), r.lists[i].whole.most);
  std::printf(" (mean/most)\n");
  std::printf("per_frame stage_visible=%.1f/%zu stage_hidden=%.1f/%zu effect_objects_on_stage=%.1f/%zu "
              "one_shots_started=%.2f/%zu live_channels=%.1f/%zu loop_channels=%.1f/%zu frames_over_bound=%zu\n",
              r.visibleChildren.whole.mean(), r.visibleChildren.whole.most, r.hiddenChildren.whole.mean(),
              r.hiddenChildren.whole.most, r.effectObjects.whole.mean(), r.effectObjects.whole.most,
              r.oneShots.whole.mean(), r.oneShots.whole.most, r.channels.whole.mean(), r.channels.whole.most,
              r.loopChannels.whole.mean(), r.loopChannels.whole.most, r.overBound);
  std::string grown;
  for (std::size_t i = 0; i < kListCount; ++i)
    if (std::string_view(kLists[i]) != "BULLETS" && r.lists[i].grows()) grown += std::string(grown.empty() ? "" : ",") + kLists[i];
  if (r.visibleChildren.grows()) grown += std::string(grown.empty() ? "" : ",") + "stage_visible";
  std::printf("grows_in_last_third=%s\n", grown.empty() ? "none" : grown.c_str());
}

// Tears the level down and names every list left with entries (PICKUPS is the next level build's
// to empty).
std::string leftAfterDestroyAll(GameRoot& g) {
  if (g.STAGE) DESTROY_ALL(g);
  std::string left;
  for (const char* name : kLists)
    if (std::string_view(name) != "PICKUPS" && listSize(g, name) > 0)
      left += std::string(left.empty() ? "" : ",") + name + "=" + std::to_string(listSize(g, name));
  return left.empty() ? "none" : left;
}
}  // namespace

int main(int argc, char** argv) {
  Options o = parse(argc, argv);
  const bool boss = bossScenario(o);
  bool legal = !o.immortal && o.scenario != "B6" && !boss;
  auto storage = std::filesystem::temp_directory_path() / ("skyrend-bench-flight-" + std::to_string(::getpid()));
  std::filesystem::create_directories(storage);
  double worstLegal = 0;
  {
    GameWorld world(o.width, o.height, storage, false, o.seed);
    GameRoot& g = *world.g;
    auto prerender = Clock::now();
    if (!runToTitle(world)) {
      std::fprintf(stderr, "the game did not reach its title screen\n");
      return 1;
    }
    std::printf("scenario=%s frames=%d seed=%llu detail=%s quality=%s size=%dx%d legal=%s\n", o.scenario.c_str(), o.frames,
                (unsigned long long)o.seed, o.detail.c_str(), o.quality.c_str(), o.width, o.height,
                legal ? "yes" : "no (test hook)");
    std::printf("set_up_and_pre_render_ms=%.1f\n", msSince(prerender));
    g.DETAIL = o.detail;
    SET_DETAIL(g);
    std::string level = levelOf(o);
    if (o.scenario == "B5" || o.scenario == "B6") {
      g.setMissionTable("_EDITOR1", editorMaximum());
      level = "_EDITOR1";
    }
    flightStats() = {};
    auto build = Clock::now();
    if (o.scenario == "B4") CREATE_BALLOON_BATTLE(g, "MS_406", "BF109", "MS_406", "MS_406", "THE_ARDENNES", "clouds2.png", "DAWN");
    else CREATE_LEVEL(g, level);
    if (o.scenario == "P1") scatterPickups(g);
    std::printf("build_ms=%.2f objects=%zu halo_renders=%llu\n", msSince(build), g.ALLPLANES ? g.ALLPLANES->size() : 0,
                (unsigned long long)flightStats().haloRenders);
    // The loop is driven from here so that its time is its own.
    world.harness().stage().removeEventListener(rt::Event::ENTER_FRAME, loopHandler(g));
    const int warmup = o.warmup >= 0 ? o.warmup : boss ? int(g.DEPLOYEE_MAXLIFE) : 0;
    for (int frame = 0; frame < warmup && g.STAGE; ++frame) {
      bossHook(g, o.scenario == "B2");
      world.harness().step();
      LOOP(g);
    }
    if (warmup > 0) std::printf("warmup_frames=%d boss_weapons_alive=%d\n", warmup, bossWeapons(g));
    flightStats() = {};
    flightStats().phaseMark = &markPhase;
    constexpr PlayPhase kSplit[] = {PlayPhase::Planes, PlayPhase::Bullets, PlayPhase::Effects, PlayPhase::Radar,
                                    PlayPhase::Pickups, PlayPhase::Sound, PlayPhase::GoalCheck};
    constexpr const char* kSplitNames[] = {"planes", "bullets_and_hits", "effects", "radar", "pickups", "sound", "goal_check"};
    std::vector<double> logic, logicCpu;
    std::vector<std::uint64_t> launchesBy;  // launches up to and including each frame
    std::vector<double> split[std::size(kSplit)];
    RunCounts counts;
    // Whole frames are sampled during the flight: on 8 threads in its first half, on 1 in its second.
    SET_QUALITY(g, o.quality == "LOW" ? "LOW" : "");
    rt::Renderer renderer;
    rt::SurfaceRef target = rt::SurfaceRef::create(o.width, o.height);
    std::map<int, std::vector<double>> wholeByThreads, walkByThreads;
    std::uint64_t inFlightSum = 0, measured = 0, weaponsSum = 0;
    int weaponsMost = 0;
    for (int frame = 0; frame < o.frames && g.STAGE; ++frame) {
      if (o.scenario == "B6") saturate(g);
      if (boss) bossHook(g, o.scenario == "B2");
      else aimPlayer(g);
      if (o.immortal && g.PLAYER) g.PLAYER->LIFE = std::max(g.PLAYER->LIFE, g.PLAYER->STARTING_LIFE);
      phases = {};
      world.harness().step();
      auto start = Clock::now();
      const double cpuStart = threadCpuMs();
      LOOP(g);
      logicCpu.push_back(threadCpuMs() - cpuStart + phases.total[int(PlayPhase::GoalCheck)]);
      logic.push_back(msSince(start) + phases.total[int(PlayPhase::GoalCheck)]);
      launchesBy.push_back(flightStats().launches);
      for (std::size_t k = 0; k < std::size(kSplit); ++k) split[k].push_back(phases.total[int(kSplit[k])]);
      if (g.BULLETS)
        for (const auto& e : *g.BULLETS)
          if (auto* b = dynamic_cast<Bullet*>(e.isObject() ? e.asObject().get() : nullptr); b && b->visible()) ++inFlightSum;
      counts.add(countFrame(g), frame, o.frames);
      const int weapons = bossWeapons(g);
      weaponsSum += std::uint64_t(weapons);
      weaponsMost = std::max(weaponsMost, weapons);
      ++measured;
      int threads = frame < o.frames / 2 ? 8 : 1;
      if (g.STAGE && frame % 10 == 0 && frame % (o.frames / 2) >= 30) {
        rt::setRenderThreads(threads);
        RenderSample r = renderOnce(renderer, world.harness().stage(), target);
        wholeByThreads[threads].push_back(r.total + logic.back());
        walkByThreads[threads].push_back(r.walk);
      }
    }
    flightStats().phaseMark = nullptr;
    const FlightStats& s = flightStats();
    double n = double(std::max<std::uint64_t>(measured, 1));
    std::printf("frames_flown=%llu player_alive=%s\n", (unsigned long long)measured, g.PLAYER ? "yes" : "no");
    std::printf("logic_ms p50=%.3f p95=%.3f p99=%.3f\n", percentile(logic, 50), percentile(logic, 95), percentile(logic, 99));
    std::printf("logic_cpu_ms p50=%.3f p95=%.3f p99=%.3f\n", percentile(logicCpu, 50), percentile(logicCpu, 95),
                percentile(logicCpu, 99));
    for (std::size_t k = 0; k < std::size(kSplit); ++k)
      std::printf("%s_ms p50=%.3f p95=%.3f p99=%.3f\n", kSplitNames[k], percentile(split[k], 50), percentile(split[k], 95),
                  percentile(split[k], 99));
    std::printf("per_frame set_target_calls=%.1f set_target_candidates=%.1f pixel_tests=%.1f hit_candidates=%.1f "
                "free_bullet_scanned=%.1f bullets_in_flight=%.1f radar_rebuilds=%.3f shots_dropped=%.2f\n",
                double(s.setTargetCalls) / n, double(s.setTargetCandidates) / n, double(s.pixelTests) / n,
                double(s.hitCandidates) / n, double(s.freeBulletScanned) / n, double(inFlightSum) / n,
                double(s.radarRebuilds) / n, double(s.shotsDropped) / n);
    printCounts(counts);
    std::vector<std::size_t> order(logicCpu.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    const std::size_t shown = std::min<std::size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + long(shown), order.end(),
                      [&](std::size_t a, std::size_t b) { return logicCpu[a] > logicCpu[b]; });
    std::printf("slowest_frames (frame:cpu_ms:launches)");
    for (std::size_t k = 0; k < shown; ++k) {
      const std::size_t f = order[k];
      std::printf(" %zu:%.2f:%llu", f, logicCpu[f], (unsigned long long)(launchesBy[f] - (f ? launchesBy[f - 1] : 0)));
    }
    std::printf("\n");
    std::printf("launches=%llu halo_renders=%llu halo_renders_per_launch=%.3f\n", (unsigned long long)s.launches,
                (unsigned long long)s.haloRenders, s.launches ? double(s.haloRenders) / double(s.launches) : 0.0);
    if (boss || s.launches) std::printf("boss_weapons_alive avg=%.1f max=%d\n", double(weaponsSum) / n, weaponsMost);
    std::printf("hit_mask_bytes=%llu bullet_hittest_range=%.0f\n", (unsigned long long)s.hitMaskBytes, g.BULLET_HITTEST_RANGE);
    for (int threads : {8, 1}) {
      const std::vector<double>& whole = wholeByThreads[threads];
      if (whole.empty()) continue;
      double scene = playSceneRender(o.width, o.height, threads);
      double p50 = percentile(whole, 50), p95 = percentile(whole, 95), p99 = percentile(whole, 99);
      std::printf("whole_frame_ms threads=%d samples=%zu p50=%.2f p95=%.2f p99=%.2f walk_p50=%.2f play_scene_render_p50=%.2f "
                  "render_vs_play_scene=%.3f p95_fraction=%.3f\n",
                  threads, whole.size(), p50, p95, p99, percentile(walkByThreads[threads], 50), scene,
                  (p50 - percentile(logic, 50)) / scene, p95 / 33.3);
    }
    std::printf("logic_p99_fraction=%.4f cpu=%.4f\n", percentile(logic, 99) / 33.3, percentile(logicCpu, 99) / 33.3);
    std::printf("left_after_destroy_all=%s\n", leftAfterDestroyAll(g).c_str());
    if (legal) worstLegal = percentile(logic, 99) / 33.3;
  }
  std::filesystem::remove_all(storage);
  std::printf("worst_legal_logic_p99_fraction=%.4f\n", worstLegal);
  return 0;
}
