#pragma once
// The simulated mediation library's journal, as "name(arg, arg)" with null arguments as "null".
#include <string>
#include <vector>

#include "airconnector/Brennik.h"
#include "sim/SimulatedDevice.h"

namespace airconnector::test {

inline std::vector<std::string> libraryCalls() {
  std::vector<std::string> out;
  for (const auto& c : sim::nativeCalls()) {
    if (c.extensionId != Brennik::EXTENSION_ID) continue;
    std::string line = c.name + "(";
    for (std::size_t i = 0; i < c.args.size(); ++i)
      line += (i ? ", " : "") + (c.args[i].isNone() ? std::string("null") : c.args[i].toString());
    out.push_back(line + ")");
  }
  return out;
}

}  // namespace airconnector::test
