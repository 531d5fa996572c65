#pragma once
// The names the game asks the asset catalogue for, written out independently of the
// catalogue: the aircraft table's kinds and every family and single name the game composes.
#include <string>
#include <string_view>
#include <vector>

#include "game/library/Catalogue.h"

namespace skyrend::library::contract {

struct Kind {
  std::string_view lnk;
  std::string_view type;    // "F", "B", "T", "D", "V" or "OBJECT"
  std::string_view nation;  // "NL", "FR", "DE", "EN", "US" or "NaN"
};

// The 57 kinds of the aircraft table, in table order.
const std::vector<Kind>& aircraftKinds();

struct Name {
  std::string name;
  AssetKind kind;
};

// The library animations of the history films, each of 384 x 288 frames.
const std::vector<std::string_view>& filmNames();

// Every name of the contract with the kind the game asks for it as.
const std::vector<Name>& allNames();

}  // namespace skyrend::library::contract
