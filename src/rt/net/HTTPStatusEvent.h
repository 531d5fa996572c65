#pragma once
// Raised by a URL loader when the server's status line has arrived, before complete or ioError.
#include "rt/event/Event.h"

namespace rt {

class HTTPStatusEvent : public Event {
 public:
  static constexpr const char* HTTP_STATUS = "httpStatus";

  explicit HTTPStatusEvent(std::string type, int status = 0) : Event(std::move(type)), status_(status) {}
  int status() const { return status_; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<HTTPStatusEvent>(*this); }
  std::string toString() const override { return formatToString("HTTPStatusEvent", "status=" + std::to_string(status_)); }

 private:
  int status_;
};

}  // namespace rt
