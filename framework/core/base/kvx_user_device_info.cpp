#include "framework/core/base/kvx_user_device_info.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/platform/android_bridge.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/dictionary_extensions.h"
#include "framework/core/extensions/delegate_extensions.h"
#include "framework/core/util/kvx_util_android.h"

namespace KVX {

namespace kvx_user_device_info_detail {

struct State {
  bool advertisingIdRequested = false;
  bool advertisingIdReceived = false;
  std::string _deviceAdvertisingId;
  bool _deviceLatEnabled = false;
  std::unique_ptr<KVXEvent<std::string>> onAdvertisingInfoReady =
      std::make_unique<KVXEvent<std::string>>();
  std::optional<std::string> cachedAndroidID;
};

State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State(); });
  (void)registered;
  return state;
}

}  // namespace kvx_user_device_info_detail

bool KVXUserDeviceInfo::adInfoReady() {
  return kvx_user_device_info_detail::Get().advertisingIdReceived;
}

bool KVXUserDeviceInfo::advertisingIdRequested() {
  return kvx_user_device_info_detail::Get().advertisingIdRequested;
}

rt::NStr KVXUserDeviceInfo::deviceAdvertisingId() {
  auto& state = kvx_user_device_info_detail::Get();
  if (state.advertisingIdReceived) return rt::NStr(state._deviceAdvertisingId);
  KVXLogger::LogErrorFormat(
      "KVXUserDeviceInfo.deviceAdvertisingId - Unable to access advertising ID before it is "
      "requested! Make sure you request Async or check AdInfoReady");
  return rt::NStr();
}

bool KVXUserDeviceInfo::deviceLatEnabled() {
  auto& state = kvx_user_device_info_detail::Get();
  if (state.advertisingIdReceived) return state._deviceLatEnabled;
  KVXLogger::LogErrorFormat(
      "KVXUserDeviceInfo.deviceLatEnabled - Unable to access deviceLatEnabled before it is "
      "requested! Make sure you request Async or check AdInfoReady");
  return false;
}

KVXEvent<std::string>& KVXUserDeviceInfo::onAdvertisingInfoReady() {
  return *kvx_user_device_info_detail::Get().onAdvertisingInfoReady;
}

void KVXUserDeviceInfo::GetAdvertisingIdAsync(const rt::Delegate<void(std::string)>& callback) {
  if (callback.IsNull()) return;
  auto& state = kvx_user_device_info_detail::Get();
  if (state.advertisingIdReceived) {
    callback.Invoke(state._deviceAdvertisingId);
    return;
  }
  *state.onAdvertisingInfoReady += callback;
  if (state.advertisingIdRequested) return;
  state.advertisingIdRequested = true;
  try {
    eng::AndroidJavaClass(KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS)
        .CallStatic<void>("RequestDeviceAdvertisingId");
  } catch (const eng::AndroidJavaException&) {
    // No plug-in to ask (a device without the Java runtime): the answer is that there is no
    // id, with tracking limited, rather than waiters left waiting for ever.
    HandleAdvertisingIdInitiallyFetched(rt::NStr(std::string()), false, rt::NStr());
  }
}

void KVXUserDeviceInfo::HandleAdvertisingIdInitiallyFetched(const rt::NStr& argAdvertisingID,
                                                            bool argTrackingEnabled,
                                                            const rt::NStr& argErrorMessage) {
  auto& state = kvx_user_device_info_detail::Get();
  SetAdvertisingID(argAdvertisingID, argTrackingEnabled, argErrorMessage);
  state.advertisingIdReceived = true;
  // The event is dropped before it is raised, so that each waiting callback runs once even
  // when one of them asks again.
  std::unique_ptr<KVXEvent<std::string>> waiting = std::move(state.onAdvertisingInfoReady);
  state.onAdvertisingInfoReady = std::make_unique<KVXEvent<std::string>>();
  if (waiting) waiting->Trigger(state._deviceAdvertisingId);
}

void KVXUserDeviceInfo::SetAdvertisingID(const rt::NStr& argAdvertisingID, bool argTrackingEnabled,
                                         const rt::NStr& argErrorMessage) {
  auto& state = kvx_user_device_info_detail::Get();
  state._deviceAdvertisingId = argAdvertisingID.Value();
  state._deviceLatEnabled = !argTrackingEnabled;
  if (!argErrorMessage.IsNullOrEmpty()) KVXLogger::LogError(argErrorMessage.Value());
}

void KVXUserDeviceInfo::RefreshAdvertisingIDAsync(const rt::Delegate<void()>& callback) {
  auto& state = kvx_user_device_info_detail::Get();
  state.advertisingIdRequested = false;
  state.advertisingIdReceived = false;
  state.onAdvertisingInfoReady = std::make_unique<KVXEvent<std::string>>();
  GetAdvertisingIdAsync(rt::Delegate<void(std::string)>(
      [callback](std::string) { DelegateExtensions::InvokeNullCheck(callback); }));
}

const std::string& KVXUserDeviceInfo::GetAndroidID() {
  auto& state = kvx_user_device_info_detail::Get();
  if (!state.cachedAndroidID) {
    // Kept as the bridge's value: it only crosses back to the Java side.
    const eng::JavaValue resolverArgument =
        KVXUtil::AndroidGetCurrentActivity().Call<eng::JavaValue>("getContentResolver");
    eng::AndroidJavaClass secure("android.provider.Settings$Secure");
    const std::string key = secure.GetStatic<std::string>("ANDROID_ID");
    const std::optional<std::string> id =
        secure.CallStatic<std::optional<std::string>>("getString", resolverArgument, key);
    state.cachedAndroidID = id.value_or(std::string());
  }
  return *state.cachedAndroidID;
}

void KVXUserDeviceInfo::AddDeviceIdentifiersToDictionary(
    rt::Dictionary<std::string, std::string>& map) {
  auto& state = kvx_user_device_info_detail::Get();
  if (state.advertisingIdReceived && !state._deviceAdvertisingId.empty()) {
    DictionaryExtensions::SafeAdd(map, std::string("GAID"), state._deviceAdvertisingId);
  }
  const std::string& androidId = GetAndroidID();
  if (!androidId.empty()) DictionaryExtensions::SafeAdd(map, std::string("GID"), androidId);
}

}  // namespace KVX
