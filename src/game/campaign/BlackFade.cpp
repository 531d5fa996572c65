// The black fade every screen change runs through: "IN" darkens the old screen and then hands
// over to its callback, which builds the next screen; "OUT" holds black for a second over the
// new screen and clears. While a fade runs the storyteller does not type.
#include <functional>
#include <memory>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/BlackCard.h"
#include "rt/event/Event.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

class BlackFade : public BlackCard {
 public:
  BlackFade(GameRoot& g, std::string_view banner, std::function<void()> callback)
      : BlackCard(g, banner), FUNCTION(std::move(callback)) {}
  std::function<void()> FUNCTION;
  int CNT = 0;
};

void fadeInFrame(void* context, rt::Event& e) {
  auto* fade = dynamic_cast<BlackFade*>(e.currentTarget());
  if (!fade) return;
  auto& g = *static_cast<GameRoot*>(context);
  fade->fitStage();
  if (fade->alpha() < 1) {
    g.VOLUME_FADEOUT += 5;
    fade->setAlpha(fadeStep(fade->alpha(), 0.05));
    return;
  }
  std::function<void()> callback = std::move(fade->FUNCTION);
  fade->dismiss();
  if (callback) callback();
}

void fadeOutFrame(void* context, rt::Event& e) {
  auto* fade = dynamic_cast<BlackFade*>(e.currentTarget());
  if (!fade) return;
  auto& g = *static_cast<GameRoot*>(context);
  fade->raise();
  fade->fitStage();
  fade->CNT += 1;
  if (fade->alpha() > 0) {
    if (fade->CNT > rt::Clock::frameRate()) fade->setAlpha(fadeStep(fade->alpha(), -0.05));
    return;
  }
  g.TELL_STORY = true;
  fade->dismiss();
}

}  // namespace

void CINEMATICS_BLACK_FADE(GameRoot& g, std::string_view direction, rt::DisplayObjectContainer* parent,
                           std::function<void()> callback, bool accomplished) {
  const bool in = direction == "IN";
  // A fade-out never calls back.
  auto fade = std::make_shared<BlackFade>(g, accomplished ? "MISSION_ACCOM" : "", in ? std::move(callback) : nullptr);
  g.BLACK_FADE = fade;
  g.TELL_STORY = false;
  fade->setAlpha(in ? 0 : 1);
  OBJECTMAN_ADDLISTENER(*fade, rt::Event::ENTER_FRAME, rt::Handler(in ? &fadeInFrame : &fadeOutFrame, &g));
  // Without a screen to cover the fade goes over the whole game, so its callback still comes.
  (parent ? *parent : static_cast<rt::DisplayObjectContainer&>(g)).addChild(fade);
}

}  // namespace skyrend
