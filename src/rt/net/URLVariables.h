#pragma once
// Form fields: ordered name=value pairs, encoded as application/x-www-form-urlencoded.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class URLVariables {
 public:
  URLVariables() = default;
  // Reads "a=1&b=two+words"; pairs without "=" get an empty value.
  explicit URLVariables(std::string_view encoded) { decode(encoded); }

  void decode(std::string_view encoded);
  // Sets a field, keeping its place when it exists already.
  void set(const std::string& name, std::string value);
  // The field's value; empty when there is none.
  std::string get(std::string_view name) const;
  bool has(std::string_view name) const;
  bool empty() const { return fields_.empty(); }
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

  // "a=1&b=two%20words", in the order the fields were set.
  std::string toString() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// Percent-encodes everything but letters, digits and "-_.!~*'()", as the classic escape() for forms.
std::string urlEncode(std::string_view text);
// Undoes %XX escapes and turns "+" into a space.
std::string urlDecode(std::string_view text);

}  // namespace rt
