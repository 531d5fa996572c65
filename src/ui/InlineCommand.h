#pragma once
// A command made of a callback and the arguments it is called with, fixed at construction.
#include <string>

#include "rt/value/Value.h"
#include "ui/ICommand.h"

namespace morvane::ui {

class InlineCommand : public ICommand {
 public:
  InlineCommand(std::string label, rt::Fn callback, rt::Args args = {});
  std::string getLabel() const override { return label_; }
  void execute() override;

 private:
  std::string label_;
  rt::Fn callback_;
  rt::Args args_;
};

}  // namespace morvane::ui
