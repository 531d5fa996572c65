/*
 * Drops a byte-order mark before parsing, and writes compact text from the value itself but
 * indented text through its JSON tree.
 */
#include "rt/data/Json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "rt/data/ByteOrderMark.h"

namespace rt {

Value parseJson(std::string_view text) { return Value::parseJson(withoutByteOrderMark(text)); }

std::string stringifyJson(const Value& value, int indent) {
  if (indent <= 0) return value.stringifyJson();
  return value.toJson().dump(std::min(indent, 10));
}

}  // namespace rt
