#pragma once
// What the device reports about itself: whether it has an accelerometer, its full-screen size
// and whether it can open more native windows. The shell fills it from the backend (desktop:
// an accelerometer fed by the arrow keys and the screen's size; headless: none and 1920x1080);
// the simulated device description may override it.
namespace rt {

struct DeviceInfo {
  bool hasAccelerometer = false;
  int fullScreenWidth = 1920;
  int fullScreenHeight = 1080;
  bool supportsNativeWindows = false;
};

DeviceInfo& deviceInfo();

}  // namespace rt
