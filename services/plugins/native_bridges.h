// Small calls into the app's Android code through the engine's Java bridge: the way to the
// app's notification-permission settings (the debug options ask for it), a test bridge that
// shows a toast through a test Java plug-in, and the iOS install-attribution calls, which do
// nothing on Android. Bridge errors reach the caller (Native_Android releases its class
// handles first). Main thread only, except the toast, which runs on the Android UI thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/platform/android_bridge.h"

namespace CorvelNative {

class ICorvelNative {
 public:
  virtual ~ICorvelNative() = default;
  virtual void GotoNotificationPermission() = 0;
};

// Calls the app's native utility class with the current activity.
class CorvelNative_Android final : public ICorvelNative {
 public:
  static constexpr const char* kUtilityClass = "com.corvel.plugins.CorvelNativeUtil";
  // The utility class's handle, made on first use and kept.
  static const eng::AndroidJavaClass& CorvelNativeUtil();
  void GotoNotificationPermission() override;
};

class CorvelNative_iOS final : public ICorvelNative {
 public:
  void GotoNotificationPermission() override {}
};

class CorvelNative_Standard final : public ICorvelNative {
 public:
  void GotoNotificationPermission() override {}
};

class CorvelNative {
 public:
  // The Android bridge, made on first use.
  static ICorvelNative& Native();
  static void GotoNotificationPermission() { Native().GotoNotificationPermission(); }
};

}  // namespace CorvelNative

namespace Corvel::Native {

// The toast test bridge: SetTest takes the activity and the test plug-in's instance; a toast
// is shown through "runOnUiThread" then the plug-in's "ShowToast". A toast asked for before a
// successful SetTest is ignored with a log line.
class Native_Android {
 public:
  static constexpr const char* kToastPluginClass = "com.corvel.plugins.ToastTestPlugin";
  static void SetTest();
  static void CallShowToast(const std::string& text);
};

// The test scene's component: SetTest when it starts, a toast on request; failures are logged
// as errors.
class Test_Android_Native final : public eng::Behaviour {
 public:
  void Start() override;
  void OnToast(const std::string& text);
};

}  // namespace Corvel::Native

class SkAdNetworkWrapper {
 public:
  enum class eCoarseConversionValue { low = 0, medium = 1, high = 2 };
  static void RegisterAppForAdNetworkAttribution() {}
  static void UpdatePostbackConversionValue(int32_t, eCoarseConversionValue, bool,
                                            std::function<void(std::string)>) {}
};
