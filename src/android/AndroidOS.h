#pragma once
// Operating-system calls through the maker's Android extension: view intents, device-log lines
// and toasts. Without the extension, or when a call fails, nothing happens.
#include <string>

namespace morvane::android {

struct AndroidOS {
  static constexpr const char* EXTENSION_ID = "com.morvane.android";
  static constexpr const char* CONTEXT_TYPE = "OSExtension";

  // The link whole: scheme, "://" and the rest.
  static void launchViewIntent(const std::string& url);
  static void logDebug(const std::string& line);
  static void logError(const std::string& line);
  static void makeToast(const std::string& text);
  // Forgets the extension context (tests).
  static void reset();
};

}  // namespace morvane::android
