#pragma once
// Conversions between UTF-8 and code points. Text fields index characters by code point;
// malformed input bytes become U+FFFD rather than being dropped.
#include <string>
#include <string_view>

namespace rt {

std::u32string utf8ToCodePoints(std::string_view utf8);
std::string codePointsToUtf8(std::u32string_view chars);
void appendUtf8(std::string& out, char32_t c);

}  // namespace rt
