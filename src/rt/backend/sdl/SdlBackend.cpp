#include <SDL2/SDL.h>

#include <map>
#include <stdexcept>

#include "rt/backend/Backend.h"
#include "rt/backend/sdl/SdlKeys.h"
#include "rt/log/Log.h"

namespace rt {
namespace {

// The arrow keys tilt the desktop's stand-in accelerometer by this much (in g).
constexpr double kArrowTiltG = 0.5;

class SdlBackend : public Backend {
 public:
  SdlBackend() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    SDL_StartTextInput();
  }
  ~SdlBackend() override {
    if (handCursor_) SDL_FreeCursor(handCursor_);
    for (auto& [id, window] : windows_) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool realTime() const override { return true; }

  void openMainWindow(const std::string& title, int width, int height) override {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    windows_[0] = window;
  }

  void resizeWindow(WindowId id, int width, int height) override {
    if (SDL_Window* w = find(id)) SDL_SetWindowSize(w, width, height);
  }

  void pollInput(std::vector<WindowInput>& out) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, out);
  }

  void present(WindowId id, const SurfaceRef& frame) override {
    SDL_Window* window = find(id);
    if (!window || !frame) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
      rt::log(std::string("cannot present a frame: ") + SDL_GetError());
      return;
    }
    frame.flush();
    int w = std::min(surface->w, frame.width()), h = std::min(surface->h, frame.height());
    SDL_LockSurface(surface);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, frame.data(), frame.stride(), surface->format->format,
                      surface->pixels, surface->pitch);
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
  }

  WindowSize screenSize() const override {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {1920, 1080};
    return {mode.w, mode.h};
  }

  bool hasAccelerometer() const override { return true; }
  bool supportsWindows() const override { return true; }

  WindowId openWindow(const std::string& title, int width, int height, bool resizable) override {
    Uint32 flags = SDL_WINDOW_SHOWN | (resizable ? SDL_WINDOW_RESIZABLE : 0) | SDL_WINDOW_UTILITY;
    auto [x, y] = besideMainWindow(width);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    if (!window) {
      rt::log(std::string("cannot open a window: ") + SDL_GetError());
      return -1;
    }
    WindowId id = nextId_++;
    windows_[id] = window;
    return id;
  }

  void closeWindow(WindowId id) override {
    if (id == 0) return;
    if (SDL_Window* w = find(id)) SDL_DestroyWindow(w);
    windows_.erase(id);
  }

  void setHandCursor(bool hand) override {
    if (hand == hand_) return;
    hand_ = hand;
    if (!handCursor_) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!arrowCursor_) arrowCursor_ = SDL_GetDefaultCursor();
    SDL_SetCursor(hand ? handCursor_ : arrowCursor_);
  }

 private:
  // Where a new window of this width goes so that it stands beside the main window, not over it:
  // to the main window's right, else its left; when the screen is too narrow for either, both
  // windows move so that they stand side by side, centred, or as near to that as the screen allows.
  std::pair<int, int> besideMainWindow(int width) {
    SDL_Window* main = find(0);
    if (!main) return {0, 0};
    int mainX = 0, mainY = 0, mainW = 0, mainH = 0;
    SDL_GetWindowPosition(main, &mainX, &mainY);
    SDL_GetWindowSize(main, &mainW, &mainH);
    int screenW = screenSize().width;
    int y = std::max(0, mainY);
    if (mainX + mainW + width <= screenW) return {mainX + mainW, y};
    if (mainX - width >= 0) return {mainX - width, y};
    int left = std::max(0, (screenW - mainW - width) / 2);
    SDL_SetWindowPosition(main, left + width, mainY);
    return {left, y};
  }

  SDL_Window* find(WindowId id) const {
    auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second;
  }

  WindowId idOf(Uint32 sdlWindowId) const {
    for (const auto& [id, window] : windows_)
      if (SDL_GetWindowID(window) == sdlWindowId) return id;
    return 0;
  }

  void push(std::vector<WindowInput>& out, Uint32 sdlWindow, InputEvent event) {
    SDL_Keymod mods = SDL_GetModState();
    event.shift = mods & KMOD_SHIFT;
    event.ctrl = mods & KMOD_CTRL;
    event.alt = mods & KMOD_ALT;
    out.push_back({idOf(sdlWindow), std::move(event)});
  }

  void translate(const SDL_Event& e, std::vector<WindowInput>& out) {
    using K = InputEvent::Kind;
    InputEvent in;
    switch (e.type) {
      case SDL_QUIT:
        in.kind = K::WindowClose;
        out.push_back({0, in});
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
        in.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp;
        in.x = e.button.x, in.y = e.button.y;
        return push(out, e.button.windowID, in);
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        in.kind = K::PointerMove;
        in.x = e.motion.x, in.y = e.motion.y;
        return push(out, e.motion.windowID, in);
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        in.kind = e.type == SDL_FINGERDOWN ? K::TouchBegin : e.type == SDL_FINGERUP ? K::TouchEnd : K::TouchMove;
        SDL_Window* window = find(idOf(e.tfinger.windowID));
        int w = 0, h = 0;
        if (window) SDL_GetWindowSize(window, &w, &h);
        in.x = e.tfinger.x * w, in.y = e.tfinger.y * h;
        in.touchId = 1 + int(e.tfinger.fingerId & 0x7fffffff);  // 0 is the mouse's touch point
        return push(out, e.tfinger.windowID, in);
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        in.kind = down ? K::KeyDown : K::KeyUp;
        in.keyCode = keyCodeFromSdl(e.key.keysym.sym);
        if (in.keyCode == 0) return;
        push(out, e.key.windowID, in);
        if (!e.key.repeat) tiltFromArrows(e.key.keysym.sym, down, e.key.windowID, out);
        return;
      }
      case SDL_TEXTINPUT:
        in.kind = K::TextInput;
        in.text = e.text.text;
        return push(out, e.text.windowID, in);
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            if (idOf(e.window.windowID) != 0) return;
            in.kind = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? K::Activate : K::Deactivate;
            return push(out, e.window.windowID, in);
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            in.kind = K::Resize;
            in.width = e.window.data1, in.height = e.window.data2;
            return push(out, e.window.windowID, in);
          case SDL_WINDOWEVENT_CLOSE:
            in.kind = K::WindowClose;
            return push(out, e.window.windowID, in);
          default: return;
        }
      default: return;
    }
  }

  // Left and right arrows held tilt the stand-in accelerometer: left positive, right negative.
  void tiltFromArrows(SDL_Keycode key, bool down, Uint32 sdlWindow, std::vector<WindowInput>& out) {
    if (key == SDLK_LEFT) left_ = down;
    else if (key == SDLK_RIGHT) right_ = down;
    else return;
    InputEvent tilt;
    tilt.kind = InputEvent::Kind::Tilt;
    tilt.x = (left_ ? kArrowTiltG : 0) - (right_ ? kArrowTiltG : 0);
    push(out, sdlWindow, tilt);
  }

  std::map<WindowId, SDL_Window*> windows_;
  WindowId nextId_ = 1;
  bool left_ = false, right_ = false;
  bool hand_ = false;
  SDL_Cursor* handCursor_ = nullptr;
  SDL_Cursor* arrowCursor_ = nullptr;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace rt
