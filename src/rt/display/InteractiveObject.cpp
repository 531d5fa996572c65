/*
 * Makes the input switches reachable by name for dynamic property access and passes other names on
 * to DisplayObject. Reading, writing and the existence test each compare the names themselves, so
 * a new property has to be added to all of them.
 */
#include "rt/display/InteractiveObject.h"

namespace rt {

Value InteractiveObject::getProperty(const std::string& n) const {
  if (n == "mouseEnabled") return mouseEnabled_;
  if (n == "doubleClickEnabled") return doubleClickEnabled_;
  if (n == "tabEnabled") return tabEnabled_;
  return DisplayObject::getProperty(n);
}

void InteractiveObject::setProperty(const std::string& n, const Value& v) {
  if (n == "mouseEnabled") return setMouseEnabled(v.truthy());
  if (n == "doubleClickEnabled") return setDoubleClickEnabled(v.truthy());
  if (n == "tabEnabled") return setTabEnabled(v.truthy());
  DisplayObject::setProperty(n, v);
}

bool InteractiveObject::hasProperty(const std::string& n) const {
  return n == "mouseEnabled" || n == "doubleClickEnabled" || n == "tabEnabled" || DisplayObject::hasProperty(n);
}

}  // namespace rt
