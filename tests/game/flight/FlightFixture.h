#pragma once
// A level in play built by hand: the constants and the aircraft table, CONTAINER holding the
// world layer STAGE and the HUD, empty object lists, and flying objects made to measure (a
// square sprite of a given size, shield halos, gun mounts) without the catalogue's drawings.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/GunMount.h"
#include "game/setup/Setup.h"
#include "game/tables/Airplanes.h"
#include "rt/core/Random.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/log/Log.h"

namespace skyrend {

struct PlaneSpec {
  std::string lnk = "SPITFIRE";
  std::string type = "F";
  std::string side = "ALLIE";
  double x = 0, y = 0, rotation = 0;
  double life = 10;
  int size = 20;  // sprite width and height
};

class FlightFixture : public GameFixture {
 protected:
  FlightFixture() {
    SET_CONSTANTS(*g);
    BUILD_AIRPLANES(*g);
    g->HORTEN_RADAR_DISTANCE = 3;
    levelFixture();
    g->STAGE = std::make_shared<rt::Sprite>();
    g->CONTAINER->addChildAt(g->STAGE, 0);
    for (field::ListRef* list : {&g->ALLPLANES, &g->PICKUPS, &g->PICKUPS_FX, &g->BULLETS, &g->SMOKES, &g->EXPLOSIONS,
                                 &g->RUBBLES, &g->FIRES, &g->PLANE_PARTS, &g->PARACHUTES})
      *list = rt::makeList();
    g->CURRENT_LEVEL = "20";
    g->TEMP_NO_GUNS = 0;
    g->BULLET_HITTEST_RANGE = 60;
    g->PLAYER = plane({.lnk = "SPITFIRE", .side = "ALLIE"});
    g->PLAYER->IS_PLAYER = true;
    g->useRandom(random_);
    sink_ = rt::addLogSink([this](std::string_view line) { log.emplace_back(line); });
  }
  ~FlightFixture() override { rt::removeLogSink(sink_); }

  // Log lines that contain the text.
  int logged(std::string_view text) const {
    int n = 0;
    for (const auto& line : log)
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }

  // A plane on the world layer, not listed anywhere.
  std::shared_ptr<FlyingObject> plane(const PlaneSpec& spec) {
    auto p = std::make_shared<FlyingObject>();
    p->LNK = spec.lnk;
    p->TYPE = spec.type;
    p->ALIGNMENT = spec.side;
    p->setX(spec.x);
    p->setY(spec.y);
    p->setRotation(spec.rotation);
    p->MAXSPEED = 3;
    p->MAXTURNSPEED = 9;
    p->LIFE = spec.life;
    p->ORGLIFE = 1 / spec.life;
    p->FIREPOWER = 1;
    p->FIREDELAY = 6;
    p->TURBOCLOCK = 1000000;
    p->W = spec.size;
    p->H = spec.size;
    auto picture = std::make_shared<rt::BitmapData>(spec.size, spec.size, true, 0xFF3366AA);
    p->PLANE_BMP = std::make_shared<rt::Sprite>();
    p->PLANE_BMP->addChild(std::make_shared<rt::Bitmap>(picture));
    p->PLANE_BMP->setX(-spec.size / 2.0);
    p->PLANE_BMP->setY(-spec.size / 2.0);
    if (spec.type != "OBJECT") p->addChild(std::make_shared<rt::Sprite>());
    p->addChild(p->PLANE_BMP);
    if (spec.type != "OBJECT") p->addChild(std::make_shared<rt::Sprite>());
    g->STAGE->addChild(p);
    return p;
  }
  // A plane listed in ALLPLANES.
  std::shared_ptr<FlyingObject> listed(const PlaneSpec& spec) {
    auto p = plane(spec);
    g->ALLPLANES->push_back(rt::Value(p));
    return p;
  }
  // A gun mount added to the plane (a half turret when range is given).
  std::shared_ptr<GunMount> gun(FlyingObject& p, bool forward, double halfTurretRange = -1) {
    auto mount = std::make_shared<GunMount>();
    mount->DEFAULT_GUN = forward;
    mount->HALF_TURRET = halfTurretRange >= 0;
    mount->RANGE = halfTurretRange >= 0 ? halfTurretRange : 0;
    mount->setVisible(false);
    p.GUNS.push_back(mount);
    p.addChildAt(mount, p.numChildren() - 1);
    return mount;
  }

  // A seed whose draws through randRange give the wanted values, in order: each item is
  // {low, high, wanted}.
  struct Draw {
    double low, high, wanted;
  };
  static std::uint64_t seedFor(const std::vector<Draw>& draws) {
    for (std::uint64_t seed = 1;; ++seed) {
      rt::Random r(seed);
      bool all = true;
      for (const Draw& d : draws) {
        if (std::floor(r.nextDouble() * (d.high - d.low + 1)) + d.low != d.wanted) {
          all = false;
          break;
        }
      }
      if (all) return seed;
    }
  }
  void script(const std::vector<Draw>& draws) { random_.seed(seedFor(draws)); }
  // Frames stepped until the condition holds (at most `limit`).
  int stepUntil(const std::function<bool()>& holds, int limit = 1000) {
    int n = 0;
    while (!holds() && n < limit) {
      step();
      ++n;
    }
    return n;
  }

  rt::Random random_{11};
  std::vector<std::string> log;

 private:
  int sink_ = 0;
};

}  // namespace skyrend
