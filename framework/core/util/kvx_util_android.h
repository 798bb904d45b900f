// The framework utility class's calls to the Android side, through the engine's bridge to
// Android objects: build and locale information, the files directory and package data,
// permissions, shared preferences, a database query and system screens. Calls go to
// Android's public classes or to the framework's plug-in classes in
// KVX_ANDROID_PLUGIN_NAMESPACE. A failure on the Android side (on a device without Java,
// eng::AndroidJavaException for every call) reaches the caller, except where stated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/android_bridge.h"
#include "engine/runtime/nullable.h"

namespace KVX::KVXUtil {

inline constexpr std::string_view KVX_ANDROID_PLUGIN_NAMESPACE = "com.corvel.kvx.plugin";
inline constexpr std::string_view KVX_ANDROID_NATIVE_UTILS_CLASS = "com.corvel.kvx.plugin.KVXUtils";
inline constexpr std::string_view KVX_ANDROID_LAUNCH_ACTIVITY_CLASS =
    "com.corvel.kvx.plugin.KVXLaunchActivity";
inline constexpr std::string_view KVX_ANDROID_DATABASE_QUERY_CLASS =
    "com.corvel.kvx.plugin.KVXDatabaseQuery";
inline constexpr std::string_view KVX_ANDROID_PROCESS_KILLER_CLASS =
    "com.corvel.kvx.plugin.KVXProcessKiller";
// Android's new-task intent flag.
inline constexpr int32_t ANDROID_FLAG_ACTIVITY_NEW_TASK = 0x10000000;

// The plug-in's KVXUtils.
bool IsAndroidSoftNavigationBar();
bool HasAndroidPermission(const std::string& argPermission);
bool ShouldAskForAndroidPermission(const std::string& argPermission);
std::string GetAndroidWindowInsets();
void OpenAppSettingsPage();
void OpenAppNotificationsPage();
rt::NStr GetCountryCode(bool argUseLocaleOnly);
std::string GetUserAgentString();
bool IsDontKeepActivitiesEnabled();
void OpenAndroidDeveloperOptionsScreen();
// Asked once per process; later calls give the first answer.
bool IsAndroidGoDevice();
bool IsRunningOnChromeOS();
void DebugCrashApp();
// In the editor: a null object / null text / nothing.
eng::AndroidJavaObject GetAndroidSharedPreferences(const std::string& preferencesName);
// The plug-in's Base64 text decoded; defaultValue when it reports no value; null when its
// text does not decode (logged).
rt::NStr GetAndroidSharedPreferencesStringSanitized(const std::string& preferencesName,
                                                    const std::string& keyName,
                                                    const rt::NStr& defaultValue);
void ClearAndroidSharedPreferences(const std::string& preferencesName);
void ClearAndroidDefaultSharedPreferences();
void SetAndroidDefaultSharedPreferencesString(const std::string& keyName,
                                              const std::string& keyValue);

// Other plug-in classes.
rt::NStr GetLaunchUrl();
// One array of expectedColumnCount values per row; nullopt for no data.
std::optional<std::vector<std::vector<int32_t>>> GetAndroidDatabaseQueryData(
    const std::string& databaseName, const std::string& queryString, int expectedColumnCount);
void DeleteAndroidDatabase(const std::string& databaseName);
void AndroidCreateProcessKiller(int timeInSeconds, bool enableLogging);

// Android's own classes.
eng::AndroidJavaObject AndroidGetCurrentActivity();
void AndroidMoveTaskToBack();
int32_t AndroidGetVersionCode();
// Cached after the first successful query.
std::string GetAndroidSDKVersion();
// 0 when the version text is not a number.
int32_t GetAndroidSDKVersionInt();
std::string GetAndroidOSVersionString();
std::string GetAndroidDeviceModel();
// "<BRAND> <DEVICE>".
std::string GetAndroidDeviceType();
// "" when there is no default locale.
std::string GetLocaleLanguageCode();
// Queried while the cache is empty; the first non-empty answer is kept.
std::string GetAndroidFilesDir();
// False also when the query fails.
bool ApplicationInstalled(const std::string& gameIdentifier);
// False when any step fails (no such application included).
bool LaunchAndroidAppFromBundleId(const std::string& argBundleId);

}  // namespace KVX::KVXUtil
