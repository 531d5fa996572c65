#include "extensions/ReferralExtension.h"

#include <deque>

#include "extensions/ExtensionLink.h"
#include "extensions/MakerServers.h"
#include "extensions/ReferralTransmitter.h"

namespace morvane::extensions {
namespace {

using Outcome = ExtensionLink::Outcome;

ExtensionLink& link() {
  static ExtensionLink l(ReferralExtension::EXTENSION_ID, ReferralExtension::CONTEXT_TYPE);
  return l;
}

struct MemoryLog {
  bool on = false;
  std::deque<std::string> lines;
};

MemoryLog& memoryLog() {
  static MemoryLog l;
  return l;
}

// The answer as text, or the fallback of a missing extension or a failed call.
std::string textOr(const ExtensionLink::Result& result, const std::string& missing, const std::string& failed) {
  switch (result.outcome) {
    case Outcome::Missing: return missing;
    case Outcome::Failed: return failed;
    case Outcome::Answered: break;
  }
  return result.text().value_or("");
}

}  // namespace

std::optional<std::string> ReferralExtension::getReferralTag() {
  auto result = link().guardedCall("getReferralTag");
  if (result.outcome == Outcome::Missing) return std::string();
  if (result.outcome == Outcome::Failed) return std::string("unknown(2)");
  return result.text();
}

rt::Value ReferralExtension::getReferral() {
  auto result = link().guardedCall("getReferral");
  if (result.outcome == Outcome::Missing) return rt::Value(false);
  if (result.outcome == Outcome::Failed || !result.value.isList())
    return rt::Value(rt::makeRecord({{"transmitted", rt::Value("false")}}));
  auto referral = rt::makeRecord();
  const auto& items = *result.value.asList();
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) (*referral)[items[i].toString()] = items[i + 1];
  return rt::Value(referral);
}

std::string ReferralExtension::getDeviceID() {
  return textOr(link().guardedCall("getDeviceID"), "x0000000-00000000", "x100000-00000000");
}

std::string ReferralExtension::getPackageName() {
  return textOr(link().guardedCall("getPackageName"), "unknown(1)", "unknown(2)");
}

void ReferralExtension::init() { link().guardedCall("init"); }

void ReferralExtension::setLoggingEnabled(bool on) {
  memoryLog().on = on;
  link().guardedCall("setLogging", {on});
}

void ReferralExtension::log(const std::vector<std::string>& values) {
  if (!memoryLog().on) return;
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) line += (i ? " " : "") + values[i];
  memoryLog().lines.push_back(std::move(line));
}

std::string ReferralExtension::getLog(std::size_t keep) {
  auto& lines = memoryLog().lines;
  while (lines.size() > keep) lines.pop_front();
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

void ReferralExtension::run(const std::string& context) {
  if (!link().context()) return;
  init();
  ReferralTransmitter("pellix", context, makerServerAddress("/api/logInstall"), "true").run();
  ReferralTransmitter("appebee", context, appebeeServiceAddress("/web_services/google_play_notification.php"), "",
                      "appebee")
      .run();
}

void ReferralExtension::reset() {
  link().reset();
  memoryLog() = {};
}

}  // namespace morvane::extensions
