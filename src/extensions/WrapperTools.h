#pragma once
// The wrapper-tools extension: device-log lines, the Nabi store, the installed packages, a
// hashed device id, and a row of further calls nothing here uses (passThrough). Without the
// extension every operation falls back; only the package lists and getLocaleCountry let a
// failing call's error through.
#include <optional>
#include <string>
#include <vector>

#include "extensions/PackageInfo.h"
#include "rt/value/Value.h"

namespace morvane::extensions {

struct WrapperTools {
  static constexpr const char* EXTENSION_ID = "com.tovrek.wrappertools";
  static constexpr const char* CONTEXT_TYPE = "WrapperTools";
  static constexpr const char* UNIQUE_ID_FILE = ".uniqid";

  static void logDebug(const std::string& tag, const std::string& message);
  static void launchNabiStore(const std::string& appId);
  // Rows shorter than 10 characters are skipped; none without the extension.
  static std::optional<std::vector<PackageInfo>> getInstalledPackages();
  static std::optional<std::vector<std::string>> getInstalledPackageIDs();
  // Only the rows with a label that is not empty.
  static std::optional<std::vector<std::string>> getInstalledPackageLabels();
  // The empty text without the extension; none when the answer is not text.
  static std::optional<std::string> getLocaleCountry();

  // CRC-32 and Adler-32 of the Android id (or of the unique id when there is none) as
  // "XXXXXXXX-XXXXXXXX". Errors of the unique-id file reach the caller.
  static std::string getDeviceID();
  static std::string getAndroidID();
  // "XXXXXXXX-XXXXXXXX" of the text's UTF-8 bytes.
  static std::string hashOf(const std::string& source);
  // ".uniqid" when it holds more than 2 characters, else a new random id of at least 128.
  static std::string uniqueId();

  // One of the operations without a caller here ("logError", "makeToast", "initGameCircle",
  // "submitGameCircleScore", ..., "getMouseX", "getMouseY"), with its own fallback; an unknown
  // name throws rt::ArgumentError.
  static rt::Value passThrough(const std::string& operation, const rt::Args& args = {});

  // Forgets the extension context (tests).
  static void reset();
};

}  // namespace morvane::extensions
