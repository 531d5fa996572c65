#pragma once
// Texts read from files and servers may start with a UTF-8 byte-order mark; readers skip it.
#include <string_view>

namespace rt {

inline std::string_view withoutByteOrderMark(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

}  // namespace rt
