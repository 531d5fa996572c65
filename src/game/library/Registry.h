#pragma once
// The catalogue's table: link name -> kind and the routine that makes a fresh item.
// Each art family adds its names here once, when the catalogue is first used.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/library/Catalogue.h"

namespace skyrend::library {

using DrawingMaker = std::function<std::shared_ptr<rt::DisplayObject>()>;
using PictureMaker = std::function<std::shared_ptr<rt::BitmapData>()>;
using SoundMaker = std::function<std::shared_ptr<rt::Sound>()>;

class Registry {
 public:
  void addDrawing(std::string name, DrawingMaker make);
  void addPicture(std::string name, PictureMaker make);
  void addSound(std::string name, SoundMaker make);

  struct Entry {
    AssetKind kind;
    DrawingMaker drawing;
    PictureMaker picture;
    SoundMaker sound;
  };
  const Entry* find(std::string_view name) const;
  const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

 private:
  void add(std::string name, Entry entry);
  std::map<std::string, Entry, std::less<>> entries_;
};

// The art families, each in its own file.
void addAircraftArt(Registry& r);
void addHudArt(Registry& r);
void addInterfaceArt(Registry& r);
void addDeskArt(Registry& r);
void addEffectsArt(Registry& r);
void addPickupArt(Registry& r);
void addGroundPictures(Registry& r);
void addMenuPictures(Registry& r);
void addFilmArt(Registry& r);
void addSounds(Registry& r);

}  // namespace skyrend::library
