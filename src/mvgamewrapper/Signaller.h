#pragma once
// The callbacks that hear every game command after the wrapper has acted on it, in binding order.
#include <functional>
#include <string>
#include <vector>

namespace morvane::mvgamewrapper {

class Signaller {
 public:
  using Callback = std::function<void(const std::string& command)>;
  void bind(Callback callback) { callbacks_.push_back(std::move(callback)); }
  void dispatch(const std::string& command) const {
    auto callbacks = callbacks_;
    for (const auto& callback : callbacks) callback(command);
  }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace morvane::mvgamewrapper
