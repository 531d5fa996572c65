/*
 * Holds the state of one dispatch, and the error variant built on it. Code that receives an event
 * steers it through the stop and prevent methods, which only set flags; EventDispatcher, as a
 * friend, can read those flags and change the phase and targets, which have no public setters.
 * resetForDispatch returns that state to its starting values, so an event can be sent again
 * without old flags.
 */
#pragma once
// The base event: a type, bubbling and cancelable flags, the phase and the targets of a dispatch.
#include <memory>
#include <string>

#include "rt/value/Object.h"

namespace rt {

class EventDispatcher;

class Event {
 public:
  // The numbers matter: formatToString prints them, so AtTarget shows as eventPhase=2.
  enum class Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* EXIT_FRAME = "exitFrame";
  static constexpr const char* FRAME_CONSTRUCTED = "frameConstructed";
  static constexpr const char* RENDER = "render";
  static constexpr const char* ADDED = "added";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* INIT = "init";
  static constexpr const char* OPEN = "open";
  static constexpr const char* SOUND_COMPLETE = "soundComplete";
  static constexpr const char* LOCATION_CHANGE = "locationChange";
  static constexpr const char* MOUSE_LEAVE = "mouseLeave";
  static constexpr const char* FULLSCREEN = "fullScreen";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
  virtual ~Event() = default;
  // A plain copy takes the phase, targets and flags along; the base clone() rebuilds from the
  // constructor arguments instead.
  Event(const Event&) = default;
  Event& operator=(const Event&) = delete;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  Phase eventPhase() const { return phase_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  void stopPropagation() { stopped_ = true; }
  // Sets both flags, so an immediate stop also counts as stopping propagation.
  void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }
  // Only a cancelable event can be prevented.
  void preventDefault() {
    if (cancelable_) prevented_ = true;
  }
  bool isDefaultPrevented() const { return prevented_; }

  // A fresh copy with the same type and fields, not yet dispatched.
  virtual std::unique_ptr<Event> clone() const;
  // [Event type="x" bubbles=false cancelable=false eventPhase=2]
  virtual std::string toString() const;

 protected:
  // Builds the classic "[ClassName type=... bubbles=... cancelable=... eventPhase=... extra]" text.
  std::string formatToString(const std::string& className, const std::string& extraFields = "") const;

 private:
  friend class EventDispatcher;
  void resetForDispatch();

  std::string type_;
  bool bubbles_;
  bool cancelable_;
  Phase phase_ = Phase::None;
  // Not owned: a plain pointer does not keep the dispatcher alive, so don't use it after the
  // dispatcher is gone.
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopped_ = false;
  bool stoppedImmediately_ = false;
  bool prevented_ = false;
  // Left alone by resetForDispatch, unlike the phase, targets and flags above, so a reset does not
  // lose it.
  bool dispatched_ = false;
};

// Events that carry a text and an error id (IOErrorEvent, SecurityErrorEvent, ErrorEvent).
class ErrorEvent : public Event {
 public:
  // The type string also decides the class name that toString prints, so a type other than the two
  // below prints as ErrorEvent.
  static constexpr const char* ERROR = "error";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";

  ErrorEvent(std::string type, std::string text = "", int errorID = 0, bool bubbles = false, bool cancelable = false);
  const std::string& text() const { return text_; }
  int errorID() const { return errorID_; }
  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

 private:
  std::string text_;
  int errorID_;
};

}  // namespace rt
