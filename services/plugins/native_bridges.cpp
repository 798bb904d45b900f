/*
 * Carries a permission-settings call and a test toast from C++ to Java. The settings call goes
 * from CorvelNative through the cached ICorvelNative to the utility class, with the activity as
 * its argument. The toast needs SetTest first, which fills the two handles that CallShowToast
 * reads. Both halves keep their handles in function-local statics that a registered reset empties.
 */
#include "services/plugins/native_bridges.h"

#include "engine/core/log.h"
#include "engine/platform/android_runnable.h"
#include "engine/runtime/static_reset.h"
#include "services/plugins/native_android_helper.h"

namespace CorvelNative {

namespace native_bridges {

struct Cache {
  std::unique_ptr<ICorvelNative> native;
  std::optional<eng::AndroidJavaClass> utility;
};

Cache& Shared() {
  static Cache cache;
  static const bool registered = rt::StaticReset::Register([] { cache = Cache{}; });
  (void)registered;
  return cache;
}

}  // namespace native_bridges

const eng::AndroidJavaClass& CorvelNative_Android::CorvelNativeUtil() {
  auto& cache = native_bridges::Shared();
  if (!cache.utility) cache.utility.emplace(kUtilityClass);
  return *cache.utility;
}

void CorvelNative_Android::GotoNotificationPermission() {
  CorvelNativeUtil().CallStatic("GotoNotificationPermission",
                                Helper::Native_AndroidHelper::HostActivity());
}

ICorvelNative& CorvelNative::Native() {
  auto& cache = native_bridges::Shared();
  // Picks the implementation behind the interface; the returned reference ends with the next cache
  // reset.
  if (!cache.native) cache.native = std::make_unique<CorvelNative_Android>();
  return *cache.native;
}

}  // namespace CorvelNative

namespace Corvel::Native {

namespace native_bridges {

struct ToastBridge {
  eng::AndroidJavaObject activityContext;
  eng::AndroidJavaObject javaClassInstance;
};

ToastBridge& Bridge() {
  static ToastBridge bridge;
  static const bool registered = rt::StaticReset::Register([] { bridge = ToastBridge{}; });
  (void)registered;
  return bridge;
}

}  // namespace native_bridges

// Reads the activity anew on each call instead of through the cached helper, so a further call
// takes up a recreated activity.
void Native_Android::SetTest() {
  auto& bridge = native_bridges::Bridge();
  {
    eng::AndroidJavaClass player(eng::kAndroidPlayerClass);
    try {
      bridge.activityContext = player.GetStatic<eng::AndroidJavaObject>("currentActivity");
    } catch (...) {
      // The class handle is released on this path too, and the bare rethrow passes the same
      // exception on.
      player.Dispose();
      throw;
    }
    player.Dispose();
  }
  eng::AndroidJavaClass plugin(kToastPluginClass);
  try {
    bridge.javaClassInstance = plugin.CallStatic<eng::AndroidJavaObject>("instance");
    bridge.javaClassInstance.Call("setContext", bridge.activityContext);
  } catch (...) {
    plugin.Dispose();
    throw;
  }
  plugin.Dispose();
}

void Native_Android::CallShowToast(const std::string& text) {
  auto& bridge = native_bridges::Bridge();
  // A SetTest that stopped between its two steps can leave the activity set and the plug-in
  // instance empty, so both are tested.
  if (!bridge.activityContext || !bridge.javaClassInstance) {
    eng::Log::Write(eng::LogLevel::Warning,
                    "Native_Android: no test plug-in yet; the toast is ignored");
    return;
  }
  // The runnable holds its own copies of the instance and the text: it runs on the Android UI
  // thread, perhaps after this call has returned, and must not read the shared bridge there.
  eng::AndroidJavaObject instance = bridge.javaClassInstance;
  bridge.activityContext.Call("runOnUiThread",
                              std::make_shared<eng::AndroidJavaRunnable>(
                                  [instance, text] { instance.Call("ShowToast", text); }));
}

void Test_Android_Native::Start() {
  try {
    Native_Android::SetTest();
  } catch (const std::exception& failure) {
    eng::Log::Write(eng::LogLevel::Error, failure.what());
  }
}

void Test_Android_Native::OnToast(const std::string& text) {
  try {
    Native_Android::CallShowToast(text);
  } catch (const std::exception& failure) {
    eng::Log::Write(eng::LogLevel::Error, failure.what());
  }
}

}  // namespace Corvel::Native
