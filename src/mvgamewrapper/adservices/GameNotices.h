#pragma once
// Where the advertising parts that tell the game an outcome themselves send their notices
// ("rewardVideoComplete", "interstitialDismissed" ...); tests give their own sink.
#include <functional>
#include <string>

namespace morvane::advertising {

using NoticeSink = std::function<void(const std::string& notice)>;

// The game wrapper's notices; lost while no game is loaded.
NoticeSink hostNotices();

}  // namespace morvane::advertising
