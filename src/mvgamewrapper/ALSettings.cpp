#include "mvgamewrapper/ALSettings.h"

#include <map>
#include <regex>

#include <pugixml.hpp>

#include "mvgamewrapper/SettingsText.h"
#include "rt/value/Error.h"

namespace morvane::mvgamewrapper {
namespace {

struct Settings {
  std::string applicationId;
  std::string renderMode;
  std::map<std::string, std::string, std::less<>> values;
};

Settings& settings() {
  static Settings s;
  return s;
}

}  // namespace

std::string ALSettings::stripXMLNamespaces(std::string_view descriptor) {
  static const std::regex declaration("xmlns", std::regex::icase);
  static const std::regex declaredPrefix("ns:[a-z]+", std::regex::icase);
  static const std::regex prefix("[a-z]+:", std::regex::icase);
  std::string text = std::regex_replace(std::string(descriptor), declaration, "ns");
  text = std::regex_replace(text, declaredPrefix, "ns");
  return std::regex_replace(text, prefix, "");
}

void ALSettings::loadXML(std::string_view descriptor) {
  std::string text = stripXMLNamespaces(descriptor);
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) throw rt::Error(std::string("Application descriptor is not well-formed: ") + parsed.description());
  Settings fresh;
  pugi::xml_node root = doc.document_element();
  fresh.applicationId = root.child("id").text().get();
  fresh.renderMode = root.child("initialWindow").child("renderMode").text().get();
  for (pugi::xml_node item : root.child("description").children("text"))
    fresh.values[item.attribute("lang").value()] = item.text().get();
  settings() = std::move(fresh);
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) {
  const auto& values = settings().values;
  auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view name) {
  auto value = getSetting(key);
  if (!value) return std::nullopt;
  for (const auto& item : splitText(*value, ";")) {
    NameValue pair = parseNameValue(item);
    if (pair.name == name) return pair.value;
  }
  return std::nullopt;
}

bool ALSettings::is(std::string_view key, std::string_view value) {
  auto setting = getSetting(key);
  return setting && *setting == value;
}

const std::string& ALSettings::applicationId() { return settings().applicationId; }
const std::string& ALSettings::renderMode() { return settings().renderMode; }

}  // namespace morvane::mvgamewrapper
