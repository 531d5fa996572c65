/*
 * Two frames carry the start scripts, and access to a property by name tries the game's state
 * record before the clip's own properties.
 */
#include "game/GameRoot.h"

#include <algorithm>

#include "game/boot/Boot.h"
#include "game/setup/Setup.h"
#include "rt/media/Sound.h"

namespace skyrend {

GameRoot::GameRoot() : random_(&rt::random()) {
  addFrame();
  addFrame();
  addFrameScript(0, [this] {
    stop();
    GAME_BOOT(*this);
  });
  addFrameScript(1, [this] {
    stop();
    GAME_SETUP(*this);
  });
}

rt::Value GameRoot::getProperty(const std::string& name) const {
  return isField(name) ? get(name) : rt::MovieClip::getProperty(name);
}

void GameRoot::setProperty(const std::string& name, const rt::Value& value) {
  // A name that neither the record nor the clip knows is written to the record; the clip gets only
  // names it already has.
  if (isField(name) || !rt::MovieClip::hasProperty(name)) set(name, value);
  else rt::MovieClip::setProperty(name, value);
}

bool GameRoot::hasProperty(const std::string& name) const { return isField(name) || rt::MovieClip::hasProperty(name); }

int standaard_GETFRAMEBYLABEL(const rt::MovieClip& root, std::string_view label) {
  int found = 0;
  for (const auto& l : root.currentLabels()) {
    // The highest frame wins: a label on frames 3 and 7 gives 7.
    if (l.name == label) found = std::max(found, l.frame);
  }
  return found;
}

}  // namespace skyrend
