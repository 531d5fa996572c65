/*
 * Decides which medals hang in the case by comparing the campaign position with a list of pairs,
 * each a boss step and a flag for "already awarded". makeMedalCase builds the case and lets
 * SET_MEDALS show the earlier medals, while the one for the step just completed is held back.
 * CHECK_UNLOCKED_MEDALS then sets that pair's flag and hands over to award, which fades the medal
 * in among sparkles. The flags live in GameRoot's own list, so both functions see the same state.
 */
#include "game/campaign/Medals.h"

#include <algorithm>
#include <cmath>

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Flipbook.h"
#include "game/sound/Sound.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"

namespace skyrend {

namespace {

constexpr const char* kMedals[] = {"NL", "FR", "EN", "US"};

// A malformed pair gives NaN, which compares neither greater nor equal to any position, so its
// medal is neither shown nor awarded.
double bossStep(const rt::Value& pair) { return pair.isList() && !pair.asList()->empty() ? pair.asList()->at(0).toNumber() : NAN; }
bool awarded(const rt::Value& pair) { return pair.isList() && pair.asList()->size() > 1 && pair.asList()->at(1).truthy(); }

// Rounding to hundredths keeps the steps of 0.05 from drifting, so a medal that starts at 0 is
// fully opaque after 20 frames and then drops its listeners.
void fadeIn(rt::DisplayObject& medal) {
  medal.setAlpha(std::min(1.0, std::round((medal.alpha() + 0.05) * 100) / 100));
  if (medal.alpha() < 1) return;
  medal.setAlpha(1);
  OBJECTMAN_REMOVELISTENERS(medal);
}

void moveSparkles(GameRoot& g) {
  if (!g.PICKUPS_FX) return;
  // Works on a copy, so that the loop keeps its length and entries even if the list changes while
  // an entry is being handled.
  const rt::ListData entries = *g.PICKUPS_FX;
  for (std::size_t i = 0; i < entries.size(); ++i) PICKUPS_FX_MANAGE(g, entries[i], int(i));
}

void award(GameRoot& g, rt::DisplayObjectContainer& medalCase, const std::string& name) {
  auto medal = medalCase.getChildByName(name);
  auto dot = medalCase.getChildByName("DOT_" + name);
  if (!medal || !g.CONTAINER) return;
  // The effect gets a fresh list and a layer of its own; g.STAGE points to that layer from here
  // on, no longer to whatever it held before.
  g.PICKUPS_FX = rt::makeList();
  auto sparkles = std::make_shared<rt::Sprite>();
  sparkles->setName("MEDAL_SPARKLES");
  g.CONTAINER->addChild(sparkles);
  g.STAGE = sparkles;
  // The sparkle layer has to be in the container before this, as the conversion goes through its
  // parents. The burst starts at the medal's dot, or at the medal itself if there is none.
  const rt::Point at = sparkles->globalToLocal((dot ? dot : medal)->localToGlobal({0, 0}));
  GameRoot* game = &g;
  OBJECTMAN_ADDLISTENER(*g.CONTAINER, rt::Event::ENTER_FRAME, rt::Handler([game](rt::Event&) { moveSparkles(*game); }));
  PICKUP_BALLS_EFFECT(g, "PICKUP_POWER", at.x, at.y, 80, 150, sparkles.get());
  medal->setVisible(true);
  medal->setAlpha(0);
  // The listener holds the medal weakly, so it does not keep it alive once the case is gone.
  std::weak_ptr<rt::DisplayObject> weak = medal;
  OBJECTMAN_ADDLISTENER(*medal, rt::Event::ENTER_FRAME, rt::Handler([weak](rt::Event&) {
                          if (auto m = weak.lock()) fadeIn(*m);
                        }));
  GELUID(g, "pickup.wav", 0, 0, 1);
  GAME_LOG(g, "screen medal " + name);
}

}  // namespace

std::string medalOfBossStep(std::size_t n) { return n < std::size(kMedals) ? kMedals[n] : "NONE"; }

std::shared_ptr<rt::DisplayObjectContainer> makeMedalCase(GameRoot& g) {
  auto medalCase = generateMCByString("MEDAL_CASE");
  medalCase->setName("MEDAL_CASE");
  const double bookX = g.FLIPBOOK ? g.FLIPBOOK->x() : 0, bookY = g.FLIPBOOK ? g.FLIPBOOK->y() : 0;
  medalCase->setRotation(-4);
  medalCase->setX(bookX - 100);
  medalCase->setY(-medalCase->height());
  SET_MEDALS(g, *medalCase);
  // The resting place: the case's height above the book's top edge, then 35 px down again. With
  // the book at y 200 and a case 150 high this is 85. Without a book the sums count from 0.
  medalCase->setProperty("POSY", bookY - medalCase->height() + 35);
  medalCase->setProperty("MEDAL", "SET");
  GameRoot* game = &g;
  std::weak_ptr<rt::DisplayObjectContainer> weak = medalCase;
  OBJECTMAN_ADDLISTENER(*medalCase, rt::Event::ENTER_FRAME, rt::Handler([game, weak](rt::Event&) {
                          if (auto c = weak.lock()) OBJECT_SLIDEIN(*game, *c);
                        }));
  // Goes in below the five topmost children: with 8 children at index 3, with five or fewer at the
  // very bottom.
  if (g.CONTAINER) g.CONTAINER->addChildAt(medalCase, std::max(0, g.CONTAINER->numChildren() - 5));
  return medalCase;
}

void SET_MEDALS(GameRoot& g, rt::DisplayObjectContainer& medalCase) {
  for (const char* name : kMedals)
    if (auto medal = medalCase.getChildByName(name)) medal->setVisible(false);
  if (!g.CIN_CNT_BOSSLEVELS) return;
  const double position = g.CINEMATICS_CNT;
  for (std::size_t i = 0; i < std::size(kMedals) && i < g.CIN_CNT_BOSSLEVELS->size(); ++i) {
    const rt::Value& pair = (*g.CIN_CNT_BOSSLEVELS)[i];
    const double step = bossStep(pair);
    // At position 7 a boss at step 5 shows its medal outright, one at step 6 only if its flag is
    // set, and one at step 7 not yet. Without the flag test the new medal would hang there before
    // its award.
    if (position > step && (position - 1 != step || awarded(pair)))
      if (auto medal = medalCase.getChildByName(kMedals[i])) medal->setVisible(true);
  }
}

void CHECK_UNLOCKED_MEDALS(GameRoot& g, rt::DisplayObjectContainer& medalCase) {
  if (!g.CIN_CNT_BOSSLEVELS) return;
  std::string medal;
  for (std::size_t i = 0; i < g.CIN_CNT_BOSSLEVELS->size(); ++i) {
    const rt::Value& pair = (*g.CIN_CNT_BOSSLEVELS)[i];
    // Setting the flag in the shared list is what makes a second call do nothing. Steps beyond the
    // four medals are flagged too, but yield "NONE" and no award.
    if (g.CINEMATICS_CNT - 1 == bossStep(pair) && !awarded(pair)) {
      medal = medalOfBossStep(i);
      (*pair.asList())[1] = true;
    }
  }
  if (!medal.empty() && medal != "NONE") award(g, medalCase, medal);
}

}  // namespace skyrend
