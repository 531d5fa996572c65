#pragma once
// What a stand-in was asked, in order, so tests and logs can see the host's calls.
#include <string>
#include <vector>

namespace morvane::playerservices {

struct Recorder {
  std::vector<std::string> asked;
  void record(std::string what);
};

// The one recorder of a stand-in class.
template <class StandIn>
Recorder& recorderOf() {
  static Recorder r;
  return r;
}

}  // namespace morvane::playerservices
