/*
 * Runs the desk's book through a slide up from below and then page turns on request. OPEN_FLIPBOOK
 * paints the open spread and hangs a per-frame listener on the book; FLIPBOOK_SLIDEIN eases it to
 * POSY, then drops the listener and lets the desk continue. A turn paints PAGE3 and PAGE4 before
 * the clip plays, and FLIPBOOK_DONE repaints PAGE1 and PAGE2 from the level menu's pictures. The
 * bitmaps and the book live in GameRoot, and without a book the turning functions paint nothing.
 * OBJECT_SLIDEIN is a separate easing for objects that come from above.
 */
#include "game/campaign/Flipbook.h"

#include <cmath>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/BriefingDesk.h"
#include "game/campaign/LevelStats.h"
#include "game/campaign/Medals.h"
#include "game/flight/PlanePictures.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

constexpr double kArrived = 0.05;  // a twentieth of a pixel

// Paints the picture once into the page holder, at its own size, neither repeated nor smoothed.
void paintPage(rt::MovieClip& book, const char* holderName, const std::shared_ptr<rt::BitmapData>& picture) {
  auto holder = std::dynamic_pointer_cast<rt::Sprite>(book.getChildByName(holderName));
  // A missing holder or picture leaves whatever was painted before, because the clear comes only
  // after this test.
  if (!holder || !picture) return;
  rt::Graphics& g = holder->graphics();
  g.clear();
  g.beginBitmapFill(picture, {}, false, false);
  g.drawRect(0, 0, picture->width(), picture->height());
  g.endFill();
}

rt::MovieClip* bookOf(GameRoot& g) { return dynamic_cast<rt::MovieClip*>(g.FLIPBOOK.get()); }

std::shared_ptr<rt::BitmapData> whitePage(const std::shared_ptr<rt::BitmapData>& picture) {
  // The result is never null: without a picture it is a blank opaque page, so an old drawing is
  // still painted over. Anything beyond 300 x 400 is cut off.
  auto page = std::make_shared<rt::BitmapData>(300, 400, false, 0xFFFFFFFF);
  if (picture) page->draw(*picture);
  return page;
}

// The aircraft buttons lose their drawing and keep their press as a hit area.
void makeHitAreas(rt::DisplayObjectContainer& buttons) {
  for (const auto& child : buttons.children()) {
    auto button = std::dynamic_pointer_cast<rt::Sprite>(child);
    if (!button) continue;
    // Only the button's own contents go; the list being walked stays unchanged. The fill with
    // alpha 0 then gives the emptied button an area to press.
    OBJECTMAN_REMOVE_ALL(*button);
    rt::Graphics& g = button->graphics();
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, 73, 15);
    g.endFill();
    button->setButtonMode(true);
  }
}

}  // namespace

void OPEN_FLIPBOOK(GameRoot& g, bool briefing) {
  auto book = std::dynamic_pointer_cast<rt::MovieClip>(generateMCByString("FLIPBOOK_LNK"));
  book->setName("FLIPBOOK");
  book->setX((g.MENU_WIDTH - 640) / 2);
  book->setProperty("POSY", g.MENU_HEIGHT - 430);
  // The way up is 630 px whatever the menu height: from 200 below its bottom edge to 430 above it.
  book->setY(g.MENU_HEIGHT + 200);
  book->gotoAndStop(1);
  auto note = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(book->getChildByName("OBJECTIVES"));
  if (note) {
    if (auto text = std::dynamic_pointer_cast<rt::TextField>(note->getChildByName("TEXT1")))
      text->setText(g.OBJECTIVES_TEXT.value_or(""));
  }
  if (!briefing) {
    auto hint = book->getChildByName("CLICK_TO");
    if (note) {
      // The old positions are kept on the book itself, so briefingNotes can put both pieces back
      // later. A book opened for a briefing gets neither property.
      book->setProperty("NOTE_Y", note->y());
      note->setY(0);
    }
    if (hint) {
      book->setProperty("HINT_X", hint->x());
      hint->setX(388);
    }
  }
  paintPage(*book, "PAGE1", g.FLIPBOOK_BMP1);
  paintPage(*book, "PAGE2", g.FLIPBOOK_BMP2);
  GameRoot* game = &g;
  book->setProperty("FLIPBOOK_DONE", rt::Fn([game](const rt::Args&) {
                      FLIPBOOK_DONE(*game);
                      return rt::Value();
                    }));
  // The book holds this listener, so a shared pointer captured here would keep the book alive
  // through itself. The lock also holds the book for the length of one step.
  std::weak_ptr<rt::MovieClip> weak = book;
  OBJECTMAN_ADDLISTENER(*book, rt::Event::ENTER_FRAME, rt::Handler([game, weak](rt::Event&) {
                          if (auto b = weak.lock()) FLIPBOOK_SLIDEIN(*game, *b);
                        }));
  g.FLIPBOOK = book;
  if (g.CONTAINER) {
    g.CONTAINER->addChild(book);
    // Adding the book put it above everything in CONTAINER, so RECORD_P has to be raised again.
    if (g.RECORD_P) SET_ON_TOP(*g.RECORD_P);
  }
  if (g.BUTTONS_MC) makeHitAreas(*g.BUTTONS_MC);
}

void FLIPBOOK_SLIDEIN(GameRoot& g, rt::MovieClip& book) {
  const double rest = book.getProperty("POSY").toNumber();
  // Each frame covers a fifth of the remaining way, which alone would never quite end. From 630 px
  // the gap falls below 0.05 on the 43rd frame, and the same call goes on to the exact place. A
  // book already at or above POSY arrives on its first call.
  if (book.y() - rest >= kArrived) {
    book.setY(book.y() - (book.y() - rest) / 5);
    if (book.y() - rest >= kArrived) return;
  }
  book.setY(rest);
  if (g.BUTTONS_MC && g.CONTAINER) {
    g.BUTTONS_MC->setX(book.x() + 320);
    g.BUTTONS_MC->setY(book.y() + 10);
    // Added after the book, so the hit areas lie above it and receive the presses.
    g.CONTAINER->addChild(g.BUTTONS_MC);
  }
  // The listener goes before the arrival step, so that step runs once.
  OBJECTMAN_REMOVELISTENERS(book);
  deskArrival(g);
}

void FLIP_CREATE_PLANEPIC(GameRoot& g, rt::Event& press) {
  auto* button = dynamic_cast<rt::DisplayObject*>(press.currentTarget());
  if (!button) return;
  // The card is kept in LEVELMENU_PAGE_PLANE as well, since FLIPBOOK_DONE builds the left page
  // from it when the turn is over.
  g.LEVELMENU_PAGE_PLANE = CREATE_PLANEPIC(g, button->getProperty("PLANE").toString());
  g.FLIPBOOK_BMP3 = whitePage(g.LEVELMENU_PAGE_PLANE);
  g.FLIPBOOK_BMP4 = whitePage(g.LEVELMENU_PAGE);
  turnPage(g);
}

void briefingNotes(GameRoot& g) {
  rt::MovieClip* book = bookOf(g);
  if (!book) return;
  auto note = book->getChildByName("OBJECTIVES"), hint = book->getChildByName("CLICK_TO");
  if (note && book->hasProperty("NOTE_Y")) note->setY(book->getProperty("NOTE_Y").toNumber());
  if (hint && book->hasProperty("HINT_X")) hint->setX(book->getProperty("HINT_X").toNumber());
}

void turnPage(GameRoot& g) {
  rt::MovieClip* book = bookOf(g);
  if (!book) return;
  paintPage(*book, "PAGE3", g.FLIPBOOK_BMP3);
  paintPage(*book, "PAGE4", g.FLIPBOOK_BMP4);
  book->gotoAndPlay(2);
}

void FLIPBOOK_DONE(GameRoot& g) {
  g.FLIPBOOK_BMP1 = whitePage(g.LEVELMENU_PAGE_PLANE);
  g.FLIPBOOK_BMP2 = whitePage(g.LEVELMENU_PAGE);
  if (rt::MovieClip* book = bookOf(g)) {
    paintPage(*book, "PAGE1", g.FLIPBOOK_BMP1);
    paintPage(*book, "PAGE2", g.FLIPBOOK_BMP2);
  }
}

// DELAY counts down one per call, so 3 means three idle frames and movement on the fourth. The gap
// then halves: 100 px shrinks to about 0.049 after eleven moves, and the twelfth call sets POSY
// exactly. An object already below POSY is put there at once.
void OBJECT_SLIDEIN(GameRoot& g, rt::DisplayObject& object) {
  const double delay = object.getProperty("DELAY").toNumber();
  if (delay > 0) {
    object.setProperty("DELAY", delay - 1);
    return;
  }
  const double rest = object.getProperty("POSY").toNumber();
  if (rest - object.y() >= kArrived) {
    object.setY(object.y() + (rest - object.y()) / 2);
    return;
  }
  object.setY(rest);
  OBJECTMAN_REMOVELISTENERS(object);
  if (object.getProperty("MEDAL").truthy()) {
    if (auto* medalCase = object.asContainer()) CHECK_UNLOCKED_MEDALS(g, *medalCase);
  }
}

}  // namespace skyrend
