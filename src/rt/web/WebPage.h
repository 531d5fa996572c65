#pragma once
// What the simulated web view reads from a page: its title and the addresses of its links,
// made absolute against the page's own address.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct WebPage {
  std::string title;
  std::vector<std::string> links;
};

WebPage readWebPage(std::string_view html, const std::string& pageAddress);
// A link's href against the page it is on: absolute addresses stay, "/x" goes to the page's
// host, anything else beside the page.
std::string resolveLink(const std::string& href, const std::string& pageAddress);

}  // namespace rt
