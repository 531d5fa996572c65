#include "rt/input/Multitouch.h"

#include "rt/value/Error.h"

namespace rt {
namespace {
std::string& mode() {
  static std::string m = Multitouch::GESTURE;
  return m;
}
}  // namespace

const std::string& Multitouch::inputMode() { return mode(); }

void Multitouch::setInputMode(const std::string& m) {
  if (m != NONE && m != TOUCH_POINT && m != GESTURE)
    throw ArgumentError("Error #2008: Parameter inputMode must be one of the accepted values.", 2008);
  mode() = m;
}

}  // namespace rt
