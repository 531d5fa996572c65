#pragma once
// The phases of one frame, in order: queued input, due timers, network completions, native
// completions, the enterFrame broadcast, render. Services register the work they do in a phase.
#include <functional>

namespace rt {

enum class FramePhase { Input, Timers, Network, Native, EnterFrame, Render };

int addFramePump(FramePhase phase, std::function<void()> work);
void removeFramePump(int id);
// Runs every pump of the phase in the order they were added. A pump added while the phase runs
// first runs in the next frame; one removed while it runs does not run again, not even in it.
void runFramePhase(FramePhase phase);

}  // namespace rt
