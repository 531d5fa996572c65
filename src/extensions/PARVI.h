#pragma once
// The device identifier and the package name from the maker's device-identifier extension.
// Every call asks the extension again. Without the extension both are "unknown"; a failing
// call, or an answer that is not text, gives the empty text.
#include <string>

#include "rt/value/Value.h"

namespace morvane::extensions {

struct PARVI {
  static constexpr const char* EXTENSION_ID = "com.pellix.parvi";
  static constexpr const char* CONTEXT_TYPE = "PARVIExtension";

  static std::string getPARVI();
  static std::string getPackageName();
  // One device-log call with the values; nothing without the extension, failures ignored.
  static void logcat(const rt::Args& values);
  // Forgets the extension context (tests).
  static void reset();
};

}  // namespace morvane::extensions
