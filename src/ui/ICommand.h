#pragma once
// A labelled action the host's screens are wired with.
#include <string>

namespace morvane::ui {

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual std::string getLabel() const = 0;
  virtual void execute() = 0;
};

}  // namespace morvane::ui
