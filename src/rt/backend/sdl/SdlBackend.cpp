/*
 * Runs the frame loop's windows, input and cursor on SDL2. Windows are kept in a map under the
 * program's own ids, with 0 for the main window, and SDL's ids are turned into these as events are
 * translated. Polling drains SDL's queue into the caller's list, after any input made here in the
 * meantime. Frames are copied into SDL's window surface, whose kind is settled once in the
 * constructor, before a window exists. Placement works with outer rectangles, which include the
 * window manager's frame, while SDL itself is given client areas.
 */
#include <SDL2/SDL.h>

#include <map>
#include <stdexcept>

#include "rt/backend/Backend.h"
#include "rt/backend/sdl/PresentPath.h"
#include "rt/backend/sdl/SdlKeys.h"
#include "rt/backend/sdl/WindowPlacement.h"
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
    // Has to follow the start of the video system, whose driver it asks for, and precede the first
    // window surface, since the hint has no effect on a surface already made.
    if (auto choice = choosePresentPath())
      rt::log(std::string("present path: ") + (choice->path == PresentPath::Texture ? "texture" : "framebuffer") + " (" +
              choice->reason + ")");
    // Without this SDL need not send the SDL_TEXTINPUT events that translate() turns into text.
    SDL_StartTextInput();
  }
  ~SdlBackend() override {
    // Only the hand cursor was created here; the arrow is SDL's default cursor and stays SDL's.
    // Cursor and windows go before the video system that they depend on.
    if (handCursor_) SDL_FreeCursor(handCursor_);
    for (auto& [id, window] : windows_) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool realTime() const override { return true; }

  void openMainWindow(const std::string& title, int width, int height) override {
    ScreenRect place = centredIn(usableArea(0), width, height);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, width, height,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    windows_[0] = window;
    // Black until the first frame comes, never the window system's white.
    showBlack(window);
  }

  void resizeWindow(WindowId id, int width, int height) override {
    SDL_Window* w = find(id);
    if (!w) return;
    SDL_SetWindowSize(w, width, height);
    // Growing keeps the window's position, so its far edges may now lie beyond the usable area;
    // the rectangle is therefore measured after the new size is set, frame included.
    ScreenRect outer = keepInside(outerRect(w), usableArea(SDL_GetWindowDisplayIndex(w)));
    moveOuter(w, outer);
  }

  void pollInput(std::vector<WindowInput>& out) override {
    // Input made here goes first, so the Resize for a window opened at a reduced size comes ahead
    // of what SDL reports in this poll.
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, out);
  }

  void present(WindowId id, const SurfaceRef& frame) override {
    SDL_Window* window = find(id);
    if (!window || !frame) return;
    // Fetched anew for each frame, because SDL invalidates the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
      rt::log(std::string("cannot present a frame: ") + SDL_GetError());
      return;
    }
    frame.flush();
    // Around a resize the frame and the window can differ in size, so only the part they share is
    // copied: an 800x600 frame on a 1000x500 surface fills 800x500.
    int w = std::min(surface->w, frame.width()), h = std::min(surface->h, frame.height());
    SDL_LockSurface(surface);
    // Each side passes its own row length, since rows may be padded, and the window's pixel format
    // need not be ARGB.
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
    ScreenRect place = besideMainWindow(width, height);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!window) {
      rt::log(std::string("cannot open a window: ") + SDL_GetError());
      return -1;
    }
    // Ids count up from 1 and are not reused after a window closes, so an old id cannot come to
    // mean a newer window.
    WindowId id = nextId_++;
    windows_[id] = window;
    showBlack(window);
    if (place.width != width || place.height != height) {
      // Made smaller to fit the screen: its stage learns the size as from a resize.
      InputEvent resized;
      resized.kind = InputEvent::Kind::Resize;
      resized.width = place.width, resized.height = place.height;
      pending_.push_back({id, resized});
    }
    return id;
  }

  void closeWindow(WindowId id) override {
    // The main window cannot be closed this way; it stays until the destructor.
    if (id == 0) return;
    if (SDL_Window* w = find(id)) SDL_DestroyWindow(w);
    windows_.erase(id);
  }

  void setHandCursor(bool hand) override {
    // hand_ starts false, so cursors are first made when a hand is asked for, and repeated calls
    // with the same value cost nothing.
    if (hand == hand_) return;
    hand_ = hand;
    if (!handCursor_) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!arrowCursor_) arrowCursor_ = SDL_GetDefaultCursor();
    SDL_SetCursor(hand ? handCursor_ : arrowCursor_);
  }

 private:
  struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
  };
  // The window manager's frame around the window (none known: none).
  static Borders bordersOf(SDL_Window* window) {
    Borders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    return b;
  }
  static ScreenRect outerRect(SDL_Window* window) {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    Borders b = bordersOf(window);
    // A client area at (100,130) of 800x600, with a 30 pixel title bar and 1 pixel on the other
    // sides, gives (99,100) and 802x631.
    return {x - b.left, y - b.top, w + b.left + b.right, h + b.top + b.bottom};
  }
  static void moveOuter(SDL_Window* window, const ScreenRect& outer) {
    Borders b = bordersOf(window);
    // Undoes the shift made by outerRect(), because SDL positions a window by its client area.
    SDL_SetWindowPosition(window, outer.x + b.left, outer.y + b.top);
  }

  // The display's area less the desktop's panels, where the window system says.
  static ScreenRect usableArea(int display) {
    SDL_Rect r;
    // SDL reports a failed display lookup as a negative index, which becomes display 0 here. The
    // full bounds are tried only when the usable ones cannot be had, and the fixed size only after
    // both fail.
    if (SDL_GetDisplayUsableBounds(std::max(0, display), &r) != 0 && SDL_GetDisplayBounds(std::max(0, display), &r) != 0)
      return {0, 0, 1920, 1080};
    return {r.x, r.y, r.w, r.h};
  }

  // The client area of a new window of this size beside the main window (which may move), or
  // over it at its left edge where the screen is too narrow for both; made no larger than the
  // screen.
  ScreenRect besideMainWindow(int width, int height) {
    SDL_Window* main = find(0);
    if (!main) return centredIn(usableArea(0), width, height);
    Borders b = bordersOf(main);  // the new window gets a frame like the main window's
    int extraW = b.left + b.right, extraH = b.top + b.bottom;
    // The frame's extra is added to the wanted size for the placement and taken off the result
    // below. With 2 pixels of extra width, a 400 wide window is placed as 402 and, if not shrunk,
    // comes back as 400.
    SecondWindowPlacement place =
        placeSecondWindow(usableArea(SDL_GetWindowDisplayIndex(main)), outerRect(main), width + extraW, height + extraH);
    moveOuter(main, place.main);
    return {place.second.x + b.left, place.second.y + b.top, place.second.width - extraW, place.second.height - extraH};
  }

  // Fills a new window's surface with black and shows it.
  static void showBlack(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window);
  }

  SDL_Window* find(WindowId id) const {
    auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second;
  }

  WindowId idOf(Uint32 sdlWindowId) const {
    // An SDL id that matches no window in the map gives 0, so such input counts as the main
    // window's.
    for (const auto& [id, window] : windows_)
      if (SDL_GetWindowID(window) == sdlWindowId) return id;
    return 0;
  }

  void push(std::vector<WindowInput>& out, Uint32 sdlWindow, InputEvent event) {
    // Modifiers come from SDL's current key state, so pointer and touch input carries them as well
    // as keys.
    SDL_Keymod mods = SDL_GetModState();
    event.shift = mods & KMOD_SHIFT;
    event.ctrl = mods & KMOD_CTRL;
    event.alt = mods & KMOD_ALT;
    out.push_back({idOf(sdlWindow), std::move(event)});
  }

  // Appends what one SDL event means to the program: nothing for events it ignores, usually one
  // input, and two for an arrow key that also tilts.
  void translate(const SDL_Event& e, std::vector<WindowInput>& out) {
    using K = InputEvent::Kind;
    InputEvent in;
    switch (e.type) {
      case SDL_QUIT:
        // A request to quit the whole program is delivered as the closing of the main window.
        in.kind = K::WindowClose;
        out.push_back({0, in});
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also makes mouse events out of touches; these are dropped here and for motion, or
        // one finger would arrive both as pointer and as touch.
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
        // SDL gives finger positions as fractions of the window, so 0.25 across an 800 wide window
        // becomes 200. Without a window the size stays 0 and so does the position.
        in.x = e.tfinger.x * w, in.y = e.tfinger.y * h;
        in.touchId = 1 + int(e.tfinger.fingerId & 0x7fffffff);  // 0 is the mouse's touch point
        return push(out, e.tfinger.windowID, in);
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        in.kind = down ? K::KeyDown : K::KeyUp;
        in.keyCode = keyCodeFromSdl(e.key.keysym.sym);
        // A key without a code yields neither a key event nor a tilt.
        if (in.keyCode == 0) return;
        push(out, e.key.windowID, in);
        // Auto-repeat still sends KeyDown, but the tilt has not changed and is not sent again.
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
            // Focus counts for the main window only; second windows gain and lose it silently.
            if (idOf(e.window.windowID) != 0) return;
            in.kind = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? K::Activate : K::Deactivate;
            return push(out, e.window.windowID, in);
          // SDL sends this for sizes set by the program as well as by the user, so resizeWindow()
          // is reported back as input too.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            in.kind = K::Resize;
            in.width = e.window.data1, in.height = e.window.data2;
            return push(out, e.window.windowID, in);
          case SDL_WINDOWEVENT_CLOSE:
            in.kind = K::WindowClose;
            return push(out, e.window.windowID, in);
          case SDL_WINDOWEVENT_EXPOSED:
            // Unchanged frames are not presented again: show the last one where it was uncovered.
            if (SDL_Window* window = find(idOf(e.window.windowID))) SDL_UpdateWindowSurface(window);
            return;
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
    // Left alone gives 0.5, right alone -0.5, and both together 0. Releasing the last arrow sends
    // 0, which levels the device again.
    tilt.x = (left_ ? kArrowTiltG : 0) - (right_ ? kArrowTiltG : 0);
    push(out, sdlWindow, tilt);
  }

  // Owns the SDL windows: closeWindow() destroys one and erases its entry, and the destructor
  // destroys the rest.
  std::map<WindowId, SDL_Window*> windows_;
  std::vector<WindowInput> pending_;  // made here, delivered with the next input
  WindowId nextId_ = 1;
  bool left_ = false, right_ = false;
  bool hand_ = false;
  SDL_Cursor* handCursor_ = nullptr;
  SDL_Cursor* arrowCursor_ = nullptr;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace rt
