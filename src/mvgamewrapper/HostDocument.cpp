#include "mvgamewrapper/HostDocument.h"

#include <fstream>
#include <sstream>

#include "mvgamewrapper/MVGameWrapper.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/log/Log.h"

namespace morvane::mvgamewrapper {

std::shared_ptr<rt::DisplayObject> makeHostDocument(rt::Application&) {
  const std::string& path = rt::runtimeOptions().descriptorPath;
  std::ifstream in(path, std::ios::binary);
  if (!in) rt::log("[host] The application descriptor " + path + " cannot be read; every setting is absent.");
  std::stringstream text;
  text << in.rdbuf();
  return std::make_shared<MVGameWrapper>(text.str());
}

}  // namespace morvane::mvgamewrapper
