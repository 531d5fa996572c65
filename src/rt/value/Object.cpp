/*
 * Supplies the defaults for an object without named members: reads find nothing, while writes and
 * calls throw an error that names the class through the virtual className().
 */
#include "rt/value/Object.h"

#include "rt/value/Value.h"

namespace rt {

Value Object::getProperty(const std::string&) const { return {}; }

void Object::setProperty(const std::string& name, const Value&) {
  throw ReferenceError("Cannot create property " + name + " on " + className() + ".", 1056);
}

bool Object::hasProperty(const std::string&) const { return false; }

Value Object::callMethod(const std::string& name, const Args&) {
  throw TypeError("Call to a possibly undefined method " + name + " on " + className() + ".", 1006);
}

}  // namespace rt
