#pragma once
// The link handlers of the store contexts. Each opens every link through the system's link
// opener except its own store scheme (compared exactly), which goes to a native store call.
#include <memory>

#include "mvgamewrapper/urlHandlers/IURLHandler.h"

namespace morvane::mvgamewrapper::urlHandlers {

// Records statistic 6 with the link's rest, then opens it.
std::shared_ptr<IURLHandler> StandardURLHandler();
// "nookdetails": the Nook shop's product details of the rest; statistic 6 first.
std::shared_ptr<IURLHandler> NookURLHandler();
// "nabidetails": the Nabi store page of the rest; statistic 6 first.
std::shared_ptr<IURLHandler> NabiURLHandler();
// "appplace": an Android view intent with the whole link; no statistic.
std::shared_ptr<IURLHandler> SnappCloudURLHandler();
// "something": dropped; no statistic.
std::shared_ptr<IURLHandler> iOSURLHandler();

}  // namespace morvane::mvgamewrapper::urlHandlers
