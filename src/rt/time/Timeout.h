#pragma once
// One-shot and repeating callbacks by id, on top of rt::Timer: the classic setTimeout,
// setInterval and their clear functions. An unknown id is ignored when cleared.
#include <cstdint>

#include "rt/value/Callable.h"

namespace rt {

using TimeoutCallback = Callable<void()>;

std::uint32_t setTimeout(TimeoutCallback callback, double delayMs);
void clearTimeout(std::uint32_t id);
std::uint32_t setInterval(TimeoutCallback callback, double delayMs);
void clearInterval(std::uint32_t id);

}  // namespace rt
