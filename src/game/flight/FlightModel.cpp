/*
 * Moves flying objects frame by frame and decides on turbo and on the player's range limit.
 * MOVE_PLANE leads: an object marked DELETE goes to removeDestroyed, and otherwise speed, turbo,
 * position and turn follow in that order, so a change made late in one frame shows in the next.
 * Every 26 frames it calls SET_TURBO, whose verdict in TURBO makes buildTurbo raise or lower
 * TURBOVAR and so the speed. CHECK_OUT_OF_RANGE is called separately and shares the banner helpers
 * with SET_TURBO.
 */
#include "game/flight/FlightModel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/GameRoot.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/Bosses.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Guns.h"
#include "game/flight/HitTests.h"
#include "game/flight/Pilots.h"
#include "game/flight/PlayEnd.h"
#include "game/flight/PlayTimers.h"
#include "game/Routines.h"
#include "game/flight/Effects.h"
#include "game/flight/SoundMix.h"
#include "game/sound/Sound.h"
#include "game/tables/Airplanes.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/media/SoundMixer.h"

namespace skyrend {

namespace {

// Falls back to the stored position once PLAYER is reset, so DISTANCE can still be computed after
// the player's death.
rt::Point lastPlayerPoint(const GameRoot& g) {
  return g.PLAYER ? positionOf(*g.PLAYER) : rt::Point{g.PLAYER_LAST_X, g.PLAYER_LAST_Y};
}

FlyingObject* playerOf(GameRoot& g) { return g.PLAYER.get(); }

// The object is destroyed: it leaves its list and stays hidden on the world layer.
void removeDestroyed(GameRoot& g, FlyingObject& object, int i) {
  if (&object == g.PLAYER.get()) {
    // All sounds stop first; the other way round the explosion would be cut off too.
    rt::SoundMixer::stopAll();
    GELUID(g, "explosion1.wav", 0, 0, 1);
    // Gives up one owner while object is still used below, which relies on another, such as the
    // world layer, keeping it alive.
    g.PLAYER.reset();
    if (g.HUD) OBJECTMAN_REMOVE(g.HUD);
    g.SHAKE_CNT = 0;
    startPlayTimer(g, 2000, 124, [](GameRoot& game) { LEVEL_FAILED(game, ""); });
  } else if (g.ALLPLANES) {
    auto& planes = *g.ALLPLANES;
    auto isThis = [&](const rt::Value& v) { return v.isObject() && v.asObject().get() == &object; };
    // The index is tried first and the list searched only when another entry stands there, as
    // happens when earlier removals have shifted it.
    if (i >= 0 && std::size_t(i) < planes.size() && isThis(planes[std::size_t(i)])) planes.erase(planes.begin() + i);
    else if (auto it = std::find_if(planes.begin(), planes.end(), isThis); it != planes.end()) planes.erase(it);
  }
  object.SMOKE.clear();
  object.GUNS.clear();
  object.TARGET.reset();
  OBJECTMAN_REMOVE_ALL(object);
  object.setVisible(false);
  if (object.HEALTHBAR) {
    OBJECTMAN_REMOVE(object.HEALTHBAR);
    object.HEALTHBAR.reset();
  }
}

double speedOf(GameRoot& g, FlyingObject& object) {
  double s = object.MAXSPEED + object.TURBOVAR * g.PLANE_MAXSPEED_NODIVIDE;
  if (!g.GAMEPLAY) {
    if (FlyingObject* player = playerOf(g)) {
      s = player->MAXSPEED;
      // Outside GAMEPLAY all objects fly at the player's speed, and SLOWER stores each one's
      // difference for the moment play begins.
      if (&object != player) object.SLOWER = object.MAXSPEED - player->MAXSPEED;
    }
    return s;
  }
  if (object.SLOWER != 0) {
    // Play starts at the shared speed and eases to the object's own: with MAXSPEED 6 against the
    // player's 4, SLOWER is 2, so it starts at 4 and needs about 40 frames to reach 6. A negative
    // SLOWER slows a plane down in the same way. Gigant and zwilling objects keep the difference.
    s -= object.SLOWER;
    if (!object.gigant() && !object.zwilling()) {
      if (object.SLOWER < 0) object.SLOWER += 0.05;
      if (object.SLOWER > 0) object.SLOWER -= 0.05;
    }
  }
  return s;
}

void buildTurbo(GameRoot& g, FlyingObject& object) {
  if (object.TURBO) {
    rt::List row = GET_PLANERECORD(g, object.LNK.value_or(""));
    // A row too short to hold TOPSPEED gives 0, and then turbo does not build up.
    double top = row->size() > aircraft::TOPSPEED ? (*row)[aircraft::TOPSPEED].toNumber() : 0;
    // The limit is tested before adding, so it can be passed by less than 5: a top of 18 allows
    // 36, and TURBOVAR goes from 35 to 40 and stays. On the way down 5 becomes -2, which the last
    // branch sets to 0.
    if (object.TURBOVAR < 2 * top) object.TURBOVAR += 5;
  } else if (object.TURBOVAR > 0) {
    object.TURBOVAR -= 7;
  } else {
    object.TURBOVAR = 0;
  }
}

void easeTurn(FlyingObject& object) {
  // Rounded up so that a small MAXTURNSPEED still gives a whole step: 20 gives 3.
  double k = std::ceil(object.MAXTURNSPEED * 0.125);
  if (std::ceil(object.TURNSTEP) != std::ceil(object.TURNAMOUNT)) {
    if (object.TURNSTEP < object.TURNAMOUNT) object.TURNSTEP += k;
    // Takes back an overshoot from the line above. With k at 3 and TURNAMOUNT at 10 the step goes
    // 3, 6, 9; after that 9 becomes 12 and returns to 9, so it never passes the amount from below.
    if (object.TURNSTEP > object.TURNAMOUNT) object.TURNSTEP -= k;
  } else {
    object.TURNSTEP = object.TURNAMOUNT;
  }
  double small = object.MAXTURNSPEED * 0.125;
  // Without this a plane flying straight would keep a leftover turn: with k at 3 a step of 2
  // becomes -1 and would stay there. Being closer to zero than 2.5, it is cleared.
  if (object.TURNAMOUNT == 0 && ((object.TURNSTEP > 0 && object.TURNSTEP < small) || (object.TURNSTEP < 0 && object.TURNSTEP > -small)))
    object.TURNSTEP = 0;
}

void blinkShield(GameRoot& g, FlyingObject& object) {
  int n = object.numChildren();
  if (n == 0) return;
  // The shield pictures are found by position, so the first and last child must be theirs; another
  // child placed there would flicker or disappear instead.
  auto& first = object.getChildAt(0);
  auto& last = object.getChildAt(n - 1);
  if (object.INVINCIBLE > 0) {
    object.INVINCIBLE -= 1;
    // Opacity jumps between 0.5 and 1 each frame, separately for the two.
    first->setAlpha(1 - randRange(g.random(), 0, 50) / 100);
    last->setAlpha(1 - randRange(g.random(), 0, 50) / 100);
  } else {
    first->setAlpha(0);
    last->setAlpha(0);
  }
}

// A blinking banner on the HUD: shown for the first `shown` frames of a cycle of `cycle`
// frames, with one alarm at the cycle's second frame.
std::shared_ptr<rt::Sprite> newBanner(GameRoot& g, const char* picture, double yFraction, const char* alarm, int shown, int cycle) {
  auto banner = std::make_shared<rt::Sprite>();
  if (auto bmp = g.get(picture).as<rt::BitmapData>()) banner->addChild(std::make_shared<rt::Bitmap>(bmp));
  banner->setProperty("CNT", 0);
  // Centring needs the width, so the picture has to be added before this.
  banner->setX(g.STAGEWIDTH * 0.5 - banner->width() * 0.5);
  banner->setY(g.STAGEHEIGHT * yFraction);
  GameRoot* game = &g;
  // A raw pointer, because the banner holds this handler: a shared pointer in it would make the
  // banner own itself and never be freed. The alarm name is kept as a pointer too, so pass a
  // literal.
  rt::Sprite* raw = banner.get();
  OBJECTMAN_ADDLISTENER(*banner, rt::Event::ENTER_FRAME, rt::Handler([game, raw, alarm, shown, cycle](rt::Event&) {
                          int cnt = raw->getProperty("CNT").toInt() + 1;
                          // With shown 9 and cycle 21, CNT 1 to 9 is visible and 10 to 21 hidden,
                          // then it starts over. A pause mutes the alarm but does not stop the
                          // blinking.
                          if (cnt < shown + 1) {
                            if (cnt == 1 && !game->PAUSE) GELUID(*game, alarm, 0, 0, 1);
                            raw->setVisible(true);
                          } else {
                            raw->setVisible(false);
                          }
                          if (cnt > cycle - 1) cnt = 0;
                          raw->setProperty("CNT", cnt);
                        }));
  if (g.HUD) g.HUD->addChild(banner);
  return banner;
}

void removeBanner(field::Layer& banner) {
  if (!banner) return;
  OBJECTMAN_REMOVE(banner);
  // Emptying the field lets the callers' null test build a new banner next time.
  banner.reset();
}

double rangeFactor(const FlyingObject& plane, const FlyingObject& enemy) {
  // Fast enemies shorten the range: equal speeds give 0.5, an enemy at half the plane's speed
  // gives 1, and one 20 percent faster would give 0.3 but is held at 0.4.
  return std::max(1.5 - enemy.MAXSPEED / plane.MAXSPEED, 0.4);
}

bool turboWanted(GameRoot& g, FlyingObject& plane) {
  FlyingObject* player = playerOf(g);
  rt::Point here = positionOf(plane);
  bool playerIsEnemy = player && player != &plane && player->ALIGNMENT != plane.ALIGNMENT;
  const FlyingObject* nearest = nullptr;
  // Enemies at this distance or beyond never count as nearest; if there are no closer ones, the
  // answer is no turbo.
  double best = 99999;
  if (playerIsEnemy) {
    double d = GET_DISTANCE(here, positionOf(*player));
    if (d < best) {
      best = d;
      nearest = player;
    }
  }
  if (g.ALLPLANES) {
    for (const auto& entry : *g.ALLPLANES) {
      auto* e = dynamic_cast<FlyingObject*>(entry.isObject() ? entry.asObject().get() : nullptr);
      if (!e || !e->visible() || e->ALIGNMENT == plane.ALIGNMENT) continue;
      double d = GET_DISTANCE(here, positionOf(*e));
      if (d < best) {
        best = d;
        nearest = e;
      }
    }
  }
  double L = std::max(g.STAGEWIDTH, g.STAGEHEIGHT);
  // Turbo needs two things: even the nearest enemy is far, and some enemy is farther still. With L
  // at 1000 and equal speeds that means beyond 2000 px and beyond 3000 px.
  if (!nearest || !(best > 4 * L * rangeFactor(plane, *nearest))) return false;
  if (playerIsEnemy && GET_DISTANCE(here, positionOf(*player)) > 6 * L * rangeFactor(plane, *player) &&
      !SET_OUT_OF_RANGE(g, plane, player, true))
    return true;
  if (!g.ALLPLANES) return false;
  for (const auto& entry : *g.ALLPLANES) {
    auto* e = dynamic_cast<FlyingObject*>(entry.isObject() ? entry.asObject().get() : nullptr);
    if (!e || !e->visible() || e->ALIGNMENT == plane.ALIGNMENT) continue;
    // SET_OUT_OF_RANGE stands last so that it is asked only about enemies beyond the distance; a
    // true answer rules that enemy out as a reason for turbo.
    if (GET_DISTANCE(here, positionOf(*e)) > 6 * L * rangeFactor(plane, *e) && !SET_OUT_OF_RANGE(g, plane, e, true)) return true;
  }
  return false;
}

}  // namespace

void MOVE_PLANE(GameRoot& g, FlyingObject& object, int i) {
  if (object.DELETE) {
    removeDestroyed(g, object, i);
    return;
  }
  object.DISTANCE = GET_DISTANCE(positionOf(object), lastPlayerPoint(g));
  // Runs before the TYPE test, so custom control also reaches an OBJECT, which gets no motion,
  // turning or guns from the code below.
  if (object.CUSTOM_CONTROL) object.CUSTOM_CONTROL({rt::Value(object.self())});
  if (object.TYPE == "OBJECT") return;
  double s = speedOf(g, object);
  buildTurbo(g, object);
  // Rotation 0 points up the screen and y grows downward, hence the minus for y. At rotation 90
  // and s of 5 the object moves 10 px to the right.
  double h = object.rotation() * std::numbers::pi / 180;
  object.setX(object.x() + 2 * s * std::sin(h));
  object.setY(object.y() - 2 * s * std::cos(h));
  easeTurn(object);
  if (&object == g.PLAYER.get()) g.DO_SHAKE_LITTLE = object.TURBO;
  if (object.TURBOCLOCK <= 0) {
    SET_TURBO(g, object);
    // Counts down from 25 to 0 before the next check, which spares most frames the walk over all
    // planes.
    object.TURBOCLOCK = 25;
  } else {
    object.TURBOCLOCK -= 1;
  }
  if (g.GAMEPLAY) {
    // A TURNSTEP of 50 turns the object by 3 degrees per frame.
    object.setRotation(object.rotation() + object.TURNSTEP * 0.06);
    // NaN is treated as zero, since counting down from it would never reach zero and the guns
    // would stay silent.
    if (g.TEMP_NO_GUNS == 0 || std::isnan(g.TEMP_NO_GUNS)) MANAGE_GUNS(g, object);
    else g.TEMP_NO_GUNS -= 1;
  }
  if (object.MAY_FIRE_ROCKET > 0) object.MAY_FIRE_ROCKET -= 1;
  MANAGE_DAMAGE_SMOKE(g, object);
  blinkShield(g, object);
  if (object.zwilling()) BOSS_DRAW_TOWCABLE(g, object);
  AIRPLANE_SOUNDS(g, object);
}

void SET_TURBO(GameRoot& g, FlyingObject& plane) {
  bool isPlayer = &plane == g.PLAYER.get();
  bool wanted = g.GAMEPLAY && plane.TYPE != "B" && plane.TYPE != "V" && plane.TYPE != "T" && turboWanted(g, plane);
  // Set before the early return, so excluded types and all planes outside GAMEPLAY have their
  // turbo switched off.
  plane.TURBO = wanted;
  if (!g.GAMEPLAY || plane.TYPE == "B" || plane.TYPE == "V" || plane.TYPE == "T") return;
  if (wanted) {
    if (!isPlayer) {
      SET_HEADING(g, plane);
      SET_STEERING(g, plane);
      plane.TAKE_NO_ORDERS = 30;
    } else if (!g.TURBO) {
      g.TURBO = newBanner(g, "TURBO_BMP", 0.25, "alarm1.wav", 9, 21);
    }
  } else if (isPlayer) {
    removeBanner(g.TURBO);
  }
}

void CHECK_OUT_OF_RANGE(GameRoot& g) {
  FlyingObject* player = playerOf(g);
  // Once OUTOFRANGE is set the check ends here, so the failure is reported only once.
  if (!player || player->OUTOFRANGE) return;
  const FlyingObject* far = nullptr;
  double farthest = 0;
  rt::Point here = positionOf(*player);
  if (g.ALLPLANES) {
    for (const auto& entry : *g.ALLPLANES) {
      auto* e = dynamic_cast<FlyingObject*>(entry.isObject() ? entry.asObject().get() : nullptr);
      // Fighters of type F and plain objects may stray without harm to the mission.
      if (!e || !e->visible() || e->ALIGNMENT == player->ALIGNMENT || e->TYPE == "F" || e->TYPE == "OBJECT") continue;
      double d = GET_DISTANCE(here, positionOf(*e));
      if (d > farthest) {
        farthest = d;
        far = e;
      }
    }
  }
  // The farthest enemy decides, so one straggler is enough even when others are near. With no
  // enemy left farthest is 0 and the banner goes.
  if (farthest > 20000) {
    if (!g.OUTOFRANGE_MC) g.OUTOFRANGE_MC = newBanner(g, "OUTOFRANGE_BMP", 0.1, "alarm2.wav", 6, 15);
  } else {
    removeBanner(g.OUTOFRANGE_MC);
  }
  if (farthest > 23000 && far) {
    static constexpr std::pair<const char*, const char*> kReasons[] = {{"B", "BOMBERS OUT OF RANGE"},
                                                                       {"D", "DIVE BOMBERS OUT OF RANGE"},
                                                                       {"P", "TORPEDO FIGHTERS OUT OF RANGE"},
                                                                       {"V", "FLYING BOMBS OUT OF RANGE"},
                                                                       {"T", "TRANSPORTERS OUT OF RANGE"}};
    player->OUTOFRANGE = true;
    // Stays empty for a type outside the table; the mission fails all the same.
    const char* reason = "";
    for (auto [type, text] : kReasons)
      if (far->TYPE == type) reason = text;
    LEVEL_FAILED(g, reason);
  }
}

}  // namespace skyrend
