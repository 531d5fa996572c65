#pragma once
// One installed package as the wrapper-tools extension lists it.
#include <optional>
#include <string>
#include <string_view>

namespace morvane::extensions {

struct PackageInfo {
  std::string packageId;
  std::optional<std::string> label;  // none when the row has no tab

  // "id\tlabel[\tmore...]": the first field is the id, the second the label.
  static PackageInfo parseFromTabbedRow(std::string_view row);
};

}  // namespace morvane::extensions
