/*
 * Fills two lists on the game root: the background names, and the routines that run the pre-render
 * packages in the order 1 to 3.
 */
#include "game/tables/Backgrounds.h"

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/stage/StageFit.h"

namespace skyrend {

void BUILD_BACKS(GameRoot& g) {
  g.BACKS = rt::makeList({"clouds1.png", "clouds2.png", "clouds3.png", "clouds4.png", "DUNKIRK", "DUNKIRK_2",
                          "DUNKIRK_3", "ENGLISH_CHANNEL", "ENGLISH_COAST", "ENGLISH_COAST_2", "FRANCE", "GERMANY",
                          "NORMANDY", "NORMANDY_2", "NORMANDY_3", "THE_ARDENNES", "THE_ARDENNES_WINTER",
                          "THE_NETHERLANDS", "THE_NETHERLANDS_2", "THE_NETHERLANDS_3"});
}

void BUILD_PRE_RENDER_PACKAGES(GameRoot& g) {
  g.PRE_RENDER_PACKAGES = rt::makeList();
  GameRoot* game = &g;
  for (void (*package)(GameRoot&) : {PRE_RENDER1, PRE_RENDER2, PRE_RENDER3}) {
    // The quality is set inside each routine, so each package gets it whatever was set between two
    // runs. The routines keep a plain pointer to the game, which must outlive them.
    g.PRE_RENDER_PACKAGES->push_back(rt::Fn([game, package](const rt::Args&) {
      SET_QUALITY(*game, "BEST");
      package(*game);
      return rt::Value();
    }));
  }
}

}  // namespace skyrend
