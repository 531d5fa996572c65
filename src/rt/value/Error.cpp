/*
 * Formats an error as text, including the id when it is nonzero.
 */
#include "rt/value/Error.h"

namespace rt {

std::string Error::toString() const {
  if (errorID_ != 0) return name_ + ": Error #" + std::to_string(errorID_) + ": " + message_;
  return message_.empty() ? name_ : name_ + ": " + message_;
}

}  // namespace rt
