// One slot of the editor's grid, flattened into a single picture: the slot face painted with the
// mission's scenery and clouds, and its label, in front of the frame picture.
#include <algorithm>
#include <cctype>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/SlotGrid.h"
#include "game/library/Catalogue.h"
#include "game/sound/Sound.h"
#include "game/tables/Missions.h"
#include "game/util/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

// One pixel more each way than the 230 by 110 face painted below, so the flattened picture has a
// column and a row to spare at its right and bottom edges.
constexpr int kPictureWidth = 231, kPictureHeight = 111;
constexpr double kSlotWidth = 230, kSlotHeight = 110;
constexpr double kLabelCentre = 220;  // the label is centred on 220 px, a little left of the middle

GameRoot& game(void* context) { return *static_cast<GameRoot*>(context); }
void slotPressed(void* g, rt::Event& e) { EDITORBUTTON_CLICK(game(g), e); }
void slotOver(void* g, rt::Event& e) { EDITORBUTTON_ROO(game(g), e); }
void slotOut(void* g, rt::Event& e) { EDITORBUTTON_ROU(game(g), e); }

// Header field `f` as the player's save wrote it; missing fields read as empty.
std::string headerText(const rt::List& header, std::size_t f) {
  // A null header and one too short for the field both give an empty string, so callers can ask
  // for a field without checking the list first.
  if (!header || header->size() <= f) return "";
  const rt::Value& v = (*header)[f];
  return v.isString() ? v.asString() : v.toString();
}

// A name outside the table comes back unchanged, so the label still has something to show.
// "clouds3.png" gives "storm", which the label then turns into "STORM".
std::string weatherWord(const std::string& weather) {
  static const std::pair<const char*, const char*> kWords[] = {
      {"clouds1.png", "partly cloudy"}, {"clouds2.png", "cloudy"}, {"clouds3.png", "storm"}, {"clouds4.png", "fog"}};
  for (const auto& [picture, word] : kWords)
    if (weather == picture) return word;
  return weather;
}

std::string capitals(std::string text) {
  // The parameter is unsigned because toupper is undefined for negative values other than EOF,
  // which a signed char would pass for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

// The background builder's time-of-day picture of `id` when it made one, else the library's
// plain picture; none when the library has no picture of that name.
std::shared_ptr<rt::BitmapData> layerPicture(GameRoot& g, const std::string& id, const std::string& timeOfDay) {
  // The key joins picture name and time of day with an underscore, so one scenery can have a
  // separate entry for each time of day.
  auto cached = g.tintCache.find(id + "_" + timeOfDay);
  if (cached != g.tintCache.end()) return cached->second;
  // The kind is checked before anything is generated; the null returned here is what makes
  // pictureOrDefault turn to the default header.
  if (library::Catalogue::instance().kindOf(id) != library::AssetKind::Picture) return nullptr;
  return generateBMPByString(id);
}

// The slot's own picture for header field `f`, or the default header's when the game lacks it.
std::shared_ptr<rt::BitmapData> pictureOrDefault(GameRoot& g, const rt::List& header, std::size_t f) {
  const std::string timeOfDay = headerText(header, mission::TIME_OF_DAY);
  if (auto picture = layerPicture(g, headerText(header, f), timeOfDay)) return picture;
  // Only the picture name comes from the default header. The slot's own time of day is kept, so
  // the replacement is looked up under the same light. The result can still be null, which paint
  // accepts.
  return layerPicture(g, defaultMissionHeader()->at(f).asString(), timeOfDay);
}

// Adds to what the layer already shows, since the graphics are not cleared first; a null picture
// leaves the layer as it was.
void paint(rt::Sprite& layer, std::shared_ptr<rt::BitmapData> picture) {
  if (!picture) return;
  layer.graphics().beginBitmapFill(std::move(picture));
  layer.graphics().drawRect(0, 0, kSlotWidth, kSlotHeight);
  layer.graphics().endFill();
}

std::shared_ptr<rt::BitmapData> flattened(rt::DisplayObject& layers) {
  auto picture = std::make_shared<rt::BitmapData>(kPictureWidth, kPictureHeight, true, 0);
  picture->draw(layers, {}, nullptr, rt::BlendMode::Normal, nullptr, true);
  return picture;
}

// The face with the scenery and clouds of a filled slot's header, or bare for an empty slot.
std::shared_ptr<rt::BitmapData> face(GameRoot& g, const rt::List& header) {
  auto drawing = generateMCByString("TITLE_MENU_EDITOR_BUTTON");
  // A null header, or a drawing without a "BG" sprite, leaves the layer null, and the face is then
  // flattened unpainted.
  auto* layer = header ? dynamic_cast<rt::Sprite*>(drawing->getChildByName("BG").get()) : nullptr;
  if (layer) {
    // The scenery goes first because both fills land on the same layer and the clouds must lie
    // over it.
    paint(*layer, pictureOrDefault(g, header, mission::LOCATION));
    paint(*layer, pictureOrDefault(g, header, mission::WEATHER));
  }
  return flattened(*drawing);
}

rt::DisplayObjectContainer* hovered(rt::Event& event) {
  auto* button = dynamic_cast<rt::DisplayObjectContainer*>(event.currentTarget());
  // The hover handlers reach for children 0 and 1 by index, so a target without exactly two
  // children is refused here.
  return button && button->numChildren() == 2 ? button : nullptr;
}

}  // namespace

std::shared_ptr<rt::TextField> editorSlotLabel(const rt::List& header) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format = field->defaultTextFormat();
  format.font = "Segoe_UI_Semibold";
  format.size = 13;
  format.color = 0xFFFFFF;
  field->setDefaultTextFormat(format);
  field->setEmbedFonts(true);
  field->setAntiAliasType("advanced");
  field->setSelectable(false);
  field->setWordWrap(true);
  if (header) {
    field->setWidth(190);
    const std::string weather = headerText(header, mission::WEATHER);
    field->setText(str_replace("_", " ", headerText(header, mission::LOCATION)) + "\n" +
                   headerText(header, mission::TIME_OF_DAY) + " - " + capitals(weatherWord(weather)));
  } else {
    field->setText("EMPTY SLOT");
  }
  // Placed last, because the measured size depends on the format, the width and the text set
  // above. A text 100 px wide starts at (220 - 100) / 2 = 60.
  field->setX((kLabelCentre - field->textWidth()) / 2);
  field->setY((kSlotHeight - field->textHeight()) / 2);
  return field;
}

bool isEmptyEditorSlot(GameRoot& g, int slot) {
  rt::List table = g.editorSlot(slot);
  return !table || table->size() <= 1;
}

std::shared_ptr<EditorSlotButton> TITLE_EDITOR_BUTTON(GameRoot& g, int slot) {
  // Clearing comes before the table is read again below, so a slot that holds only a header is
  // drawn as an empty one.
  if (g.editorSlot(slot) && isEmptyEditorSlot(g, slot)) g.setEditorSlot(slot, nullptr);
  rt::List table = g.editorSlot(slot);
  // Three cases: no table gives a null header and the empty look; a list in front is the header; a
  // table whose first entry is no list gets an empty header, so it still counts as filled but its
  // fields read as empty.
  const rt::List header = table && (*table)[0].isList() ? (*table)[0].asList() : table ? rt::makeList() : nullptr;

  auto layers = std::make_shared<rt::Sprite>();
  layers->addChild(std::make_shared<rt::Bitmap>(face(g, header)));
  layers->addChild(editorSlotLabel(header));

  auto button = std::make_shared<EditorSlotButton>();
  auto frame = std::make_shared<rt::Bitmap>(generateBMPByString("editor_button.png"));
  frame->setX((kPictureWidth - frame->width()) / 2);
  frame->setY((kPictureHeight - frame->height()) / 2);
  // The order of the two addChild calls is relied on elsewhere: the hover handlers take child 0 as
  // the frame and child 1 as the slot picture.
  button->addChild(frame);
  button->addChild(std::make_shared<rt::Bitmap>(flattened(*layers), rt::PixelSnapping::Auto, true));
  button->setButtonMode(true);
  button->LEVEL = slot;
  // The handlers receive the address of the game root as their context, so it has to outlive the
  // button.
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OVER, rt::Handler(&slotOver, &g));
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OUT, rt::Handler(&slotOut, &g));
  OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::MOUSE_DOWN, rt::Handler(&slotPressed, &g));
  return button;
}

// Hides the frame by its alpha rather than removing it, so the child count that hovered checks
// stays at two, and nudges the picture one pixel right and down. EDITORBUTTON_ROU undoes exactly
// these three settings.
void EDITORBUTTON_ROO(GameRoot& g, rt::Event& event) {
  GELUID(g, "button_rollover.wav", 0, 0, 1);
  if (auto* button = hovered(event)) {
    button->getChildAt(0)->setAlpha(0);
    button->getChildAt(1)->setX(1);
    button->getChildAt(1)->setY(1);
  }
}

void EDITORBUTTON_ROU(GameRoot&, rt::Event& event) {
  if (auto* button = hovered(event)) {
    button->getChildAt(0)->setAlpha(1);
    button->getChildAt(1)->setX(0);
    button->getChildAt(1)->setY(0);
  }
}

}  // namespace skyrend
