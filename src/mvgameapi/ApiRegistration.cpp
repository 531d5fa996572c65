/*
 * Publishes MVGameAPI in the class registry under FULL_NAME, so that its static fields and methods
 * can be reached through the runtime. The field accessors go to apiState() each time they run and
 * keep no copy, so changes made on either side are seen at once, and the methods hand their
 * arguments on to the class's own functions.
 */
#include "mvgameapi/ApiState.h"
#include "mvgameapi/MVGameAPI.h"
#include "rt/module/ClassRegistry.h"
#include "rt/value/Error.h"

namespace morvane::mvgameapi {
namespace {

// A missing argument becomes an empty value, so a call with too few arguments does not read past
// the end.
rt::Value argument(const rt::Args& args, std::size_t i) { return i < args.size() ? args[i] : rt::Value(); }

}  // namespace

void MVGameAPI::registerClass(rt::ClassRegistry& registry) {
  // VERSION has no setter. For platform, an empty value and nullopt stand for each other, so it
  // can be unset again.
  registry.add(FULL_NAME)
      .staticField("VERSION", [] { return rt::Value(VERSION); })
      .staticField(
          "platform", [] { return apiState().platform ? rt::Value(*apiState().platform) : rt::Value(); },
          [](const rt::Value& v) { apiState().platform = v.isNone() ? std::nullopt : std::optional(v.toString()); })
      .staticField(
          "playerName", [] { return rt::Value(apiState().playerName); },
          [](const rt::Value& v) { apiState().playerName = v.toString(); })
      .staticField(
          "wrapperAPI", [] { return apiState().wrapperAPI; }, [](const rt::Value& v) { apiState().wrapperAPI = v; })
      .staticField(
          "config", [] { return rt::Value(apiState().config); },
          [](const rt::Value& v) {
            // The cast yields null for an empty value as well as for a wrong type, hence the extra
            // isNone test: an empty value clears the config, and a wrong type throws before the
            // state is touched.
            auto config = v.as<ConfigAPI>();
            if (!v.isNone() && !config) throw rt::TypeError("Type Coercion failed: cannot convert to ConfigAPI.", 1034);
            apiState().config = config;
          })
      .staticField(
          "gameHandlesBackButton", [] { return rt::Value(apiState().gameHandlesBackButton); },
          [](const rt::Value& v) { apiState().gameHandlesBackButton = v.truthy(); })
      .staticMethod("__containerReady",
                    [](const rt::Args& args) {
                      // Anything that is not a function is passed on as an empty Fn, so
                      // containerReady runs either way.
                      rt::Value callback = argument(args, 0);
                      containerReady(callback.isFn() ? callback.asFn() : rt::Fn());
                      return rt::Value();
                    })
      .staticMethod("__onContainerMessage",
                    [](const rt::Args& args) {
                      onContainerMessage(argument(args, 0).toString());
                      return rt::Value();
                    })
      .staticMethod("__dispose", [](const rt::Args&) {
        dispose();
        return rt::Value();
      });
}

}  // namespace morvane::mvgameapi
