#pragma once
// How frames reach an SDL window. SDL's window surface is either the window system's plain
// framebuffer (shared memory on X11) or a texture drawn through SDL's GL renderer; where GL is a
// software rasteriser the texture costs about four times the CPU of the plain copy, so there the
// framebuffer is chosen. SKYREND_PRESENT=framebuffer or =texture forces a path; "auto" (or
// unset) chooses.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class PresentPath { Framebuffer, Texture };

// "framebuffer" or "texture"; nothing for "auto" and unknown names.
std::optional<PresentPath> forcedPresentPath(std::string_view setting);
// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
bool isSoftwareRenderer(std::string_view glRenderer);

struct PresentChoice {
  PresentPath path = PresentPath::Framebuffer;
  std::string reason;  // for the log
};

// Chooses the path and sets SDL's framebuffer hint for it; the video system must be started
// and no window surface made yet. Nothing where the video driver has only one path (all but
// X11) or SDL's own SDL_FRAMEBUFFER_ACCELERATION chooses, and SKYREND_PRESENT forces none.
std::optional<PresentChoice> choosePresentPath();

}  // namespace rt
