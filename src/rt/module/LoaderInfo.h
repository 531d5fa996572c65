#pragma once
// What a Loader knows about its content ("contentLoaderInfo"): the address, the declared size
// and frame rate, the kind of content and the registry its classes joined. Dispatches init and
// complete when the content is ready, ioError when it cannot be loaded, unload when unloaded.
#include <memory>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/module/ClassRegistry.h"

namespace rt {

class DisplayObject;

enum class ContentKind { None, Code, Bitmap, Scene, Bundle };

class LoaderInfo : public EventDispatcher {
 public:
  static constexpr const char* UNLOAD = "unload";

  std::string className() const override { return "LoaderInfo"; }

  const std::string& url() const { return url_; }
  ContentKind kind() const { return kind_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }
  // The document object once init has been dispatched, else nullptr.
  const std::shared_ptr<DisplayObject>& content() const { return content_; }
  // The registry the content's classes joined ("applicationDomain"); the host's for non-code content.
  ClassRegistry& classes() const { return classes_ ? *classes_ : *ClassRegistry::host(); }

  Value getProperty(const std::string& name) const override;
  bool hasProperty(const std::string& name) const override;

 private:
  friend class Loader;
  std::string url_;
  ContentKind kind_ = ContentKind::None;
  int width_ = 0;
  int height_ = 0;
  double frameRate_ = 0;
  std::shared_ptr<DisplayObject> content_;
  std::shared_ptr<ClassRegistry> classes_;
};

}  // namespace rt
