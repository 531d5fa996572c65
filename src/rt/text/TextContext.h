#pragma once
// The pango context all text layout runs on. Pango is not thread safe, so the context belongs
// to the thread that first asks for it (the program thread); a call from any other thread
// throws IllegalOperationError instead of corrupting pango's caches.
#include <string>

extern "C" {
typedef struct _PangoContext PangoContext;
}

namespace rt {

PangoContext* textPangoContext();
// Whether fontconfig knows a family of this name (case-insensitive).
bool fontFamilyInstalled(const std::string& family);

}  // namespace rt
