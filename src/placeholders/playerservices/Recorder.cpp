/*
 * Logs a request, then keeps it in arrival order.
 */
#include "placeholders/playerservices/Recorder.h"

#include "rt/log/Log.h"

namespace morvane::playerservices {

void Recorder::record(std::string what) {
  // Must precede the push_back, which moves the text away.
  rt::log("[stand-in] " + what);
  asked.push_back(std::move(what));
}

}  // namespace morvane::playerservices
