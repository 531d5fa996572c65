#pragma once
// The typed byte encoding of stored values. Every kind a store keeps comes back as the same kind:
// int32 stays int32, uint32 stays uint32, doubles keep their exact bits (NaN, infinities, -0),
// none stays none, lists and records nest. Functions and objects are not storable and are
// written as none; a list or record that contains itself is cut at the repeat (also none).
#include <string>
#include <string_view>

#include "rt/value/Value.h"

namespace rt {

std::string encodeValue(const Value& value);
// Throws rt::Error when the bytes are not a complete encoding of one value.
Value decodeValue(std::string_view bytes);

}  // namespace rt
