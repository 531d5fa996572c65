/*
 * Scans HTML text for a title and anchor links without building a document tree. readWebPage()
 * searches a lowercased copy but cuts its results from the original text, which works because
 * lowercasing byte by byte keeps every offset the same. attribute() takes matching slices of both
 * texts, and resolveLink() turns each href it finds into an address based on the page's own.
 */
#include "rt/web/WebPage.h"

#include <algorithm>
#include <cctype>

#include "rt/net/Address.h"

namespace rt {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// Turns each run of white space into one space and drops it at both ends: "  A \n B " becomes "A
// B".
std::string collapseSpace(std::string_view text) {
  std::string out;
  for (char c : text) {
    bool space = std::isspace(static_cast<unsigned char>(c));
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The value of the attribute inside one tag's text ("a href='x' class=y"), or "" when absent.
std::string attribute(std::string_view tag, std::string_view tagLower, std::string_view name) {
  for (std::size_t at = tagLower.find(name); at != std::string_view::npos; at = tagLower.find(name, at + 1)) {
    // The name must follow white space, so "data-href" does not count as "href". A name without
    // "=" after it is passed over too, and the search goes on.
    if (at > 0 && !std::isspace(static_cast<unsigned char>(tagLower[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size()) return {};
    char quote = tag[i];
    if (quote == '"' || quote == '\'') {
      auto end = tag.find(quote, i + 1);
      // Without a closing quote the value runs to the end of the tag text.
      return std::string(tag.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
    }
    auto end = tag.find_first_of(" \t\r\n>", i);
    return std::string(tag.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
  }
  return {};
}

}  // namespace

std::string resolveLink(const std::string& href, const std::string& pageAddress) {
  if (!addressScheme(href).empty()) return href;
  auto schemeEnd = pageAddress.find("://");
  if (href.starts_with("//")) return schemeEnd == std::string::npos ? href : pageAddress.substr(0, schemeEnd + 1) + href;
  if (href.starts_with('/') && schemeEnd != std::string::npos) {
    auto pathStart = pageAddress.find('/', schemeEnd + 3);
    return pageAddress.substr(0, pathStart) + href;
  }
  auto query = pageAddress.find_first_of("?#");
  // Query and fragment are cut first, so that a slash inside them is not taken for the end of the
  // directory.
  auto base = pageAddress.substr(0, query);
  auto slash = base.find_last_of('/');
  bool hostOnly = schemeEnd != std::string::npos && (slash == std::string::npos || slash < schemeEnd + 3);
  if (hostOnly) return base + "/" + href;
  return (slash == std::string::npos ? std::string() : base.substr(0, slash + 1)) + href;
}

WebPage readWebPage(std::string_view html, const std::string& pageAddress) {
  WebPage page;
  std::string htmlLower = lower(html);
  if (auto open = htmlLower.find("<title"); open != std::string::npos) {
    auto start = htmlLower.find('>', open);
    auto end = htmlLower.find("</title", start);
    if (start != std::string::npos && end != std::string::npos)
      page.title = collapseSpace(html.substr(start + 1, end - start - 1));
  }
  for (std::size_t at = htmlLower.find("<a"); at != std::string::npos; at = htmlLower.find("<a", at + 2)) {
    // White space must follow "<a", which keeps out tags such as "<abbr" and "<article".
    if (at + 2 >= htmlLower.size() || !std::isspace(static_cast<unsigned char>(htmlLower[at + 2]))) continue;
    auto end = htmlLower.find('>', at);
    if (end == std::string::npos) break;
    auto href = attribute(html.substr(at, end - at), std::string_view(htmlLower).substr(at, end - at), "href");
    // Erases "amp;" and resumes after the kept "&", so the text is decoded just once: "&amp;amp;"
    // becomes "&amp;", not "&".
    for (auto amp = href.find("&amp;"); amp != std::string::npos; amp = href.find("&amp;", amp + 1)) href.erase(amp + 1, 4);
    if (!href.empty()) page.links.push_back(resolveLink(href, pageAddress));
  }
  return page;
}

}  // namespace rt
