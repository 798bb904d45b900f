/*
 * Obtains a Java helper object once and asks it whether notifications are enabled, for the
 * application or for one channel. Initialize has to succeed before a query reaches Java; until
 * then, or when the call fails, the queries answer true. The flag and the object live in one
 * static state shared by these functions.
 */
#include "services/notifications/extensions_android_notification_center.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace LocalNotification::Android {

namespace extensions_android_notification_center_detail {

struct State {
  bool s_Initialized = false;
  eng::AndroidJavaObject s_AndroidNotificationExtensions;
};

State& Center() {
  static State state;
  // A static reset assigns a fresh State, dropping the Java object and clearing the flag together,
  // so the next Initialize fetches the helper again.
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

}  // namespace extensions_android_notification_center_detail

namespace detail = extensions_android_notification_center_detail;

bool Extensions_Android_Notification_Center::Initialize() {
  detail::State& state = detail::Center();
  // Repeated calls cost no Java work after a success, while a failed attempt leaves the flag false
  // and the next call tries again.
  if (state.s_Initialized) return true;
  try {
    const eng::AndroidJavaObject activity =
        eng::AndroidJavaClass(eng::kAndroidPlayerClass)
            .GetStatic<eng::AndroidJavaObject>("currentActivity");
    const auto context = activity.Call<eng::AndroidJavaObject>("getApplicationContext");
    const auto service =
        context.Call<eng::AndroidJavaObject>("getSystemService", std::string("notification"));
    state.s_AndroidNotificationExtensions =
        eng::AndroidJavaClass(kJavaClass)
            .CallStatic<eng::AndroidJavaObject>("getExtensionsImpl", context, service);
    // Set only after the object is stored, so an exception in any step above leaves the queries on
    // their default answer.
    state.s_Initialized = true;
    return true;
  } catch (const std::exception& failure) {
    eng::Log::Error(std::string("Failed to initialize Android notification extensions: ") +
                    failure.what());
    state.s_Initialized = false;
    return false;
  }
}

bool Extensions_Android_Notification_Center::IsInitialized() {
  return detail::Center().s_Initialized;
}

// Holds a default-constructed object until Initialize succeeds, so check IsInitialized first.
eng::AndroidJavaObject Extensions_Android_Notification_Center::ExtensionsObject() {
  return detail::Center().s_AndroidNotificationExtensions;
}

bool Extensions_Android_Notification_Center::AreNotificationsEnabled() {
  const detail::State& state = detail::Center();
  if (!state.s_Initialized) return true;
  try {
    return state.s_AndroidNotificationExtensions.Call<bool>("areNotificationsEnabled");
  } catch (const std::exception& failure) {
    eng::Log::Error(std::string("Failed to check if notifications are enabled: ") + failure.what());
    return true;
  }
}

bool Extensions_Android_Notification_Center::AreNotificationsEnabled(const std::string& channelId) {
  const detail::State& state = detail::Center();
  if (!state.s_Initialized) return true;
  try {
    // Passing the channel id selects the Java overload for a single channel.
    return state.s_AndroidNotificationExtensions.Call<bool>("areNotificationsEnabled", channelId);
  } catch (const std::exception& failure) {
    eng::Log::Error("Failed to check if notifications are enabled for channel " + channelId + ": " +
                    failure.what());
    return true;
  }
}

}  // namespace LocalNotification::Android
