/*
 * Stores the callback with its arguments, so execute() can be repeated; the callback's result is
 * dropped.
 */
#include "ui/InlineCommand.h"

namespace morvane::ui {

InlineCommand::InlineCommand(std::string label, rt::Fn callback, rt::Args args)
    : label_(std::move(label)), callback_(std::move(callback)), args_(std::move(args)) {}

void InlineCommand::execute() { callback_(args_); }

}  // namespace morvane::ui
