#pragma once
// Which characters a user may type into a field, written as the classic restrict pattern:
// characters and ranges ("A-Z0-9"), "^" switching to characters that are refused from there
// on ("^0-9" refuses digits, "a-z^q" allows lower case but q), "\" taking the next character
// literally ("\-", "\^", "\\"). An empty pattern allows nothing; no pattern allows everything.
#include <optional>
#include <string>
#include <vector>

namespace rt {

class CharacterRestriction {
 public:
  CharacterRestriction() = default;
  explicit CharacterRestriction(std::optional<std::string> pattern);

  const std::optional<std::string>& pattern() const { return pattern_; }
  bool allows(char32_t c) const;

 private:
  struct Range {
    char32_t first, last;
    bool refuse;
  };
  std::optional<std::string> pattern_;
  std::vector<Range> ranges_;
  bool startsWithRefusal_ = false;
};

}  // namespace rt
