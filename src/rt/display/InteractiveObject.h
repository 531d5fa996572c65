#pragma once
// A display object that can receive pointer, key and focus events.
#include "rt/display/DisplayObject.h"

namespace rt {

class InteractiveObject : public DisplayObject {
 public:
  std::string className() const override { return "InteractiveObject"; }
  InteractiveObject* asInteractive() override { return this; }

  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool doubleClickEnabled() const { return doubleClickEnabled_; }
  void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
  bool tabEnabled() const { return tabEnabled_; }
  void setTabEnabled(bool v) { tabEnabled_ = v; }
  // Whether a pointer over this object shows the hand cursor (Sprite: buttonMode && useHandCursor).
  virtual bool showsHandCursor() const { return false; }

  Value getProperty(const std::string& name) const override;
  void setProperty(const std::string& name, const Value& value) override;
  bool hasProperty(const std::string& name) const override;

 private:
  bool mouseEnabled_ = true;
  bool doubleClickEnabled_ = false;
  bool tabEnabled_ = false;
};

}  // namespace rt
