#pragma once
// The pango context all text layout runs on. Pango is not thread safe, so the context belongs
// to the thread that first asks for it (the program thread); a call from any other thread
// throws IllegalOperationError instead of corrupting pango's caches. Fonts a program brings
// (registerFontBytes) join fontconfig's application fonts.
#include <cstdint>
#include <string>
#include <vector>

extern "C" {
typedef struct _PangoContext PangoContext;
}

namespace rt {

PangoContext* textPangoContext();
// Whether fontconfig knows a family of this name (case-insensitive).
bool fontFamilyInstalled(const std::string& family);
// Makes the TrueType or OpenType font in the bytes usable under its family name for the rest of
// the run; gives the families it brought, none when the bytes are no font.
std::vector<std::string> registerFontBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace rt
