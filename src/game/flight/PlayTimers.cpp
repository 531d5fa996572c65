/*
 * Arms one-shot timers that remember, without owning it, the level they were made in and compare
 * it with the current one when they fire.
 */
#include "game/flight/PlayTimers.h"

#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"
#include "game/flight/PlayEnd.h"
#include "game/flight/PlayLevel.h"
#include "rt/event/TimerEvent.h"
#include "rt/time/Timer.h"

namespace skyrend {

void startPlayTimer(GameRoot& g, int delayMs, int line, std::function<void(GameRoot&)> action) {
  GAME_LOG(g, "new Timer(" + std::to_string(delayMs) + ",1) - line " + std::to_string(line));
  std::weak_ptr<PlayLevel> madeIn = currentPlayLevel(g);
  bool withLevel = !madeIn.expired();
  auto timer = std::make_shared<rt::Timer>(delayMs, 1);
  GameRoot* game = &g;
  timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, rt::Handler([game, madeIn, withLevel, action](rt::Event&) {
                            auto now = currentPlayLevel(*game);
                            auto made = madeIn.lock();
                            // An expired madeIn alone cannot tell a timer made without a level
                            // from one whose level has died, hence withLevel. The first kind runs
                            // only while there is still no world layer, the second only in the
                            // very level it was made in.
                            if (withLevel ? !made || made != now : now != nullptr) return;
                            action(*game);
                          }));
  timer->start();
}

void checkLevelCompleteLater(GameRoot& g, int line) {
  startPlayTimer(g, 300, line, [](GameRoot& game) { CHECK_LEVEL_COMPLETE(game); });
}

}  // namespace skyrend
