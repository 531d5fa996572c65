#pragma once
// A full-stage black layer with an optional drawing in its middle: the ground of the black
// fades and the date cards. It follows the stage size without stretching the drawing.
#include <memory>
#include <string_view>

#include "rt/display/Sprite.h"

namespace skyrend {

class GameRoot;

class BlackCard : public rt::Sprite {
 public:
  // `drawing` empty: black only.
  BlackCard(GameRoot& g, std::string_view drawing);
  // The drawing in the middle, or nullptr.
  rt::DisplayObjectContainer* face() const { return face_.get(); }
  // Covers the current stage and centres the drawing on it.
  void fitStage();
  // Raises the layer to the top of its parent.
  void raise();
  // Takes the layer off its parent with its recorded handlers.
  void dismiss();

 private:
  GameRoot& g_;
  std::shared_ptr<rt::Sprite> ground_;
  std::shared_ptr<rt::DisplayObjectContainer> face_;
};

// One fade step of 0.05: the opacity moves by `step` and stays on whole twentieths, so twenty
// steps always reach 0 or 1.
double fadeStep(double alpha, double step);

}  // namespace skyrend
