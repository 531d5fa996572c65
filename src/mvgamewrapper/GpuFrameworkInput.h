#pragma once
// Touch input of a game that draws through the GPU display framework: that layer lies over
// the stage's display list and would take the taps meant for a host screen shown on top.
namespace morvane::mvgamewrapper {

// The framework's current root becomes touchable or not (its main class's static
// "setRootTouchable"); nothing, with a log line, when the game uses no such framework.
void setGpuRootTouchable(bool touchable);

}  // namespace morvane::mvgamewrapper
