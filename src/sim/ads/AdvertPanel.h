#pragma once
// The full-stage panel of a simulated advert: "Advertisement", the network, the unit and the
// location, with Close (interstitial) or "Watch to end" / "Skip" / "Fail" (video). Each button
// hands its label to `pressed`.
#include <functional>
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

namespace sim::ads {

std::shared_ptr<rt::Sprite> makeAdvertPanel(double width, double height, const std::string& network,
                                            const std::string& unit, const std::string& location, bool video,
                                            std::function<void(const std::string& label)> pressed);

// The outcome a panel button stands for.
std::string outcomeOfButton(const std::string& label);

}  // namespace sim::ads
