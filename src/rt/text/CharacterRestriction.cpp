/*
 * Compiles a restrict pattern into a list of ranges once and tests characters against that list.
 */
#include "rt/text/CharacterRestriction.h"

#include "rt/text/Utf8.h"

namespace rt {

CharacterRestriction::CharacterRestriction(std::optional<std::string> pattern) : pattern_(std::move(pattern)) {
  if (!pattern_) return;
  std::u32string p = utf8ToCodePoints(*pattern_);
  bool refuse = false;
  for (size_t i = 0; i < p.size(); ++i) {
    char32_t c = p[i];
    if (c == U'^') {
      if (ranges_.empty()) startsWithRefusal_ = true;
      refuse = !refuse;
      continue;
    }
    // A backslash or '-' at the very end has nothing to act on and stands for itself.
    if (c == U'\\' && i + 1 < p.size()) c = p[++i];
    char32_t last = c;
    if (i + 2 < p.size() && p[i + 1] == U'-') {
      i += 2;
      last = p[i] == U'\\' && i + 1 < p.size() ? p[++i] : p[i];
    }
    ranges_.push_back({c, last, refuse});
  }
}

bool CharacterRestriction::allows(char32_t c) const {
  if (!pattern_) return true;
  // A pattern that opens with "^" allows everything it does not refuse.
  bool allowed = startsWithRefusal_;
  // The last matching range decides: for "a-z^q", q is allowed by a-z and then refused by the
  // second range.
  for (const Range& r : ranges_)
    if (c >= r.first && c <= r.last) allowed = !r.refuse;
  return allowed;
}

}  // namespace rt
