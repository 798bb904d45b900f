#include "framework/core/util/kvx_util_android.h"

#include <utility>

#include "engine/platform/application.h"
#include "engine/runtime/number_parse.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/util/kvx_util_encoding.h"

namespace KVX::KVXUtil {

namespace kvx_util_android_detail {

struct Caches {
  std::string cachedAndroidSDKVersion;
  std::string cachedAndroidOSVersion;
  std::string cachedAndroidDeviceModel;
  std::string cachedAndroidDeviceType;
  bool needsAndroidGoCheck = true;
  bool cachedIsAndroidGo = false;
  std::string cachedAndroidFilesDir;
  std::optional<bool> cachedChromeOSValue;
};

Caches& Get() {
  static Caches caches;
  static const bool registered = rt::StaticReset::Register([] { caches = Caches(); });
  (void)registered;
  return caches;
}

eng::AndroidJavaClass Utils() {
  return eng::AndroidJavaClass(KVX_ANDROID_NATIVE_UTILS_CLASS);
}

template <class R = void, class... A>
R CallUtils(std::string_view method, A&&... args) {
  eng::AndroidJavaClass utils = Utils();
  if constexpr (std::is_void_v<R>) {
    utils.CallStatic<void>(method, std::forward<A>(args)...);
    utils.Dispose();
  } else {
    R result = utils.CallStatic<R>(method, std::forward<A>(args)...);
    utils.Dispose();
    return result;
  }
}

eng::AndroidJavaObject LaunchIntentFor(const std::string& packageName) {
  eng::AndroidJavaObject activity = AndroidGetCurrentActivity();
  eng::AndroidJavaObject manager = activity.Call<eng::AndroidJavaObject>("getPackageManager");
  return manager.Call<eng::AndroidJavaObject>("getLaunchIntentForPackage", packageName);
}

}  // namespace kvx_util_android_detail

bool IsAndroidSoftNavigationBar() {
  return kvx_util_android_detail::CallUtils<bool>("IsSoftNavigationBar");
}
bool HasAndroidPermission(const std::string& argPermission) {
  return kvx_util_android_detail::CallUtils<bool>("HasPermission", argPermission);
}
bool ShouldAskForAndroidPermission(const std::string& argPermission) {
  return kvx_util_android_detail::CallUtils<bool>("ShouldAskForPermission", argPermission);
}
std::string GetAndroidWindowInsets() {
  return kvx_util_android_detail::CallUtils<std::string>("GetWindowInsets");
}
void OpenAppSettingsPage() {
  kvx_util_android_detail::CallUtils("OpenAppSettingsPage");
}
void OpenAppNotificationsPage() {
  kvx_util_android_detail::CallUtils("OpenAppNotificationsPage");
}
rt::NStr GetCountryCode(bool argUseLocaleOnly) {
  const std::optional<std::string> code =
      kvx_util_android_detail::CallUtils<std::optional<std::string>>("GetUserCountryCode",
                                                                     argUseLocaleOnly);
  return code ? rt::NStr(*code) : rt::NStr();
}
std::string GetUserAgentString() {
  return kvx_util_android_detail::CallUtils<std::string>("GetUserAgentString");
}
bool IsDontKeepActivitiesEnabled() {
  return kvx_util_android_detail::CallUtils<bool>("IsDontKeepActivitiesOn");
}
void OpenAndroidDeveloperOptionsScreen() {
  kvx_util_android_detail::CallUtils("OpenDeveloperOptionsScreen");
}

bool IsAndroidGoDevice() {
  auto& caches = kvx_util_android_detail::Get();
  if (caches.needsAndroidGoCheck) {
    caches.cachedIsAndroidGo = kvx_util_android_detail::CallUtils<bool>("isDeviceGo");
    caches.needsAndroidGoCheck = false;
  }
  return caches.cachedIsAndroidGo;
}

bool IsRunningOnChromeOS() {
  auto& caches = kvx_util_android_detail::Get();
  if (!caches.cachedChromeOSValue) {
    caches.cachedChromeOSValue = kvx_util_android_detail::CallUtils<bool>("IsRunningOnChromeOS");
  }
  return *caches.cachedChromeOSValue;
}

void DebugCrashApp() {
  kvx_util_android_detail::CallUtils("DebugCrashApp");
}

eng::AndroidJavaObject GetAndroidSharedPreferences(const std::string& preferencesName) {
  if (eng::Application::isEditor()) return {};
  return kvx_util_android_detail::CallUtils<eng::AndroidJavaObject>("GetSharedPreferences",
                                                                    preferencesName);
}

rt::NStr GetAndroidSharedPreferencesStringSanitized(const std::string& preferencesName,
                                                    const std::string& keyName,
                                                    const rt::NStr& defaultValue) {
  if (eng::Application::isEditor()) return rt::NStr();
  const std::optional<std::string> text =
      kvx_util_android_detail::CallUtils<std::optional<std::string>>(
          "GetSharedPreferencesStringSanitized", preferencesName, keyName);
  if (!text) return defaultValue;
  return DecodeStringFromAndroidJava(*text);
}

void ClearAndroidSharedPreferences(const std::string& preferencesName) {
  if (eng::Application::isEditor()) return;
  kvx_util_android_detail::CallUtils("ClearSharedPreferences", preferencesName);
}

void ClearAndroidDefaultSharedPreferences() {
  if (eng::Application::isEditor()) return;
  kvx_util_android_detail::CallUtils("ClearDefaultSharedPreferences");
}

void SetAndroidDefaultSharedPreferencesString(const std::string& keyName,
                                              const std::string& keyValue) {
  if (eng::Application::isEditor()) return;
  kvx_util_android_detail::CallUtils("SetDefaultSharedPreferencesString", keyName, keyValue);
}

rt::NStr GetLaunchUrl() {
  eng::AndroidJavaClass launch(KVX_ANDROID_LAUNCH_ACTIVITY_CLASS);
  const std::optional<std::string> url =
      launch.CallStatic<std::optional<std::string>>("GetLaunchURL");
  return url ? rt::NStr(*url) : rt::NStr();
}

std::optional<std::vector<std::vector<int32_t>>> GetAndroidDatabaseQueryData(
    const std::string& databaseName, const std::string& queryString, int expectedColumnCount) {
  eng::AndroidJavaClass query(KVX_ANDROID_DATABASE_QUERY_CLASS);
  const std::string data =
      query.CallStatic<std::string>("GetDatabaseQueryData", databaseName, queryString);
  if (data.empty()) return std::nullopt;
  return ParseListOfIntArraysFromString(data, expectedColumnCount, ' ');
}

void DeleteAndroidDatabase(const std::string& databaseName) {
  eng::AndroidJavaClass query(KVX_ANDROID_DATABASE_QUERY_CLASS);
  query.CallStatic<void>("DeleteDatabase", databaseName);
}

void AndroidCreateProcessKiller(int timeInSeconds, bool enableLogging) {
  eng::AndroidJavaObject killer(KVX_ANDROID_PROCESS_KILLER_CLASS, AndroidGetCurrentActivity(),
                                timeInSeconds, enableLogging);
  killer.Dispose();
}

eng::AndroidJavaObject AndroidGetCurrentActivity() {
  return eng::AndroidJavaClass(eng::kAndroidPlayerClass)
      .GetStatic<eng::AndroidJavaObject>("currentActivity");
}

void AndroidMoveTaskToBack() {
  AndroidGetCurrentActivity().Call<bool>("moveTaskToBack", true);
}

int32_t AndroidGetVersionCode() {
  eng::AndroidJavaObject activity = AndroidGetCurrentActivity();
  const std::string packageName = activity.Call<std::string>("getPackageName");
  eng::AndroidJavaObject info = activity.Call<eng::AndroidJavaObject>("getPackageManager")
                                    .Call<eng::AndroidJavaObject>("getPackageInfo", packageName, 0);
  return info.Get<int32_t>("versionCode");
}

std::string GetAndroidSDKVersion() {
  auto& caches = kvx_util_android_detail::Get();
  if (caches.cachedAndroidSDKVersion.empty()) {
    const int32_t sdk =
        eng::AndroidJavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT");
    caches.cachedAndroidSDKVersion = std::to_string(sdk);
  }
  return caches.cachedAndroidSDKVersion;
}

int32_t GetAndroidSDKVersionInt() {
  int32_t version = 0;
  if (!rt::TryParse(GetAndroidSDKVersion(), rt::NumberStyles::Integer, rt::Culture::Invariant(),
                    version)) {
    return 0;
  }
  return version;
}

std::string GetAndroidOSVersionString() {
  auto& caches = kvx_util_android_detail::Get();
  caches.cachedAndroidOSVersion =
      eng::AndroidJavaClass("android.os.Build$VERSION").GetStatic<std::string>("RELEASE");
  return caches.cachedAndroidOSVersion;
}

std::string GetAndroidDeviceModel() {
  auto& caches = kvx_util_android_detail::Get();
  if (caches.cachedAndroidDeviceModel.empty()) {
    caches.cachedAndroidDeviceModel =
        eng::AndroidJavaClass("android.os.Build").GetStatic<std::string>("MODEL");
  }
  return caches.cachedAndroidDeviceModel;
}

std::string GetAndroidDeviceType() {
  auto& caches = kvx_util_android_detail::Get();
  if (caches.cachedAndroidDeviceType.empty()) {
    eng::AndroidJavaClass build("android.os.Build");
    caches.cachedAndroidDeviceType =
        build.GetStatic<std::string>("BRAND") + " " + build.GetStatic<std::string>("DEVICE");
  }
  return caches.cachedAndroidDeviceType;
}

std::string GetLocaleLanguageCode() {
  eng::AndroidJavaObject locale =
      eng::AndroidJavaClass("java.util.Locale").CallStatic<eng::AndroidJavaObject>("getDefault");
  if (locale.IsNull()) return std::string();
  return locale.Call<std::string>("getLanguage");
}

std::string GetAndroidFilesDir() {
  auto& caches = kvx_util_android_detail::Get();
  if (caches.cachedAndroidFilesDir.empty()) {
    caches.cachedAndroidFilesDir = AndroidGetCurrentActivity()
                                       .Call<eng::AndroidJavaObject>("getFilesDir")
                                       .Call<std::string>("toString");
  }
  return caches.cachedAndroidFilesDir;
}

bool ApplicationInstalled(const std::string& gameIdentifier) {
  try {
    return !kvx_util_android_detail::LaunchIntentFor(gameIdentifier).IsNull();
  } catch (const std::exception&) {
    return false;
  }
}

bool LaunchAndroidAppFromBundleId(const std::string& argBundleId) {
  try {
    eng::AndroidJavaObject intent = kvx_util_android_detail::LaunchIntentFor(argBundleId);
    if (intent.IsNull()) return false;
    intent.Call<eng::AndroidJavaObject>("addFlags", ANDROID_FLAG_ACTIVITY_NEW_TASK);
    const eng::JavaValue intentArgument(intent);
    AndroidGetCurrentActivity().Call<void>("startActivity", intentArgument);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace KVX::KVXUtil
