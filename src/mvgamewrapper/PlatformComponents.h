#pragma once
// The platform components the host uses directly: the rate prompt, local notifications, audio
// enhancement and the Nook shop. Each is a native extension; a component missing from the
// build counts as not supported and its calls do nothing.
#include <functional>
#include <memory>
#include <string>

namespace rt {
class ExtensionContext;
}

namespace morvane::mvgamewrapper {

class PlatformComponent {
 public:
  explicit PlatformComponent(const char* extensionId);
  bool isSupported();
  // The component's context, made on first use; none when the extension is missing.
  rt::ExtensionContext* context();

 private:
  const char* extensionId_;
  std::shared_ptr<rt::ExtensionContext> context_;
};

struct RatePrompt {
  static PlatformComponent& component();
  // The prompt's texts and its four numeric conditions, in the component's order.
  static void setup(const std::string& appId, const std::string& title, const std::string& message,
                    const std::string& rateLabel, const std::string& laterLabel, const std::string& neverLabel,
                    int daysUntilPrompt, int eventsUntilPrompt, int launchesUntilPrompt, int daysUntilReminder);
  // Counts one event toward the prompt.
  static void incrementEventCount();
  // Whether the counted events meet the prompt's conditions; false without the component.
  static bool conditionsMet();
};

struct LocalNotifications {
  static PlatformComponent& component();
  static void schedule(int id, double delaySeconds, const std::string& title, const std::string& message,
                       const std::string& action = "", const std::string& payloadJson = "null");
  // Each notice that arrives (type, then the notification's JSON detail).
  static void listen(std::function<void(const std::string& type, const std::string& detail)> onNotice);
};

struct AudioEnhancement {
  static PlatformComponent& component();
  static void enable();
};

struct NookShop {
  static void showProductDetails(const std::string& storeId);
};

}  // namespace morvane::mvgamewrapper
