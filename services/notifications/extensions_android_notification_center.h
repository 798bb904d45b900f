// The application's own Java extension for notifications ("Extensions_Android_Notification_Center"
// in its Android code), reached over the engine's Android bridge: made once from the current
// activity's application context and its notification service, then asked whether
// notifications are enabled, for the application or for one channel. Every failure is logged
// and answered "enabled": the check never stands in the way when it cannot ask.
//
//   if (Extensions_Android_Notification_Center::Initialize()) { ... }
//   bool on = Extensions_Android_Notification_Center::AreNotificationsEnabled("game_channel0");
//
// rt::StaticReset forgets the extension object. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/android_bridge.h"

namespace LocalNotification::Android {

class Extensions_Android_Notification_Center {
 public:
  // The Java class of the extension.
  static constexpr std::string_view kJavaClass = "Extensions_Android_Notification_Center";

  // True at once once made; otherwise makes the extension object (false, logged, on any
  // failure of the bridge).
  static bool Initialize();
  static bool IsInitialized();
  // True before Initialize, and whenever the extension cannot answer (logged).
  static bool AreNotificationsEnabled();
  static bool AreNotificationsEnabled(const std::string& channelId);
  // The extension object; null before Initialize.
  static eng::AndroidJavaObject ExtensionsObject();
};

}  // namespace LocalNotification::Android
