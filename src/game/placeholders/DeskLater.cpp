// Stand-in for the identity of the briefing desk's resize handler, which the desk work builds;
// the stand-in desk adds none, so taking it off the stage finds nothing.
#include "game/Routines.h"

#include "game/GameRoot.h"

namespace skyrend {

namespace {
void noDeskToRedraw(void*, rt::Event&) {}
}  // namespace

rt::Handler REDRAW_MENU_HANDLER(GameRoot& g) { return rt::Handler(&noDeskToRedraw, &g); }

}  // namespace skyrend
