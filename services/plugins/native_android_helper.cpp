/*
 * Keeps the player class handle and the current activity together in one function-local static
 * cache. HostActivity fills its half through HostActivityClass, and a registered reset empties
 * both, which ends the life of references handed out before it.
 */
#include "services/plugins/native_android_helper.h"

#include <optional>

#include "engine/runtime/static_reset.h"

namespace Helper {

namespace {

struct NativeAndroidCache {
  std::optional<eng::AndroidJavaClass> hostActivityClass;
  std::optional<eng::AndroidJavaObject> hostActivity;
};

NativeAndroidCache& NativeAndroidHelperCache() {
  static NativeAndroidCache cache;
  static const bool registered = rt::StaticReset::Register([] { cache = NativeAndroidCache{}; });
  (void)registered;
  return cache;
}

}  // namespace

const eng::AndroidJavaClass& Native_AndroidHelper::HostActivityClass() {
  NativeAndroidCache& cache = NativeAndroidHelperCache();
  if (!cache.hostActivityClass) cache.hostActivityClass.emplace(eng::kAndroidPlayerClass);
  return *cache.hostActivityClass;
}

const eng::AndroidJavaObject& Native_AndroidHelper::HostActivity() {
  NativeAndroidCache& cache = NativeAndroidHelperCache();
  // A read that throws leaves the optional empty, so the next call tries again.
  if (!cache.hostActivity) {
    cache.hostActivity = HostActivityClass().GetStatic<eng::AndroidJavaObject>("currentActivity");
  }
  return *cache.hostActivity;
}

}  // namespace Helper
