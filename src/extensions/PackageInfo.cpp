#include "extensions/PackageInfo.h"

namespace morvane::extensions {

PackageInfo PackageInfo::parseFromTabbedRow(std::string_view row) {
  std::size_t tab = row.find('\t');
  if (tab == std::string_view::npos) return {std::string(row), std::nullopt};
  std::string_view rest = row.substr(tab + 1);
  return {std::string(row.substr(0, tab)), std::string(rest.substr(0, rest.find('\t')))};
}

}  // namespace morvane::extensions
