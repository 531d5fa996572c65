#pragma once
// Raised by a URL loader while a reply arrives: the bytes so far and the total the reply names
// (0 when it names none), both as they come over the wire (compressed when the reply is).
#include <cstdint>

#include "rt/event/Event.h"

namespace rt {

class ProgressEvent : public Event {
 public:
  static constexpr const char* PROGRESS = "progress";

  ProgressEvent(std::string type, std::uint64_t bytesLoaded, std::uint64_t bytesTotal)
      : Event(std::move(type)), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal) {}
  std::uint64_t bytesLoaded() const { return bytesLoaded_; }
  std::uint64_t bytesTotal() const { return bytesTotal_; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<ProgressEvent>(*this); }
  std::string toString() const override {
    return formatToString("ProgressEvent", "bytesLoaded=" + std::to_string(bytesLoaded_) + " bytesTotal=" +
                                               std::to_string(bytesTotal_));
  }

 private:
  std::uint64_t bytesLoaded_;
  std::uint64_t bytesTotal_;
};

}  // namespace rt
