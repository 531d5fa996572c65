/*
 * Turns the JSON text of a scene into a tree of display objects. looksLikeScene is the cheap test
 * for the format; readScene checks the version and hands the root node to a SceneBuilder, which
 * builds each node's children before the node is complete and returned. Sounds are loaded before
 * the first node, pictures when a bitmap first names them. Bad values found while building end the
 * whole read with an Error, so no half-built scene is returned.
 */
#include "rt/module/SceneReader.h"

#include <nlohmann/json.hpp>

#include <map>

#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/event/MouseEvent.h"
#include "rt/image/ImageCodec.h"
#include "rt/log/Log.h"
#include "rt/media/Sound.h"
#include "rt/module/ModuleAddress.h"
#include "rt/store/StorageFiles.h"
#include "rt/text/TextField.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

using nlohmann::json;

constexpr int kSceneVersion = 1;
// Deeper than any scene is drawn, shallow enough that building a hostile one cannot overflow the stack.
constexpr int kMaxNodeDepth = 256;

// The view points into `bytes` and must not outlive them.
std::string_view withoutBom(const std::vector<std::uint8_t>& bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

[[noreturn]] void malformed(const std::string& what) { throw Error("bad scene description: " + what); }

// Takes a number as it is and reads a text as hexadecimal, with "#", "0x" or no prefix: "#ff8000"
// and 16744448 are the same colour.
std::uint32_t color(const json& v) {
  if (v.is_number()) return v.get<std::uint32_t>();
  if (!v.is_string()) malformed("a colour must be a number or \"#rrggbb\"");
  auto text = v.get<std::string>();
  std::size_t skip = text.starts_with("#") ? 1 : text.starts_with("0x") ? 2 : 0;
  try {
    return std::uint32_t(std::stoul(text.substr(skip), nullptr, 16));
  } catch (const std::exception&) {
    malformed("bad colour \"" + text + "\"");
  }
}

// Holds what the nodes of one scene share: its folder, sounds, pictures and the current nesting
// depth. Made anew for each read.
class SceneBuilder {
 public:
  SceneBuilder(const json& doc, std::string origin) : base_(folderOf(origin)) {
    if (auto sounds = doc.find("sounds"); sounds != doc.end()) {
      if (!sounds->is_object()) malformed("\"sounds\" must map names to files");
      for (const auto& [name, file] : sounds->items()) sounds_[name] = Sound::fromWavFile(pathOf(file));
    }
  }

  std::shared_ptr<DisplayObject> node(const json& n) {
    if (!n.is_object()) malformed("a node must be an object");
    // depth_ counts the nodes still open around this one. The root enters with 0, so 256 levels
    // pass and the 257th throws.
    if (depth_ == kMaxNodeDepth) malformed("nodes nested too deeply");
    ++depth_;
    auto type = n.value("type", std::string("sprite"));
    std::shared_ptr<DisplayObject> object;
    if (type == "sprite") object = sprite<Sprite>(n);
    else if (type == "clip") object = clip(n);
    else if (type == "shape") {
      auto shape = std::make_shared<Shape>();
      draw(shape->graphics(), n);
      object = shape;
    } else if (type == "bitmap") object = bitmap(n);
    else if (type == "text") object = text(n);
    else malformed("unknown node type \"" + type + "\"");
    // Lowered once the children are done, so siblings do not add up. A throw skips this, but the
    // builder is then dropped with the failed read.
    --depth_;
    place(*object, n);
    if (n.contains("goto")) goTo(*object, n["goto"]);
    return object;
  }

 private:
  // Keeps the closing slash or colon so that a name can be appended directly:
  // "app-storage:/mods/a.json" gives "app-storage:/mods/", "app-storage:a.json" gives
  // "app-storage:", and a bare "a.json" gives "".
  static std::string folderOf(const std::string& origin) {
    auto slash = origin.find_last_of('/');
    if (slash != std::string::npos) return origin.substr(0, slash + 1);
    auto colon = origin.find(':');
    return colon == std::string::npos ? "" : origin.substr(0, colon + 1);
  }

  // A file named relative to the scene's folder; names that would leave it are refused.
  std::string pathOf(const json& file) {
    if (!file.is_string()) malformed("a file name must be a text");
    auto name = file.get<std::string>();
    // The name is checked on its own, before the folder is put in front. A scene whose address is
    // not local has its file names refused here too.
    auto local = staysInsideDirectory(name) ? resolveLocalAddress(base_ + name) : std::nullopt;
    if (!local) malformed("file name \"" + name + "\" refused");
    return local->path;
  }

  static void place(DisplayObject& o, const json& n) {
    // A missing name keeps the one the object already has.
    o.setName(n.value("name", o.name()));
    o.setX(n.value("x", 0.0));
    o.setY(n.value("y", 0.0));
    o.setScaleX(n.value("scaleX", 1.0));
    o.setScaleY(n.value("scaleY", 1.0));
    o.setRotation(n.value("rotation", 0.0));
    o.setAlpha(n.value("alpha", 1.0));
    o.setVisible(n.value("visible", true));
  }

  // A missing key means no children; a key that is not a list is an error. The order of the list
  // is kept.
  std::vector<std::shared_ptr<DisplayObject>> nodes(const json& n, const char* key) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    auto list = n.find(key);
    if (list == n.end()) return out;
    if (!list->is_array()) malformed(std::string("\"") + key + "\" must be a list");
    for (const auto& child : *list) out.push_back(node(child));
    return out;
  }

  // The part that sprites and clips have in common. For a clip, these children are added directly
  // and belong to no entry of "frames".
  template <class T>
  std::shared_ptr<T> sprite(const json& n) {
    auto s = std::make_shared<T>();
    draw(s->graphics(), n);
    s->setButtonMode(n.value("button", false));
    for (auto& child : nodes(n, "children")) s->addChild(child);
    return s;
  }

  // Frames and their scripts must all be in place before the clip enters frame 1, or that frame's
  // script would not run. Script indexes count from 0 and goto numbers from 1, so the first list
  // entry has index 0 and is frame 1.
  std::shared_ptr<DisplayObject> clip(const json& n) {
    auto clip = sprite<MovieClip>(n);
    auto frames = n.find("frames");
    if (frames != n.end() && !frames->is_array()) malformed("\"frames\" must be a list");
    int index = 0;
    static const json noFrames = json::array();
    for (const auto& frame : frames == n.end() ? noFrames : *frames) {
      if (!frame.is_object()) malformed("a frame must be an object");
      clip->addFrame(nodes(frame, "children"), frame.value("label", std::string()));
      addFrameScript(*clip, index, frame);
      ++index;
    }
    // Enter the first frame: it shows its children and runs its script, which may stop the clip.
    if (n.value("playing", true) && clip->totalFrames() > 1) clip->gotoAndPlay(1);
    else clip->gotoAndStop(1);
    return clip;
  }

  // Sound names are looked up while building, so an unknown one fails the load instead of
  // surfacing during playback.
  void addFrameScript(MovieClip& clip, int index, const json& frame) {
    std::shared_ptr<Sound> sound;
    if (frame.contains("sound")) {
      auto name = frame["sound"].get<std::string>();
      auto it = sounds_.find(name);
      if (it == sounds_.end()) malformed("frame sound \"" + name + "\" is not among the scene's sounds");
      sound = it->second;
    }
    bool stops = frame.value("stop", false);
    auto shown = names(frame, "show"), hidden = names(frame, "hide");
    // A frame that does nothing gets no script.
    if (!sound && !stops && shown.empty() && hidden.empty()) return;
    // The clip is held weakly because it keeps this script itself; a shared pointer would form a
    // cycle and it would never be freed. Children are found by name on each run, and names without
    // a match are skipped. Hiding comes after showing, so a name in both lists ends up hidden.
    clip.addFrameScript(index, [sound, stops, shown, hidden, self = std::weak_ptr<Object>(clip.weak_from_this())] {
      auto c = std::static_pointer_cast<MovieClip>(self.lock());
      if (!c) return;
      for (const auto& name : shown)
        if (auto child = c->getChildByName(name)) child->setVisible(true);
      for (const auto& name : hidden)
        if (auto child = c->getChildByName(name)) child->setVisible(false);
      if (sound) sound->play();
      if (stops) c->stop();
    });
  }

  static std::vector<std::string> names(const json& frame, const char* key) {
    auto list = frame.find(key);
    if (list == frame.end()) return {};
    if (!list->is_array()) malformed(std::string("\"") + key + "\" must be a list of child names");
    std::vector<std::string> out;
    for (const auto& name : *list) {
      if (!name.is_string()) malformed(std::string("\"") + key + "\" must be a list of child names");
      out.push_back(name.get<std::string>());
    }
    return out;
  }

  // A click sends the nearest clip around the node to the frame and stops it there.
  static void goTo(DisplayObject& object, const json& frame) {
    // 2.0 is refused as well, since JSON reads it as a floating-point number. The upper end is not
    // checked, as the clip around the node is not known yet.
    if (!frame.is_number_integer() || frame.get<int>() < 1) malformed("\"goto\" must be a frame number from 1");
    int target = frame.get<int>();
    object.addEventListener(MouseEvent::CLICK, Handler([target, self = std::weak_ptr<Object>(object.weak_from_this())](Event&) {
      auto node = std::static_pointer_cast<DisplayObject>(self.lock());
      // Parents are walked at click time because a node is built before it is added to its parent.
      // The walk starts above the node, so a clip with "goto" steers the clip around it, not
      // itself.
      for (auto* above = node ? node->parent() : nullptr; above; above = above->parent()) {
        if (auto* clip = dynamic_cast<MovieClip*>(above)) {
          clip->gotoAndStop(target);
          return;
        }
      }
    }));
  }

  std::shared_ptr<DisplayObject> bitmap(const json& n) {
    if (!n.contains("src")) malformed("a bitmap needs \"src\"");
    auto path = pathOf(n["src"]);
    // Keyed by resolved path, so bitmaps naming the same file share one BitmapData.
    auto& data = pictures_[path];
    if (!data) data = loadImageFile(path);
    auto b = std::make_shared<Bitmap>(data);
    b->setSmoothing(n.value("smoothing", false));
    return b;
  }

  static std::shared_ptr<DisplayObject> text(const json& n) {
    auto field = std::make_shared<TextField>();
    // Keys left out keep TextFormat's own defaults. The format is set before the text, so the text
    // arrives with it in place.
    TextFormat format;
    if (n.contains("font")) format.font = n["font"].get<std::string>();
    if (n.contains("size")) format.size = n["size"].get<double>();
    if (n.contains("color")) format.color = color(n["color"]);
    if (n.contains("bold")) format.bold = n["bold"].get<bool>();
    if (n.contains("align")) format.align = n["align"].get<std::string>();
    field->setDefaultTextFormat(format);
    field->setWidth(n.value("width", 100.0));
    field->setHeight(n.value("height", 20.0));
    field->setMultiline(n.value("multiline", false));
    field->setWordWrap(n.value("wordWrap", false));
    if (n.value("input", false)) field->setType("input");
    field->setMaxChars(n.value("maxChars", 0));
    field->setText(n.value("text", std::string()));
    return field;
  }

  // "graphics": [["fill", colour, alpha], ["line", thickness, colour, alpha], ["rect", x, y, w, h], ...]
  static void draw(Graphics& g, const json& n) {
    auto list = n.find("graphics");
    if (list == n.end()) return;
    if (!list->is_array()) malformed("\"graphics\" must be a list");
    for (const auto& step : *list) {
      if (!step.is_array() || step.empty() || !step[0].is_string()) malformed("a drawing step must be [\"name\", ...]");
      auto op = step[0].get<std::string>();
      // Arguments left out take the fallback: ["rect", 10, 20, 30] has height 0, and ["line", 2]
      // is 2 thick, colour 0, alpha 1.
      auto at = [&](std::size_t i, double fallback = 0) { return i < step.size() ? step[i].get<double>() : fallback; };
      // The colour of a fill is required: at(1) throws a json exception when it is missing, which
      // readScene reports as malformed.
      if (op == "fill") g.beginFill(color(step.at(1)), at(2, 1));
      else if (op == "line") g.lineStyle(at(1, 1), step.size() > 2 ? color(step[2]) : 0, at(3, 1));
      else if (op == "end") g.endFill();
      else if (op == "rect") g.drawRect(at(1), at(2), at(3), at(4));
      else if (op == "roundRect") g.drawRoundRect(at(1), at(2), at(3), at(4), at(5));
      else if (op == "circle") g.drawCircle(at(1), at(2), at(3));
      else if (op == "ellipse") g.drawEllipse(at(1), at(2), at(3), at(4));
      else if (op == "moveTo") g.moveTo(at(1), at(2));
      else if (op == "lineTo") g.lineTo(at(1), at(2));
      else if (op == "curveTo") g.curveTo(at(1), at(2), at(3), at(4));
      else malformed("unknown drawing step \"" + op + "\"");
    }
  }

  std::string base_;
  std::map<std::string, std::shared_ptr<Sound>> sounds_;
  std::map<std::string, std::shared_ptr<BitmapData>> pictures_;
  int depth_ = 0;
};

}  // namespace

// The first character rules out most other content before the costly parse. Only the presence of
// "scene" counts here; a wrong version is left to readScene, which can name the reason.
bool looksLikeScene(const std::vector<std::uint8_t>& bytes) {
  auto text = withoutBom(bytes);
  auto start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || text[start] != '{') return false;
  // With exceptions off, broken JSON gives a discarded value, which is not an object.
  auto doc = json::parse(text, nullptr, false);
  return doc.is_object() && doc.contains("scene");
}

Scene readScene(const std::vector<std::uint8_t>& bytes, const std::string& origin) {
  auto doc = json::parse(withoutBom(bytes), nullptr, false);
  if (!doc.is_object()) malformed("not a JSON object");
  if (doc.value("scene", 0) != kSceneVersion) malformed("unsupported scene version");
  // Wrongly typed values, such as a text for "x", throw json exceptions while building; they leave
  // as the same Error as the builder's own complaints.
  try {
    SceneBuilder builder(doc, origin);
    Scene scene;
    scene.width = doc.value("width", 0);
    scene.height = doc.value("height", 0);
    scene.frameRate = doc.value("frameRate", 0.0);
    // A scene without "root" gets a node with no keys, which builds an empty sprite.
    static const json emptyNode = json::object();
    auto root = doc.find("root");
    scene.root = builder.node(root != doc.end() ? *root : emptyNode);
    return scene;
  } catch (const json::exception& e) {
    malformed(e.what());
  }
}

}  // namespace rt
