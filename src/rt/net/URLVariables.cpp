#include "rt/net/URLVariables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace rt {

std::string urlEncode(std::string_view text) {
  static constexpr std::string_view kKept = "-_.!~*'()";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || kKept.find(char(c)) != std::string_view::npos) {
      out += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", unsigned(c));
      out += hex;
    }
  }
  return out;
}

std::string urlDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += char(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

void URLVariables::decode(std::string_view encoded) {
  while (!encoded.empty()) {
    std::size_t amp = encoded.find('&');
    std::string_view pair = encoded.substr(0, amp);
    encoded = amp == std::string_view::npos ? std::string_view() : encoded.substr(amp + 1);
    if (pair.empty()) continue;
    std::size_t eq = pair.find('=');
    std::string name = urlDecode(pair.substr(0, eq));
    std::string value = eq == std::string_view::npos ? std::string() : urlDecode(pair.substr(eq + 1));
    set(name, std::move(value));
  }
}

void URLVariables::set(const std::string& name, std::string value) {
  auto it = std::find_if(fields_.begin(), fields_.end(), [&](const auto& f) { return f.first == name; });
  if (it != fields_.end())
    it->second = std::move(value);
  else
    fields_.emplace_back(name, std::move(value));
}

std::string URLVariables::get(std::string_view name) const {
  for (const auto& [key, value] : fields_)
    if (key == name) return value;
  return {};
}

bool URLVariables::has(std::string_view name) const {
  return std::any_of(fields_.begin(), fields_.end(), [&](const auto& f) { return f.first == name; });
}

std::string URLVariables::toString() const {
  std::string out;
  for (const auto& [key, value] : fields_) {
    if (!out.empty()) out += '&';
    out += urlEncode(key) + "=" + urlEncode(value);
  }
  return out;
}

}  // namespace rt
