#pragma once
// An embedded web view over a rectangle of the stage. This one is simulated: it fetches the
// page with rt::URLLoader, shows the page's address and title in its viewport (a display
// object on top of the stage while attached), and knows the page's links, so tests can follow
// one as a user's tap would.
//
// Events: locationChanging (LocationChangeEvent, cancelable) before a navigation the page
// starts; when the page arrives, locationChange and then complete; error (ErrorEvent) when it
// cannot be fetched. loadURL() starts no locationChanging, as the classic view does.
// A view made while a code domain is current is disposed when the domain unloads.
#include <memory>
#include <string>
#include <vector>

#include "rt/event/EventDispatcher.h"
#include "rt/geom/Rectangle.h"

namespace rt {

class Sprite;
class Stage;
class TextField;
class URLLoader;

class StageWebView : public EventDispatcher {
 public:
  static bool isSupported() { return true; }

  StageWebView();
  ~StageWebView() override;
  std::string className() const override { return "StageWebView"; }

  const Rectangle& viewPort() const { return viewPort_; }
  void setViewPort(const Rectangle& rect);
  // Attaches the view to a stage (shown on top), or detaches it with nullptr.
  Stage* stage() const { return stage_; }
  void setStage(Stage* stage);

  void loadURL(const std::string& url);
  void reload();
  void stop();
  // Detaches the view and stops everything; no event arrives afterwards.
  void dispose();

  const std::string& location() const { return location_; }
  const std::string& title() const { return title_; }
  bool isLoading() const { return loading_; }

  // --- The simulation ---
  // The links of the page shown, absolute.
  const std::vector<std::string>& links() const { return links_; }
  // Follows a link as a tap on it would: locationChanging, and unless cancelled the view goes there.
  void simulateNavigate(const std::string& url);
  // The same for the page's link at the index; RangeError #2006 for a bad index.
  void simulateNavigate(std::size_t linkIndex);
  // What the view draws on the stage.
  const std::shared_ptr<Sprite>& display() const { return display_; }

 private:
  void fetch(const std::string& url);
  void arrived(const std::string& html);
  void redraw();

  Rectangle viewPort_;
  Stage* stage_ = nullptr;
  std::string location_;
  std::string title_;
  std::vector<std::string> links_;
  std::shared_ptr<URLLoader> loader_;
  std::shared_ptr<Sprite> display_;
  std::shared_ptr<TextField> addressText_;
  std::shared_ptr<TextField> titleText_;
  bool loading_ = false;
  bool disposed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
