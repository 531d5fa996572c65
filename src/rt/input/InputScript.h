#pragma once
// The scripted input of a headless run (--input PATH): one event per line, delivered at the
// start of the given frame. The format is described in README.md ("Input script").
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rt/input/InputEvent.h"

namespace rt {

// A line that cannot be read; the message names the line.
struct InputScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class InputScript {
 public:
  static InputScript parse(std::string_view text);
  // InputScriptError when the file cannot be read or a line is wrong.
  static InputScript load(const std::string& path);

  // The events of one frame in file order (none when the frame has none).
  const std::vector<InputEvent>& eventsAt(std::int64_t frame) const;
  bool empty() const { return byFrame_.empty(); }

 private:
  std::map<std::int64_t, std::vector<InputEvent>> byFrame_;
};

}  // namespace rt
