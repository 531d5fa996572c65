#pragma once
// Where a loader address points on this machine, and how far its contents are trusted.
//   "game", "scenes/picker.json"   a packaged file, in the install directory (appDir); a bare
//                                  name without an extension also finds "name.so"
//   "app:/name"                    the same, written out
//   "app-storage:/name"            the application storage directory (storageDir)
//   "/abs/path", "file:///abs"     a local file; its origin is the directory it lies in
// Names that would leave their directory ("..", NUL) are refused.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class AddressOrigin { Install, Storage, Elsewhere };

struct LocalAddress {
  std::string path;
  AddressOrigin origin;
};

// nullopt for an address that is not local (http:, ...) or a refused name (logged).
std::optional<LocalAddress> resolveLocalAddress(std::string_view address);
// Whether the address names a local file at all (it may still be refused by resolveLocalAddress).
bool isLocalAddress(std::string_view address);

}  // namespace rt
