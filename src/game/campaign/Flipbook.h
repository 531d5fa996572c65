#pragma once
// The desk's two-page book: it slides up to its place, shows its open spread FLIPBOOK_BMP1 and
// FLIPBOOK_BMP2, and turns a page onto FLIPBOOK_BMP3 and FLIPBOOK_BMP4. Also the eased
// slide-in from above that the medal case and the desk's figure share.
#include <string_view>

namespace rt {
class DisplayObject;
class MovieClip;
class Event;
}  // namespace rt

namespace skyrend {

class GameRoot;

// Makes the book below the desk and starts its slide; the briefing desk puts it straight at its
// place. The aircraft buttons of the briefing page become invisible 73 x 15 hit areas.
void OPEN_FLIPBOOK(GameRoot& g, bool briefing = false);
// One frame of the book's slide; at rest it lays the hit areas over the right page and runs
// the desk's arrival step.
void FLIPBOOK_SLIDEIN(GameRoot& g, rt::MovieClip& book);
// A press on an aircraft of the briefing page: the turn to its card and the briefing page.
void FLIP_CREATE_PLANEPIC(GameRoot& g, rt::Event& press);
// The objectives note and the hint back where a briefing shows them (a statistics desk moves
// them off its pages).
void briefingNotes(GameRoot& g);
// Turns to the spread of FLIPBOOK_BMP3 and FLIPBOOK_BMP4 (the turn restarts when one runs).
void turnPage(GameRoot& g);
// The end of a turn: the open spread becomes the aircraft card and the briefing page.
void FLIPBOOK_DONE(GameRoot& g);
// One frame of a slide-in from above to POSY, after DELAY frames; it arrives within 1/20 px
// and stands exactly at POSY, then an object with MEDAL has its medals checked.
void OBJECT_SLIDEIN(GameRoot& g, rt::DisplayObject& object);

}  // namespace skyrend
