#pragma once
// The rewarded-video manager's three overlays (opt-in, success, failure): packaged scene files
// found through FileStorage, loaded as data only, searched once for their text fields and the
// four buttons the manager answers, sized for the stage and put on top of it. A module that
// does not load stays absent for the run; every operation on an absent overlay does nothing.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/StageButtonAdapter.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Loader;
class Stage;
class TextField;
}  // namespace rt

namespace morvane::advertising {

class RewardOverlays {
 public:
  enum class Role { OptIn, Success, Failure };

  // What the four buttons run.
  struct Buttons {
    std::function<void()> claimReward, cancel, closeFailure, closeConfirmation;
  };

  // The module names by role, without "-l" / "-p" and ".dat".
  static std::string moduleName(Role role);

  RewardOverlays(rt::Stage* stage, Buttons buttons);
  ~RewardOverlays();
  RewardOverlays(const RewardOverlays&) = delete;
  RewardOverlays& operator=(const RewardOverlays&) = delete;

  // Starts loading the three modules (failure, success, opt-in) for the orientation.
  void load(bool landscape);

  // The texts of the three roles; written at once into the fields found so far, and into
  // fields found later when their module loads.
  void setTexts(const std::string& title, const std::string& offer, const std::string& confirmation);

  const std::shared_ptr<rt::DisplayObject>& overlay(Role role) const { return overlays_[index(role)]; }
  bool loaded(Role role) const { return overlay(role) != nullptr; }
  bool onStage(Role role) const;
  // Scales to the stage only under the setting `stg` "noScaleForced".
  void size(Role role);
  void addOnTop(Role role);
  // True when it was on the stage.
  bool remove(Role role);

 private:
  static std::size_t index(Role role) { return static_cast<std::size_t>(role); }
  void loadOne(Role role);
  void onLoaded(Role role);
  void search(rt::DisplayObjectContainer& container);
  void take(const std::shared_ptr<rt::DisplayObject>& child);

  rt::Stage* stage_;
  Buttons buttons_;
  bool landscape_ = true;
  std::array<std::shared_ptr<rt::DisplayObject>, 3> overlays_;
  std::array<std::shared_ptr<rt::Loader>, 3> loaders_;
  // The fields of the title, offer and confirmation, and their texts.
  std::array<std::shared_ptr<rt::TextField>, 3> fields_;
  std::array<std::string, 3> texts_{"initial", "initial", "initial"};
  std::vector<std::unique_ptr<ui::StageButtonAdapter>> wired_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::advertising
