// How long the play logic of a mission takes, and the whole frame with it. Builds the level with
// CREATE_LEVEL after a real set-up and pre-render pass, flies it on the headless harness with the
// player aimed at the nearest enemy, and prints the logic's p50, p95 and p99 in ms split into
// planes, bullets with hits, radar, pickups and the goal check, the build time, per-frame counters, the
// whole frame (logic, draw-list walk, bands) on 8 threads and on 1, and its render part against
// bench_render's full play scene of the same size measured in the same run. Last line:
// worst_legal_logic_p99_fraction=F (of a 33.3 ms frame, over the legal scenarios run).
//
//   bench_flight --scenario B1|B2|B3|B5|B6|P1 --frames N --seed K --detail HIGH|MEDIUM|LOW --size WxH
//                [--immortal] [--quality HIGH|LOW] [--level ID] [--warmup N]
// --level flies another mission in place of B1's mission 20 or B3's mission 33. --immortal keeps
// the player's life up (not legal play); B6 (every mount firing every frame) is never legal.
// B2 (mission 10's mines) and B3 (mission 33's saucers, or 28's zeppelins) hold the player with
// test hooks (not legal play) and measure after a warm-up of one weapon lifespan
// (DEPLOYEE_MAXLIFE frames, or --warmup N), when the level holds as many weapons as it ever does.
// P1 is B1's mission with 40 more pickups round the player's start, sparkling and collected as
// the player flies by.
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

#include <unistd.h>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/flight/Bullet.h"
#include "game/flight/FlightStats.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/GunMount.h"
#include "game/flight/MainLoop.h"
#include "game/flight/PlaneBuild.h"
#include "game/flight/PlayDriver.h"
#include "game/stage/StageFit.h"
#include "rt/display/Stage.h"
#include "rt/render/BandPool.h"
#include "rt/render/PlayScene.h"
#include "rt/render/Renderer.h"

namespace {

using namespace skyrend;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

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

// The editor maximum: the player's fighter, 13 B17 and 13 LANCASTER against 20 HE_111Z.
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

constexpr int kPhases = 5;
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
    std::printf("scenario=%s frames=%d seed=%llu detail=%s size=%dx%d legal=%s\n", o.scenario.c_str(), o.frames,
                (unsigned long long)o.seed, o.detail.c_str(), o.width, o.height, legal ? "yes" : "no (test hook)");
    std::printf("set_up_and_pre_render_ms=%.1f\n", msSince(prerender));
    g.DETAIL = o.detail;
    SET_DETAIL(g);
    std::string level = levelOf(o);
    if (o.scenario == "B5" || o.scenario == "B6") {
      g.setMissionTable("_EDITOR1", editorMaximum());
      level = "_EDITOR1";
    }
    auto build = Clock::now();
    CREATE_LEVEL(g, level);
    if (o.scenario == "P1") scatterPickups(g);
    std::printf("build_ms=%.2f\n", msSince(build));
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
    std::vector<double> logic, planes, bullets, radar, goal, pickups;
    std::uint64_t sparkleSum = 0, pickupSum = 0;
    // Whole frames are sampled during the flight: on 8 threads in its first half, on 1 in its second.
    SET_QUALITY(g, o.quality == "LOW" ? "LOW" : "");
    rt::Renderer renderer;
    rt::SurfaceRef target = rt::SurfaceRef::create(o.width, o.height);
    std::map<int, std::vector<double>> wholeByThreads, walkByThreads;
    std::uint64_t inFlightSum = 0, childrenSum = 0, measured = 0, weaponsSum = 0;
    int weaponsMost = 0;
    for (int frame = 0; frame < o.frames && g.STAGE; ++frame) {
      if (o.scenario == "B6") saturate(g);
      if (boss) bossHook(g, o.scenario == "B2");
      else aimPlayer(g);
      if (o.immortal && g.PLAYER) g.PLAYER->LIFE = std::max(g.PLAYER->LIFE, g.PLAYER->STARTING_LIFE);
      phases = {};
      world.harness().step();
      auto start = Clock::now();
      LOOP(g);
      logic.push_back(msSince(start) + phases.total[int(PlayPhase::GoalCheck)]);
      planes.push_back(phases.total[int(PlayPhase::Planes)]);
      bullets.push_back(phases.total[int(PlayPhase::Bullets)]);
      radar.push_back(phases.total[int(PlayPhase::Radar)]);
      goal.push_back(phases.total[int(PlayPhase::GoalCheck)]);
      pickups.push_back(phases.total[int(PlayPhase::Pickups)]);
      if (g.PICKUPS_FX) sparkleSum += g.PICKUPS_FX->size();
      if (g.PICKUPS) pickupSum += g.PICKUPS->size();
      if (g.BULLETS)
        for (const auto& e : *g.BULLETS)
          if (auto* b = dynamic_cast<Bullet*>(e.isObject() ? e.asObject().get() : nullptr); b && b->visible()) ++inFlightSum;
      if (g.STAGE) childrenSum += std::uint64_t(g.STAGE->numChildren());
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
    std::printf("planes_ms p50=%.3f p95=%.3f p99=%.3f\n", percentile(planes, 50), percentile(planes, 95), percentile(planes, 99));
    std::printf("bullets_and_hits_ms p50=%.3f p95=%.3f p99=%.3f\n", percentile(bullets, 50), percentile(bullets, 95),
                percentile(bullets, 99));
    std::printf("radar_ms p50=%.3f p95=%.3f p99=%.3f\n", percentile(radar, 50), percentile(radar, 95), percentile(radar, 99));
    std::printf("goal_check_ms p50=%.3f p95=%.3f p99=%.3f\n", percentile(goal, 50), percentile(goal, 95), percentile(goal, 99));
    std::printf("pickups_ms p50=%.3f p95=%.3f p99=%.3f per_frame pickups=%.1f pickups_fx=%.1f\n", percentile(pickups, 50),
                percentile(pickups, 95), percentile(pickups, 99), double(pickupSum) / n, double(sparkleSum) / n);
    std::printf("per_frame set_target_calls=%.1f set_target_candidates=%.1f pixel_tests=%.1f hit_candidates=%.1f "
                "free_bullet_scanned=%.1f bullets_in_flight=%.1f stage_children=%.1f radar_rebuilds=%.3f shots_dropped=%.2f\n",
                double(s.setTargetCalls) / n, double(s.setTargetCandidates) / n, double(s.pixelTests) / n,
                double(s.hitCandidates) / n, double(s.freeBulletScanned) / n, double(inFlightSum) / n,
                double(childrenSum) / n, double(s.radarRebuilds) / n, double(s.shotsDropped) / n);
    if (boss) std::printf("boss_weapons_alive avg=%.1f max=%d\n", double(weaponsSum) / n, weaponsMost);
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
    if (legal) worstLegal = percentile(logic, 99) / 33.3;
  }
  std::filesystem::remove_all(storage);
  std::printf("worst_legal_logic_p99_fraction=%.4f\n", worstLegal);
  return 0;
}
