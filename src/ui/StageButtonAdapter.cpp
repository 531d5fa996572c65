/*
 * Connects one click listener to a button and runs the command from it. A refused button leaves
 * button_ null, so bound() is false and dispose() does nothing.
 */
#include "ui/StageButtonAdapter.h"

#include "rt/display/DisplayObjectContainer.h"
#include "rt/event/MouseEvent.h"

namespace morvane::ui {

StageButtonAdapter::StageButtonAdapter(std::shared_ptr<rt::DisplayObject> button, std::shared_ptr<ICommand> command) {
  if (!button || button->hasEventListener(rt::MouseEvent::CLICK)) return;
  button_ = std::move(button);
  command_ = std::move(command);
  // The listener can outlive the adapter, so it tests this before touching any member.
  std::weak_ptr<bool> alive = alive_;
  click_ = rt::Handler([this, alive](rt::Event& click) {
    if (alive.expired() || !command_) return;
    auto command = command_;  // the command may dispose of this adapter
    command->execute();
    click.preventDefault();
    click.stopImmediatePropagation();
  });
  button_->addEventListener(rt::MouseEvent::CLICK, click_);
}

StageButtonAdapter::~StageButtonAdapter() { *alive_ = false; }

void StageButtonAdapter::dispose() {
  if (!button_) return;
  button_->removeEventListener(rt::MouseEvent::CLICK, click_);
  command_.reset();
  if (auto* parent = button_->parent()) parent->removeChild(button_.get());
  // Released last, because removeChild() is given the raw pointer.
  button_.reset();
}

}  // namespace morvane::ui
