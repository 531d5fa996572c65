// The date card: a black card with the month and the place fades in over the screen, the
// next step is built beneath it, and the card holds for two seconds and clears. While it shows
// the storyteller does not type.
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/campaign/BlackCard.h"
#include "game/campaign/CampaignDriver.h"
#include "rt/event/Event.h"
#include "rt/text/TextField.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

class DateCard : public BlackCard {
 public:
  DateCard(GameRoot& g, std::string_view place, std::string_view month)
      : BlackCard(g, "DATE_SCREEN"), DATE(month), LOCATION(place) {
    setName("DATE_CARD");
    if (face()) {
      writeText("TEXT1", DATE);
      writeText("TEXT2", LOCATION);
    }
    fitStage();
  }
  std::string DATE, LOCATION;
  int CNT = 0;

 private:
  void writeText(const char* name, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(face()->getChildByName(name))) field->setText(text);
  }
};

// Every frame a card is up it stays on top, fits the stage and holds the story back.
DateCard* cardInFront(GameRoot& g, rt::Event& e) {
  auto* card = dynamic_cast<DateCard*>(e.currentTarget());
  if (!card) return nullptr;
  g.TELL_STORY = false;
  card->raise();
  card->fitStage();
  return card;
}

void incomingFrame(void* context, rt::Event& e) {
  auto& g = *static_cast<GameRoot*>(context);
  auto* card = cardInFront(g, e);
  if (!card) return;
  if (card->alpha() < 1) {
    card->setAlpha(fadeStep(card->alpha(), 0.05));
    return;
  }
  const std::string place = card->LOCATION, month = card->DATE;
  card->dismiss();
  CINEMATICS(g);
  CINEMATICS_DATE(g, place, month, false);
}

void holdingFrame(void* context, rt::Event& e) {
  auto& g = *static_cast<GameRoot*>(context);
  auto* card = cardInFront(g, e);
  if (!card) return;
  card->CNT += 1;
  if (card->CNT <= 2 * rt::Clock::frameRate()) return;
  if (card->alpha() > 0) {
    card->setAlpha(fadeStep(card->alpha(), -0.05));
    return;
  }
  card->dismiss();
  g.TELL_STORY = true;
}

}  // namespace

void CINEMATICS_DATE(GameRoot& g, std::string_view place, std::string_view month, bool asStep) {
  if (g.DETECT_LEVEL) return;
  if (asStep) g.CINEMATICS_CNT += 1;
  g.TELL_STORY = false;
  CINEMATICS_REMOVELISTENERS(g);
  auto card = std::make_shared<DateCard>(g, place, month);
  card->setAlpha(asStep ? 0 : 1);
  OBJECTMAN_ADDLISTENER(*card, rt::Event::ENTER_FRAME, rt::Handler(asStep ? &incomingFrame : &holdingFrame, &g));
  g.addChild(card);
  if (asStep) GAME_LOG(g, "screen date " + std::string(month) + " " + std::string(place));
}

}  // namespace skyrend
