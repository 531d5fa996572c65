/*
 * Opens one extension link per run and sends checked channel names through it. The hasContext flag
 * is shared by all instances, so constructions after the first successful one return early; reset
 * clears the flag together with the link, so that the next instance starts over.
 */
#include "mvnotifyservice/MVNotifyExtension.h"

#include <cctype>

#include "extensions/ExtensionLink.h"
#include "rt/log/Log.h"
#include "rt/value/Error.h"

namespace morvane::mvnotifyservice {
namespace {

extensions::ExtensionLink& link() {
  static extensions::ExtensionLink l(MVNotifyExtension::EXTENSION_ID, MVNotifyExtension::CONTEXT_TYPE);
  return l;
}

bool hasContext = false;

}  // namespace

MVNotifyExtension::MVNotifyExtension() {
  rt::log("in MVNotifyExtension Constructor");
  if (hasContext) return;
  rt::log("Creating extension context.");
  if (!link().context(true)) {
    rt::log("Failed to create extension context.");
    return;
  }
  // Set before the call: when initExtension throws, the context counts as made and the next
  // instance does not repeat the call.
  hasContext = true;
  link().call("initExtension");
}

void MVNotifyExtension::checkPollService(const std::string& channel, const std::string& context) {
  // The bytes are read as unsigned because std::isalnum is undefined for negative values other
  // than EOF. "news_1" passes, "news 1" throws, and an empty channel passes since there is nothing
  // to test.
  for (unsigned char c : channel)
    if (!std::isalnum(c) && c != '_') throw rt::Error("Channel must be alphanumeric, no spaces, periods, symbols, etc.");
  link().call("checkPollService", {channel, context});
}

void MVNotifyExtension::reset() {
  link().reset();
  hasContext = false;
}

}  // namespace morvane::mvnotifyservice
