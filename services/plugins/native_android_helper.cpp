#include "services/plugins/native_android_helper.h"

#include <optional>

#include "engine/runtime/static_reset.h"

namespace Helper {

namespace {

struct Cache {
  std::optional<eng::AndroidJavaClass> hostActivityClass;
  std::optional<eng::AndroidJavaObject> hostActivity;
};

Cache& TheCache() {
  static Cache cache;
  static const bool registered = rt::StaticReset::Register([] { cache = Cache{}; });
  (void)registered;
  return cache;
}

}  // namespace

const eng::AndroidJavaClass& Native_AndroidHelper::HostActivityClass() {
  Cache& cache = TheCache();
  if (!cache.hostActivityClass) cache.hostActivityClass.emplace(eng::kAndroidPlayerClass);
  return *cache.hostActivityClass;
}

const eng::AndroidJavaObject& Native_AndroidHelper::HostActivity() {
  Cache& cache = TheCache();
  if (!cache.hostActivity) {
    cache.hostActivity = HostActivityClass().GetStatic<eng::AndroidJavaObject>("currentActivity");
  }
  return *cache.hostActivity;
}

}  // namespace Helper
