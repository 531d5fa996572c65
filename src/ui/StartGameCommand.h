#pragma once
// The command behind a picker's game button: load the game, then hide the picker.
#include <string>

#include "ui/ICommand.h"

namespace morvane::ui {

// What a game button needs of the multi-game controller.
class GameStarter {
 public:
  virtual ~GameStarter() = default;
  virtual void loadGame(const std::string& address) = 0;
  virtual void hidePicker() = 0;
};

class StartGameCommand : public ICommand {
 public:
  StartGameCommand(std::string address, GameStarter& controller);
  std::string getLabel() const override { return "StartGameCommand: " + address_; }
  void execute() override;

 private:
  std::string address_;
  GameStarter& controller_;
};

}  // namespace morvane::ui
