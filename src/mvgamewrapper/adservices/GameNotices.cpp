#include "mvgamewrapper/adservices/GameNotices.h"

#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/MVGameWrapper.h"

namespace morvane::advertising {

NoticeSink hostNotices() {
  return [](const std::string& notice) {
    if (auto& controller = mvgamewrapper::MVGameWrapper::appController) controller->notifyGame(notice);
  };
}

}  // namespace morvane::advertising
