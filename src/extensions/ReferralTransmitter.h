#pragma once
// Reports this install to one destination, once: a success is remembered under the
// destination's key in the local store ".pellixtrans"; until then every start reports again.
#include <string>

namespace morvane::extensions {

class ReferralTransmitter {
 public:
  static constexpr const char* STORE = ".pellixtrans";

  // An empty expected response accepts any reply; a tag filter reports only installs with that tag.
  ReferralTransmitter(std::string destination, std::string context, std::string endpoint,
                      std::string expectedResponse = "", std::string tagFilter = "");

  // Sends the report unless it was accepted before or the tag does not match; the reply is
  // heard later (the request outlives this object).
  void run() const;

  std::string destination;
  std::string context;
  std::string endpoint;
  std::string expectedResponse;
  std::string tagFilter;
};

}  // namespace morvane::extensions
