#pragma once
// The maker's install-referral extension: the referral tag and values of this install and the
// device id the statistics name. run() reports the install once per destination
// (ReferralTransmitter).
#include <optional>
#include <string>
#include <vector>

#include "rt/value/Value.h"

namespace morvane::extensions {

struct ReferralExtension {
  static constexpr const char* EXTENSION_ID = "com.pellix.extensions.referral";
  static constexpr const char* CONTEXT_TYPE = "SampleExtension";

  // "" without the extension, "unknown(2)" when the call fails, none when the answer is not text.
  static std::optional<std::string> getReferralTag();
  // A record from the alternating keys and values of the answer; false without the extension;
  // {transmitted: "false"} when the call fails or does not answer a list.
  static rt::Value getReferral();
  // "x0000000-00000000" without the extension, "x100000-00000000" when the call fails; an
  // answer that is not text reads as the empty text.
  static std::string getDeviceID();
  // "unknown(1)" without the extension, "unknown(2)" when the call fails.
  static std::string getPackageName();
  static void init();
  // Switches the in-memory log, also without the extension, then tells the extension.
  static void setLoggingEnabled(bool on);

  // One line of the values joined by blanks, while the in-memory log is on.
  static void log(const std::vector<std::string>& values);
  // The newest `keep` lines, joined by line feeds (older ones are dropped).
  static std::string getLog(std::size_t keep = 100);

  // Nothing without the extension; else init and one transmitter per destination.
  static void run(const std::string& context = "unknown");

  // Forgets the context and the in-memory log (tests).
  static void reset();
};

}  // namespace morvane::extensions
