#pragma once
// Hands a notification channel to the maker's notification-poll service. One extension
// context per run, shared by every instance; its errors reach the caller.
#include <string>

namespace morvane::mvnotifyservice {

class MVNotifyExtension {
 public:
  static constexpr const char* EXTENSION_ID = "com.morvane.mvnotifyservice";
  static constexpr const char* CONTEXT_TYPE = "MVNotifyExtension";

  // Makes the context when there is none yet and then calls "initExtension" (its failure is
  // thrown); a failed making is tried again by the next instance.
  MVNotifyExtension();
  // Throws "Channel must be alphanumeric, no spaces, periods, symbols, etc." for a channel with
  // anything but letters, digits and "_"; throws when the extension is missing.
  void checkPollService(const std::string& channel, const std::string& context);

  // Forgets the context (tests).
  static void reset();
};

}  // namespace morvane::mvnotifyservice
