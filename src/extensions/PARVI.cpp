#include "extensions/PARVI.h"

#include "extensions/ExtensionLink.h"

namespace morvane::extensions {
namespace {

ExtensionLink& link() {
  static ExtensionLink l(PARVI::EXTENSION_ID, PARVI::CONTEXT_TYPE);
  return l;
}

std::string askText(const char* call) {
  auto result = link().guardedCall(call);
  if (result.outcome == ExtensionLink::Outcome::Missing) return "unknown";
  return result.text().value_or("");
}

}  // namespace

std::string PARVI::getPARVI() { return askText("getPARVI"); }
std::string PARVI::getPackageName() { return askText("getPackageName"); }
void PARVI::logcat(const rt::Args& values) { link().guardedCall("log", values); }
void PARVI::reset() { link().reset(); }

}  // namespace morvane::extensions
