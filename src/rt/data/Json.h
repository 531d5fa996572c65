#pragma once
// JSON text for the runtime's values: the classic JSON.parse and JSON.stringify.
#include <string>
#include <string_view>

#include "rt/value/Value.h"

namespace rt {

// A leading UTF-8 byte-order mark is skipped. Throws rt::Error (SyntaxError 1132) on bad text.
Value parseJson(std::string_view text);
// Compact with indent 0; otherwise one member per line, indented by that many spaces (at most 10).
// NaN and infinities are written as null, functions are left out.
std::string stringifyJson(const Value& value, int indent = 0);

}  // namespace rt
