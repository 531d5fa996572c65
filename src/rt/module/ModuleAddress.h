#pragma once
// Where a loader address points on this machine, and how far its contents are trusted. On
// top of the forms of rt/net/Address.h ("game", "scenes/picker.json" in the install directory,
// "app-storage:/name" in the storage directory; names that would leave them are refused):
//   a bare name without an extension also finds "name.so" (a packaged code module)
//   "app:/name"                    a packaged file, written out
//   "/abs/path", "file:///abs"     a local file; its origin is the directory it lies in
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

}  // namespace rt
