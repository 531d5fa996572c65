/*
 * Decides whether frames reach the window through a plain framebuffer or a GL texture. A forced
 * setting wins; failing that, on X11, a throwaway GL context is made and its renderer name tells
 * software from hardware drawing. The result is handed to SDL as a hint and returned with a reason
 * for the log.
 */
#include "rt/backend/sdl/PresentPath.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace rt {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;

std::string lowered(std::string_view text) {
  std::string out(text);
  // The parameter is unsigned char because std::tolower is undefined for negative char values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// The GL_RENDERER of a context made on a hidden window; nothing when GL cannot be had.
std::optional<std::string> glRendererName() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return std::nullopt;
  std::optional<std::string> name;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // The text belongs to GL, so it is copied into name before the context is deleted.
    if (const unsigned char* text = getString ? getString(kGlRenderer) : nullptr)
      name = reinterpret_cast<const char*>(text);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return name;
}

PresentChoice chooseByProbe() {
  std::optional<std::string> renderer = glRendererName();
  // No usable GL is not an error: the framebuffer path needs none.
  if (!renderer) return {PresentPath::Framebuffer, "no GL context could be made"};
  if (isSoftwareRenderer(*renderer))
    return {PresentPath::Framebuffer, "GL renderer \"" + *renderer + "\" is a software rasteriser"};
  return {PresentPath::Texture, "GL renderer \"" + *renderer + "\""};
}

}  // namespace

std::optional<PresentPath> forcedPresentPath(std::string_view setting) {
  std::string name = lowered(setting);
  if (name == "framebuffer") return PresentPath::Framebuffer;
  if (name == "texture") return PresentPath::Texture;
  return std::nullopt;
}

bool isSoftwareRenderer(std::string_view glRenderer) {
  static constexpr std::array<std::string_view, 5> kSoftware{"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                             "swiftshader"};
  // Markers are lower case and looked for anywhere in the name, so "llvmpipe (LLVM, 256 bits)"
  // counts as software.
  std::string name = lowered(glRenderer);
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view marker) { return name.find(marker) != std::string::npos; });
}

std::optional<PresentChoice> choosePresentPath() {
  const char* setting = std::getenv("SKYREND_PRESENT");
  auto setHint = [](PresentPath path, SDL_HintPriority priority) {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, path == PresentPath::Texture ? "1" : "0", priority);
  };
  if (auto forced = forcedPresentPath(setting ? setting : "")) {
    // Override priority beats an SDL_FRAMEBUFFER_ACCELERATION variable in the environment, which a
    // hint of normal priority would not.
    setHint(*forced, SDL_HINT_OVERRIDE);
    return PresentChoice{*forced, std::string("SKYREND_PRESENT=") + setting};
  }
  // Only X11 offers both paths; elsewhere, or where SDL's own variable chooses, SDL's choice stands.
  if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11" ||
      std::getenv("SDL_FRAMEBUFFER_ACCELERATION"))
    return std::nullopt;
  PresentChoice choice = chooseByProbe();
  // An unknown value does not stop the run: the probe's choice stands and the reason mentions the
  // value.
  if (setting && *setting && lowered(setting) != "auto")
    choice.reason += "; SKYREND_PRESENT=\"" + std::string(setting) + "\" is not framebuffer, texture or auto";
  setHint(choice.path, SDL_HINT_NORMAL);
  return choice;
}

}  // namespace rt
