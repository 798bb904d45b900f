#include "services/manager_local_notification.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/frame_waits.h"

namespace Corvel::Plugins {

eng::task::Task<void> Manager_Local_Notification::NotificationAuthorizationRequest() {
  ++_authorizationRequests;
  co_await eng::task::NextFrame();
}

void Manager_Local_Notification::GotoNotificationSetting() {
  if (eng::Application::platform() != eng::RuntimePlatform::Android) return;
  try {
    const auto activity =
        eng::AndroidJavaClass(eng::kAndroidPlayerClass).GetStatic<eng::AndroidJavaObject>("currentActivity");
    const std::string packageName = activity.Call<std::string>("getPackageName");
    const int32_t sdk = eng::AndroidJavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT");
    std::optional<eng::AndroidJavaObject> intent;
    if (sdk >= 26) {
      intent.emplace("android.content.Intent", std::string("android.settings.APP_NOTIFICATION_SETTINGS"));
      intent->Call<eng::AndroidJavaObject>("putExtra", std::string("android.provider.extra.APP_PACKAGE"), packageName);
    } else {
      const auto uri = eng::AndroidJavaClass("android.net.Uri")
                           .CallStatic<eng::AndroidJavaObject>("fromParts", std::string("package"), packageName,
                                                               eng::AndroidJavaObject());
      intent.emplace("android.content.Intent", std::string("android.settings.APPLICATION_DETAILS_SETTINGS"), uri);
    }
    activity.Call("startActivity", *intent);
    eng::Log::Info("[Notification] OpenNotification Settings Completed.");
  } catch (const rt::Exception& e) {
    eng::Log::Error(std::string("[Notification] OpenNotification Settings Error: ") + std::string(e.Message()));
  }
}

void Manager_Local_Notification::RequireInitialized() const {
  if (!_initialized) throw rt::InvalidOperationException("Must call Initialize() first.");
}

bool Manager_Local_Notification::ContainNotification(int32_t id) const {
  RequireInitialized();
  return std::any_of(_pending.begin(), _pending.end(), [id](const Local_Notification& n) { return n.Id == id; });
}

void Manager_Local_Notification::CancelNotification(int32_t id) {
  RequireInitialized();
  std::erase_if(_pending, [id](const Local_Notification& n) { return n.Id == id; });
}

void Manager_Local_Notification::CancelAllNotifications() {
  RequireInitialized();
  _pending.clear();
}

int32_t Manager_Local_Notification::SendNotification(std::optional<int32_t> id, std::string title, std::string body,
                                                     std::optional<double> delaySeconds, bool repeat) {
  RequireInitialized();
  if (title.empty() && body.empty()) return -1;
  const int32_t useId = id.value_or(_nextId++);
  std::erase_if(_pending, [useId](const Local_Notification& n) { return n.Id == useId; });
  _pending.push_back({useId, std::move(title), std::move(body), delaySeconds.value_or(0.0), repeat});
  return useId;
}

}  // namespace Corvel::Plugins
