/*
 * Forwards each operating-system call by name, with its one text argument, over a shared extension
 * link.
 */
#include "android/AndroidOS.h"

#include "extensions/ExtensionLink.h"

namespace morvane::android {
namespace {

// Built on first use and shared by all the operations, so reset() affects every one of them.
extensions::ExtensionLink& link() {
  static extensions::ExtensionLink l(AndroidOS::EXTENSION_ID, AndroidOS::CONTEXT_TYPE);
  return l;
}

}  // namespace

void AndroidOS::launchViewIntent(const std::string& url) { link().guardedCall("launchViewIntent", {url}); }
void AndroidOS::logDebug(const std::string& line) { link().guardedCall("logDebug", {line}); }
void AndroidOS::logError(const std::string& line) { link().guardedCall("logError", {line}); }
void AndroidOS::makeToast(const std::string& text) { link().guardedCall("makeToast", {text}); }
void AndroidOS::reset() { link().reset(); }

}  // namespace morvane::android
