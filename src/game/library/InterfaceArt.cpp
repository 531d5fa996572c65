// Interface drawings: buttons, dialogs, the pause panel, the power-up shop, the title menu's
// pieces, the editor's menu pieces and headings, and the hangar's cards and labels.
#include <algorithm>
#include <numbers>
#include <string>

#include "game/library/Insignia.h"
#include "game/library/Paint.h"
#include "game/library/Panels.h"
#include "game/library/Pickups.h"
#include "game/library/Registry.h"
#include "game/library/Text.h"

namespace skyrend::library {
namespace {

using Clip = std::shared_ptr<rt::MovieClip>;

// Two text fields with the same caption: TEKST1 in the normal look, TEKST2 in the hover look.
void addCaptions(rt::MovieClip& clip, double x, double y, double w, double h, double size) {
  // Both fields lie on the same spot and both are left visible here, so the code that uses the
  // button has to show one at a time. A caption has to be set in both, or it would be missing in
  // one of the two looks.
  addText(clip, "TEKST1", "", x, y, w, h, {.size = size, .colour = 0xFFFFFF, .align = "center"});
  addText(clip, "TEKST2", "", x, y, w, h, {.size = size, .colour = 0xFFD60A, .align = "center"});
}

// 400 x 40: the menus and dialogs place it 23 px in from the panel's edge, and the message
// dialogs centre it at panel width / 2 - 200.
Clip button() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 400, 40, PanelStyle::Menu);
  // The mark of the current choice shows only where a menu turns it on.
  auto mark = addClip(*clip, "selectedMC", 10, 12);
  // The mark is 16 high and starts at y 12, which centres it in the 40 units of the button.
  fillPolygon(mark->graphics(), {{0, 0}, {14, 8}, {0, 16}}, 0xFFD60A);
  mark->setVisible(false);
  // The field runs from x 30 to 370. It clears the mark on the left and still has its middle at
  // 200, so captions stay centred whether the mark shows or not.
  addCaptions(*clip, 30, 8, 340, 28, 17);
  return clip;
}

Clip smallButton() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 251, 34, PanelStyle::Menu);
  addCaptions(*clip, 8, 6, 235, 26, 15);
  return clip;
}

// `lower` changes only the two gradient colours; fields and sizes are the same. The third line has
// no hover twin and keeps its grey in both looks.
Clip editorMenuButton(bool lower) {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillVerticalGradient(g, 0, 0, 230, 56, lower ? 0x5A2E22 : 0x2E3A4F, lower ? 0x36190F : 0x1A2230);
  fillRect(g, 0, 55, 230, 1, 0x000000, 0.6);
  addText(*clip, "TEKST1", "", 12, 4, 206, 26, {.size = 17, .colour = 0xFFFFFF});
  addText(*clip, "TEKST2", "", 12, 4, 206, 26, {.size = 17, .colour = 0xFFD60A});
  addText(*clip, "TEKST3", "", 12, 30, 206, 22, {.size = 11, .colour = 0xC8C8C8});
  return clip;
}

Clip editorSlideTab() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  // The body starts 10 units left of the origin, so when the tab is put at a left edge its left
  // corners fall outside and only the right ones look rounded.
  fillRoundRect(g, -10, 0, 46, 260, 16, 0x2E3A4F);
  fillPolygon(g, {{8, 110}, {24, 130}, {8, 150}}, 0xFFFFFF);
  // These 1 x 1 fields are not meant to be read. They give the tab the same TEKST1 and TEKST2
  // children as the menu buttons, so code that looks those up finds them here too.
  addText(*clip, "TEKST1", "", 0, 0, 1, 1, {.size = 1});
  addText(*clip, "TEKST2", "", 0, 0, 1, 1, {.size = 1});
  return clip;
}

// A dialog panel with its text field TXT above the place of its buttons.
Clip dialog(double w, double h, double textHeight) {
  auto clip = newClip();
  paintPanel(clip->graphics(), w, h, PanelStyle::Menu);
  // textHeight decides how much room is left below. A 446 x 230 dialog with 100 ends its text at y
  // 116 and keeps 114 units for buttons; a 450 x 220 one with 140 ends at 156 and keeps 64.
  addText(*clip, "TXT", "", 16, 16, w - 32, textHeight,
          {.size = 17, .colour = 0xFFFFFF, .align = "center", .multiline = true});
  return clip;
}

Clip sliderDialog() {
  auto clip = dialog(450, 220, 60);
  // The track runs from x 50 to 400, which leaves 50 units at either side of the 450 wide dialog.
  // Its bar lies around its own y 0, so 110 is the centre line for track and thumb alike.
  auto track = addClip(*clip, "Track", 50, 110);
  fillRoundRect(track->graphics(), 0, -3, 350, 6, 6, 0x111111);
  // Ticks stay inside the track's 350 units: its width is the slider's whole range.
  for (int i = 0; i <= 4; ++i) fillRect(track->graphics(), std::clamp(i * 87.5 - 1, 0.0, 348.0), -9, 2, 18, 0xC9B27C);
  // The thumb is a sibling of the track and not its child, because at either end it would stick
  // out and widen the track. Its x is therefore 50 plus the position on the track; 175 starts it
  // in the middle.
  auto thumb = addClip(*clip, "Thumb", 50 + 175, 110);
  fillCircle(thumb->graphics(), 0, 0, 13, 0xFFD60A);
  strokeRoundRect(thumb->graphics(), -13, -13, 26, 26, 26, 2, 0x3B3322);
  thumb->setButtonMode(true);
  return clip;
}

// Only the bare panel is drawn. Its width is 23 + 400 + 23, so a full-size button fits with equal
// margins.
Clip pausePanel() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 446, 400, PanelStyle::Menu);
  return clip;
}

Clip roundIcon(bool mute) {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillCircle(g, 30, 30, 29, 0x2E361E);
  strokeRoundRect(g, 2, 2, 56, 56, 56, 3, 0xC9B27C);
  if (mute) {
    fillPolygon(g, {{16, 24}, {24, 24}, {34, 15}, {34, 45}, {24, 36}, {16, 36}}, 0xFFFFFF);
    strokePolyline(g, {{39, 22}, {45, 30}, {39, 38}}, 3, 0xFFFFFF);
  } else {
    fillPolygon(g, {{14, 30}, {30, 16}, {30, 24}, {44, 24}, {44, 36}, {30, 36}, {30, 44}}, 0xFFFFFF);
  }
  return clip;
}

Clip scrollButton(bool up) {
  auto clip = newClip();
  paintPanel(clip->graphics(), 90, 70, PanelStyle::Metal);
  const Polygon arrow{{20, 48}, {45, 20}, {70, 48}};
  // The down arrow is the up arrow flipped within the 70 units of height: 70 - 48 = 22 and 70 - 20
  // = 50. It is written out because mirrored() serves for left and right here.
  fillPolygon(clip->graphics(), up ? arrow : Polygon{{20, 22}, {70, 22}, {45, 50}}, 0xFFFFFF);
  return clip;
}

Clip shopPanel() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 450, 195, PanelStyle::Hud);
  // The price is plain text here and again in the COST field of shopItem. Nothing links the two,
  // so a new price has to be entered in both.
  addText(*clip, "HEADER", "POWER-UPS: 3 CREDITS EACH", 16, 10, 300, 24, {.size = 15, .colour = 0xFFFFFF});
  fillPolygon(clip->graphics(), starPolygon(356, 22, 10, 4, 5), pickupColour("CREDIT"));
  addText(*clip, "CR", "", 370, 10, 70, 24, {.size = 15, .colour = pickupColour("CREDIT")});
  return clip;
}

Clip shopItem(std::string_view kind) {
  auto clip = newClip();
  paintPanel(clip->graphics(), 80, 110, PanelStyle::Metal);
  rt::Graphics& g = clip->graphics();
  // The token is painted from its own origin, so it gets a shape of its own that can be moved. At
  // x 12 and 56 wide its middle is 40, the middle of the panel and of the caption.
  auto token = addShape(*clip);
  paintPickupToken(token->graphics(), kind, 56, 56);
  token->setX(12);
  token->setY(10);
  addText(*clip, "TEKST1", std::string(kind), 2, 70, 76, 18, {.size = 10, .colour = 0xFFFFFF, .align = "center"});
  addText(*clip, "TEKST2", std::string(kind), 2, 70, 76, 18, {.size = 10, .colour = 0xFFD60A, .align = "center"});
  fillPolygon(g, starPolygon(32, 97, 6, 2.5, 5), pickupColour("CREDIT"));
  addText(*clip, "COST", "3", 40, 88, 30, 18, {.size = 11, .colour = 0xFFFFFF});
  return clip;
}

// The full-width beam of a title menu button; COLORE is the part tinted on hover.
Clip titleMenuButton() {
  auto clip = newClip();
  fillRect(clip->graphics(), 0, 0, 800, 100, 0x000000, 0.55);
  // The tinted part is a clip of its own, so a colour change on it leaves the two gold lines
  // alone. It spans y 8 to 92, between the lines at the top and bottom.
  auto colour = addClip(*clip, "COLORE");
  fillVerticalGradient(colour->graphics(), 0, 8, 800, 84, 0x202020, 0x000000);
  fillRect(clip->graphics(), 0, 0, 800, 3, 0xC9B27C, 0.8);
  fillRect(clip->graphics(), 0, 97, 800, 3, 0xC9B27C, 0.8);
  return clip;
}

Clip titleMenuCaption() {
  auto clip = newClip();
  fillRect(clip->graphics(), 0, 0, 592, 42, 0, 0.0);
  addText(*clip, "TEXT1", "", 0, 2, 592, 40, {.size = 28, .colour = 0xFFFFFF, .align = "center", .bold = true});
  return clip;
}

// An editor slot face: BG is the layer the scenery is painted on, under the frame.
Clip editorSlot() {
  auto clip = newClip();
  auto bg = addClip(*clip, "BG");
  fillRect(bg->graphics(), 0, 0, 230, 110, 0x2A3440);
  // A soft dark band across the middle keeps the white label readable over bright scenery.
  auto shadow = addShape(*clip);
  // All four colours are black, so only the opacity changes. Turned by a quarter circle, the
  // gradient runs from top to bottom: over 110 units it begins at about y 17, is at its full 0.55
  // from 39 to 71 and is gone at 93.
  fillGradientRect(shadow->graphics(), rt::GradientType::Linear, {0x000000, 0x000000, 0x000000, 0x000000},
                   {0.0, 0.55, 0.55, 0.0}, {40, 90, 165, 215}, 230, 110, std::numbers::pi / 2);
  // The frame has to be a child added last. Painted on the clip's own graphics it would lie
  // beneath BG and vanish under the scenery.
  auto frame = addShape(*clip);
  strokeRoundRect(frame->graphics(), 1, 1, 228, 108, 8, 3, 0xC9B27C);
  return clip;
}

Clip startPrompt(const std::string& text) {
  auto clip = newClip();
  fillRoundRect(clip->graphics(), 0, 0, 600, 60, 30, 0x000000, 0.45);
  addText(*clip, "TEXT1", text, 0, 10, 600, 44, {.size = 30, .colour = 0xFFFFFF, .align = "center", .bold = true});
  return clip;
}

Clip heading(const std::string& text, Scheme flag) {
  auto clip = newClip();
  paintPanel(clip->graphics(), 219, 40, PanelStyle::Label);
  // Civil stands for "no flag" here, so that scheme cannot get a heading with its flag. With a
  // flag the text starts at 50 and is 161 wide, without one it starts at 10 and is 201 wide; both
  // end at 211.
  double x = 10;
  if (flag != Scheme::Civil) {
    paintFlag(clip->graphics(), flag, 8, 8, 36, 24);
    x = 50;
  }
  addText(*clip, "TEXT1", text, x, 8, 219 - x - 8, 26, {.size = 15, .colour = inkOf(PanelStyle::Label)});
  return clip;
}

Clip locationLabel() {
  auto clip = newClip();
  fillRect(clip->graphics(), 0, 0, 219, 20, 0, 0.0);
  addText(*clip, "TXT", "", 10, 0, 199, 20, {.size = 13, .colour = 0xFFFFFF});
  return clip;
}

Clip editorBorder() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 230, 64, 0x39424B);
  for (int i = 0; i < 6; ++i) fillRect(g, 0, i * 11 + 2, 230, 1, 0x2A3138);
  for (double x : {10.0, 220.0})
    for (double y : {10.0, 42.0}) fillCircle(g, x, y, 2.5, 0x1E2328);
  return clip;
}

Clip noPlayerNotice() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 420, 60, PanelStyle::Hud);
  addText(*clip, "TEXT1", "SELECT A PLAYER AIRCRAFT", 10, 14, 400, 36,
          {.size = 20, .colour = 0xFF6B5E, .align = "center"});
  return clip;
}

// Heads the editor's aircraft list while aircraft are still locked; the list below it moves
// down 70 px to make room.
Clip unlockMoreNotice() {
  auto clip = newClip();
  // The notice is 60 high and the list moves by 70, which leaves a gap of 10. Change the height
  // and the shift together.
  paintPanel(clip->graphics(), 219, 60, PanelStyle::Label);
  addText(*clip, "TEXT1", "MORE AIRCRAFT UNLOCK\nAS YOU FLY THE CAMPAIGN", 6, 8, 207, 46,
          {.size = 12, .colour = inkOf(PanelStyle::Label), .align = "center", .multiline = true});
  return clip;
}

// The logo's badge, 128 x 10.
Clip extendedBadge() {
  auto clip = newClip();
  fillRoundRect(clip->graphics(), 0, 0, 128, 10, 4, 0xB0242C);
  addText(*clip, "TEXT1", "EXTENDED VERSION", 0, 0, 128, 10, {.size = 7, .colour = 0xFFFFFF, .align = "center", .bold = true});
  return clip;
}

Clip flag(Scheme scheme) {
  auto clip = newClip();
  paintFlag(clip->graphics(), scheme, 0, 0, 120, 80);
  return clip;
}

// The head of a 300 px briefing page, put at (10, 3).
Clip menuHeader() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 280, 56, PanelStyle::Paper);
  addText(*clip, "TEXT1", "", 8, 2, 264, 24, {.size = 17, .colour = 0x2A2418, .bold = true});
  addText(*clip, "TEXT2", "", 8, 24, 264, 32, {.size = 10, .colour = 0x2A2418, .multiline = true});
  return clip;
}

// Frames 1, 2 and 3: the player's, a friend's and an enemy's aircraft; 73 x 15, the size of the
// hit area laid over it on the page.
Clip planeButton() {
  auto clip = newClip();
  // The order of the colours is the order of the frames: blue is frame 1, green 2 and red 3.
  // Swapping two of them would show an aircraft in the wrong colour.
  std::vector<std::shared_ptr<rt::DisplayObject>> faces;
  for (std::uint32_t rgb : {0x0000FFu, 0x009900u, 0xFF0000u}) {
    auto face = std::make_shared<rt::Shape>();
    fillRoundRect(face->graphics(), 0, 0, 73, 15, 5, rgb, 0.85);
    faces.push_back(face);
  }
  setFrames(*clip, std::move(faces));
  // The label belongs to the clip and not to a face, so it needs setting only once and stays when
  // the frame changes. It is added after the faces to lie above them.
  addText(*clip, "TEXT1", "", 1, 0, 71, 15, {.size = 8, .colour = 0xFFFFFF, .align = "center"});
  return clip;
}

Clip planepicHeader(bool second) {
  auto clip = newClip();
  paintPanel(clip->graphics(), 280, 66, second ? PanelStyle::Label : PanelStyle::Paper);
  addText(*clip, "TEXT1", "", 10, 4, 260, 24, {.size = 16, .colour = 0x2A2418, .bold = true});
  addText(*clip, "TEXT2", "", 10, 27, 260, 18, {.size = 12, .colour = 0x2A2418});
  addText(*clip, "TEXT3", "", 10, 44, 260, 18, {.size = 12, .colour = 0x5A4A2A});
  return clip;
}

Clip planepicWingspan() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 130, 26, 0, 0.0);
  // The line stops at 4 and 126, inside the arrowheads, so its blunt ends do not spoil the tips at
  // 0 and 130.
  strokePolyline(g, {{4, 22}, {126, 22}}, 1.5, 0xFFFFFF);
  fillPolygon(g, {{0, 22}, {8, 18}, {8, 26}}, 0xFFFFFF);
  fillPolygon(g, {{130, 22}, {122, 18}, {122, 26}}, 0xFFFFFF);
  addText(*clip, "TEXT1", "", 0, 0, 130, 20, {.size = 12, .colour = 0xFFFFFF, .align = "center"});
  return clip;
}

Clip planepicInfo() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 280, 113, PanelStyle::Paper);
  addText(*clip, "TEXT1", "", 10, 6, 170, 100, {.size = 13, .colour = 0x2A2418, .multiline = true});
  addText(*clip, "TEXT2", "", 180, 6, 95, 20, {.size = 12, .colour = 0x2A2418});
  // Rocket and count are separate named children, so they can be shown or hidden without touching
  // the other text.
  auto rocket = addClip(*clip, "ROCKET", 190, 40);
  fillPolygon(rocket->graphics(), {{0, 30}, {3, 6}, {6, 0}, {9, 6}, {12, 30}}, 0x6B6B5E);
  addText(*clip, "ROCKET_TEXT", "", 208, 50, 60, 20, {.size = 13, .colour = 0x2A2418});
  return clip;
}

// The editor's data sheet: four bars, each with its bar BAR (49 units at 100%) and text PROC.
Clip planeSheet() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 219, 130, PanelStyle::Label);
  addText(*clip, "NAME", "", 8, 4, 203, 22, {.size = 13, .colour = 0x2A2418, .bold = true});
  // FIREPOWER comes before STRENGTH here, while aircraftSpecs and unlockedInfo have them the other
  // way round. Code that fills the bars by number has to follow this order.
  const char* labels[] = {"SPEED", "AGILITY", "FIREPOWER", "STRENGTH"};
  for (int i = 0; i < 4; ++i) {
    const double y = 30 + i * 24;
    addText(*clip, "LABEL" + std::to_string(i + 1), labels[i], 8, y, 90, 20, {.size = 11, .colour = 0x2A2418});
    auto bar = addClip(*clip, "BAR" + std::to_string(i + 1), 100, y);
    // The pale trough is painted on the group and the green bar is a child above it, so the trough
    // keeps its full length when the bar shrinks. The bar starts at x 0 and so shrinks towards the
    // left: at 50% it is 24.5 units long.
    fillRect(bar->graphics(), 0, 3, 49, 12, 0x000000, 0.15);
    auto fill = addShape(*bar, "BAR");
    fillRect(fill->graphics(), 0, 3, 49, 12, 0x3F8F3F);
    addText(*bar, "PROC", "", 54, 0, 60, 20, {.size = 11, .colour = 0x2A2418});
  }
  return clip;
}

Clip aircraftSpecs() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 260, 120, PanelStyle::Paper);
  addText(*clip, "TEXT1", "SPEED\nAGILITY\nSTRENGTH\nFIREPOWER", 10, 8, 120, 104,
          {.size = 13, .colour = 0x2A2418, .multiline = true});
  // The values are one text, matched to the labels only by line. They have to come as four lines
  // in the order of the labels, in the same size, or the rows drift apart.
  addText(*clip, "TEXT2", "", 140, 8, 110, 104, {.size = 13, .colour = 0x2A2418, .multiline = true});
  return clip;
}

Clip headerBig() {
  auto clip = newClip();
  rt::Graphics& g = clip->graphics();
  fillRect(g, 0, 0, 760, 200, 0x000000, 0.5);
  fillRect(g, 0, 0, 760, 6, 0xC9B27C);
  fillRect(g, 0, 194, 760, 6, 0xC9B27C);
  addText(*clip, "TEXT1", "NEW AIRCRAFT", 0, 30, 760, 90, {.size = 72, .colour = 0xFFFFFF, .align = "center", .bold = true});
  addText(*clip, "TEXT2", "UNLOCKED", 0, 120, 760, 60, {.size = 40, .colour = 0xFFD60A, .align = "center"});
  return clip;
}

// Frame 1 for an allied fighter the player may now fly, frame 2 for every other aircraft.
Clip unlockedHeader() {
  auto clip = newClip();
  const std::pair<const char*, std::uint32_t> looks[] = {{"NOW AVAILABLE TO FLY", 0x2E6B2E},
                                                         {"NEW IN THE SKIES", 0x8B2A1E}};
  std::vector<std::shared_ptr<rt::DisplayObject>> faces;
  // Each face carries its own TEXT1 with fixed wording, so text and colour change together with
  // the frame.
  for (const auto& [text, rgb] : looks) {
    auto face = newClip();
    fillRoundRect(face->graphics(), 0, 0, 285, 30, 10, rgb, 0.9);
    addText(*face, "TEXT1", text, 0, 4, 285, 24, {.size = 15, .colour = 0xFFFFFF, .align = "center"});
    faces.push_back(face);
  }
  setFrames(*clip, std::move(faces));
  return clip;
}

Clip unlockedInfo() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 320, 310, PanelStyle::Hud);
  addText(*clip, "NAME", "", 12, 8, 296, 28, {.size = 18, .colour = 0xFFFFFF, .bold = true});
  addText(*clip, "TYPE", "", 12, 130, 296, 22, {.size = 13, .colour = 0xFFD60A});
  auto specs = addClip(*clip, "SPECS", 12, 160);
  const char* labels[] = {"SPEED", "AGILITY", "STRENGTH", "FIREPOWER"};
  for (int i = 0; i < 4; ++i) {
    addText(*specs, "LABEL" + std::to_string(i + 1), labels[i], 0, i * 24, 120, 22, {.size = 13, .colour = 0xC8C8C8});
    addText(*specs, "TEXT" + std::to_string(i + 1), "", 130, i * 24, 60, 22, {.size = 13, .colour = 0xFFFFFF});
  }
  // All ten marks start out visible, so showing a smaller number means hiding the rest by name,
  // from ROCKET1 to ROCKET10. Each is 12 wide in steps of 16, and y 104 puts them below the last
  // row, which ends at 94.
  for (int i = 0; i < 10; ++i) {
    auto mark = addClip(*specs, "ROCKET" + std::to_string(i + 1), i * 16, 104);
    fillPolygon(mark->graphics(), {{0, 28}, {3, 6}, {6, 0}, {9, 6}, {12, 28}}, 0xC9B27C);
  }
  return clip;
}

Clip sceneryBanner() {
  auto clip = newClip();
  paintPanel(clip->graphics(), 420, 50, PanelStyle::Hud);
  addText(*clip, "TEKST1", "", 10, 10, 400, 32, {.size = 20, .colour = 0xFFFFFF, .align = "center"});
  return clip;
}

}  // namespace

// Builders that need no argument are passed as they are; the others are wrapped in a lambda that
// fixes their arguments. Several names can thus share one builder, and a change to it shows under
// each of them.
void addInterfaceArt(Registry& r) {
  r.addDrawing("BUTTON_LNK", button);
  r.addDrawing("BUTTON_SMALL_LNK", smallButton);
  r.addDrawing("EDITOR_MENU_BUTTON_LNK", [] { return editorMenuButton(false); });
  r.addDrawing("EDITOR_MENU_BUTTON2_LNK", [] { return editorMenuButton(true); });
  r.addDrawing("EDITOR_BUTTON_SLIDE_LNK", editorSlideTab);
  r.addDrawing("ARE_YOU_SURE_LNK", [] { return dialog(446, 230, 100); });
  r.addDrawing("OK_DIALOG_BOX", [] { return dialog(450, 220, 140); });
  r.addDrawing("SLIDER_DIALOG_BOX", sliderDialog);
  r.addDrawing("PAUSE_LNK", pausePanel);
  r.addDrawing("BACKBUTTON", [] { return roundIcon(false); });
  r.addDrawing("MUTEBUTTON", [] { return roundIcon(true); });
  r.addDrawing("SCROLLBUTTON_U", [] { return scrollButton(true); });
  r.addDrawing("SCROLLBUTTON_D", [] { return scrollButton(false); });
  r.addDrawing("BUY_POWERUPS_SCREEN_LNK", shopPanel);
  const char* shopKinds[] = {"SPEED", "AGILITY", "STRENGTH", "POWER", "LIFE"};
  for (int i = 0; i < 5; ++i) {
    // The position in shopKinds gives the button's number, so reordering the list changes what
    // each numbered button shows. The view may be kept by the builder because it points at a
    // string literal, which outlives this function.
    const std::string_view kind = shopKinds[i];
    r.addDrawing("BUY_POWERUPS_BUTTON" + std::to_string(i + 1), [kind] { return shopItem(kind); });
  }
  r.addDrawing("TITLE_MENU_BUTTON", titleMenuButton);
  r.addDrawing("TITLE_MENU_BUTTON_TXT", titleMenuCaption);
  r.addDrawing("TITLE_MENU_EDITOR_BUTTON", editorSlot);
  r.addDrawing("START_1", [] { return startPrompt("PRESS SPACE TO START"); });
  r.addDrawing("START_2", [] { return startPrompt("TAP TO START"); });
  const std::pair<const char*, const char*> nations[] = {
      {"NL", "NETHERLANDS"}, {"FR", "FRANCE"}, {"DE", "GERMANY"}, {"EN", "GREAT BRITAIN"}, {"US", "UNITED STATES"}};
  for (const auto& [code, title] : nations) {
    const Scheme scheme = schemeOfNation(code);
    // Text and scheme are copied into each builder, so nothing refers to the local table after
    // this function returns. The code alone makes the names: "NL" gives SIGN_NL_LNK and FLAG_NL.
    const std::string text = title;
    r.addDrawing(std::string("SIGN_") + code + "_LNK", [text, scheme] { return heading(text, scheme); });
    r.addDrawing(std::string("FLAG_") + code, [scheme] { return flag(scheme); });
  }
  // These headings belong to no nation, and Civil makes heading leave the flag out and start the
  // text at the left.
  r.addDrawing("SIGN_LOCATION_LNK", [] { return heading("LOCATION", Scheme::Civil); });
  r.addDrawing("SIGN_TIME_LNK", [] { return heading("TIME OF DAY", Scheme::Civil); });
  r.addDrawing("SIGN_WEATHER_LNK", [] { return heading("WEATHER", Scheme::Civil); });
  r.addDrawing("SIGN_LOCATION_NAME_LNK", locationLabel);
  r.addDrawing("EDITOR_BORDER_LNK", editorBorder);
  r.addDrawing("EDITOR_NOPLAYER_LNK", noPlayerNotice);
  r.addDrawing("EDITOR_UNLOCK_MORE", unlockMoreNotice);
  r.addDrawing("EXTENDED_VERSION_LNK", extendedBadge);
  r.addDrawing("MENU_HEADER_LNK", menuHeader);
  r.addDrawing("MENU_PLANEBUTTON_RO_LNK", planeButton);
  r.addDrawing("PLANEPIC_HEADER", [] { return planepicHeader(false); });
  r.addDrawing("PLANEPIC_HEADER2", [] { return planepicHeader(true); });
  r.addDrawing("PLANEPIC_WINGSPAN", planepicWingspan);
  r.addDrawing("PLANEPIC_INFO", planepicInfo);
  r.addDrawing("PLANE_SHEET_LNK", planeSheet);
  r.addDrawing("AIRCRAFT_SPECS", aircraftSpecs);
  r.addDrawing("HEADER_BIG", headerBig);
  r.addDrawing("UNLOCKED_HEADER", unlockedHeader);
  r.addDrawing("UNLOCKED_INFO_LNK", unlockedInfo);
  r.addDrawing("UNLOCKED_SCENERY_LNK", sceneryBanner);
}

}  // namespace skyrend::library
