/*
 * Turns flags, numbers and object references into the text pieces that event classes join in their
 * toString().
 */
#include "rt/event/EventFields.h"

#include "rt/event/EventDispatcher.h"
#include "rt/value/Value.h"

namespace rt::eventfields {

std::string flag(bool b) { return b ? "true" : "false"; }
std::string number(double d) { return numberToString(d); }
std::string object(const EventDispatcher* o) { return o ? "[object " + o->className() + "]" : "null"; }

}  // namespace rt::eventfields
