/*
 * Loads a game through a controller held by reference, which must therefore outlive the command.
 */
#include "ui/StartGameCommand.h"

namespace morvane::ui {

StartGameCommand::StartGameCommand(std::string address, GameStarter& controller)
    : address_(std::move(address)), controller_(controller) {}

void StartGameCommand::execute() {
  controller_.loadGame(address_);
  controller_.hidePicker();
}

}  // namespace morvane::ui
