#pragma once
// Work for the next event turn: it runs in the next frame's network-completion phase, after
// whatever call queued it has returned. Loader events and the release of unloaded modules go here.
#include <functional>

namespace rt {

void runNextTurn(std::function<void()> work);
// Runs the work queued before this call (the frame pump does this each frame; tests may too).
void runQueuedTurnWork();

}  // namespace rt
