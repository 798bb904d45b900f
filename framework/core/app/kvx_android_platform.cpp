#include "framework/core/app/kvx_android_platform.h"

#include <exception>
#include <string>

#include "engine/platform/application.h"
#include "framework/core/util/kvx_util_android.h"

namespace KVX::kvx_android_platform {

bool IsAndroid() {
  return eng::Application::platform() == eng::RuntimePlatform::Android;
}

bool TryGetSdkLevel(int& level) {
  if (!IsAndroid()) return false;
  const std::string text = KVXUtil::GetAndroidSDKVersion();
  if (text.empty()) return false;
  try {
    std::size_t used = 0;
    level = std::stoi(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

bool HasSoftNavigationBar() {
  return IsAndroid() && KVXUtil::IsAndroidSoftNavigationBar();
}

}  // namespace KVX::kvx_android_platform
