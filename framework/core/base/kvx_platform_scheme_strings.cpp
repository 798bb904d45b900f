#include "framework/core/base/kvx_platform_scheme_strings.h"

#include "framework/core/util/kvx_util_device.h"

namespace KVX {

namespace kvx_platform_scheme_strings_detail {

template <class E>
bool MaskMatches(E entry, E argument) {
  const auto wanted = static_cast<int32_t>(argument);
  return (static_cast<int32_t>(entry) & wanted) == wanted;
}

}  // namespace kvx_platform_scheme_strings_detail

bool KVXPlatformSchemeString::IsMatch(PlatformTypeiOS argPlatformTypeiOS,
                                      PlatformTypeAndroid argPlatformTypeAndroid,
                                      EnvironmentType argEnvironmentType) const {
  return IsMatch(KVXUtil::GetCompiledPlatform(), argPlatformTypeiOS, argPlatformTypeAndroid,
                 argEnvironmentType);
}

bool KVXPlatformSchemeString::IsMatch(eng::RuntimePlatform argCompiledPlatform,
                                      PlatformTypeiOS argPlatformTypeiOS,
                                      PlatformTypeAndroid argPlatformTypeAndroid,
                                      EnvironmentType argEnvironmentType) const {
  namespace d = kvx_platform_scheme_strings_detail;
  bool platformMatches = true;
  if (argCompiledPlatform == eng::RuntimePlatform::Android) {
    platformMatches = d::MaskMatches(platformTypeAndroid, argPlatformTypeAndroid);
  } else if (argCompiledPlatform == eng::RuntimePlatform::IPhonePlayer) {
    platformMatches = d::MaskMatches(platformTypeiOS, argPlatformTypeiOS);
  }
  return platformMatches && d::MaskMatches(environmentType, argEnvironmentType);
}

rt::NStr KVXPlatformSchemeStrings::value() const {
  return GetValue(PlatformTypeiOS::Free, PlatformTypeAndroid::Google, EnvironmentType::Local);
}

rt::NStr KVXPlatformSchemeStrings::GetValue(PlatformTypeiOS argPlatformTypeiOS,
                                            PlatformTypeAndroid argPlatformTypeAndroid,
                                            EnvironmentType argEnvironmentType) const {
  if (platformSchemeStrings.empty()) return rt::NStr();
  for (const KVXPlatformSchemeString& entry : platformSchemeStrings) {
    if (entry.IsMatch(argPlatformTypeiOS, argPlatformTypeAndroid, argEnvironmentType)) {
      return rt::NStr(entry.value);
    }
  }
  return rt::NStr(platformSchemeStrings.back().value);
}

void KVXPlatformSchemeStrings::OnValidate() {
  _lastValidationFailedWithMissingDevice = false;
  _lastValidationFailedWithDuplicateDevice = false;
  const EnvironmentType environments[] = {EnvironmentType::Local, EnvironmentType::Dev,
                                          EnvironmentType::Test, EnvironmentType::Stage,
                                          EnvironmentType::Prod};
  const auto noIos = static_cast<PlatformTypeiOS>(0);
  const auto noAndroid = static_cast<PlatformTypeAndroid>(0);
  for (EnvironmentType environment : environments) {
    ValidateDeviceType(eng::RuntimePlatform::IPhonePlayer, PlatformTypeiOS::Free, noAndroid,
                       environment);
    ValidateDeviceType(eng::RuntimePlatform::IPhonePlayer, PlatformTypeiOS::Paid, noAndroid,
                       environment);
    ValidateDeviceType(eng::RuntimePlatform::Android, noIos, PlatformTypeAndroid::Google,
                       environment);
    ValidateDeviceType(eng::RuntimePlatform::Android, noIos, PlatformTypeAndroid::Amazon,
                       environment);
  }
}

void KVXPlatformSchemeStrings::ValidateDeviceType(eng::RuntimePlatform platform,
                                                  PlatformTypeiOS argPlatformTypeiOS,
                                                  PlatformTypeAndroid argPlatformTypeAndroid,
                                                  EnvironmentType argEnvironmentType) {
  int matches = 0;
  for (const KVXPlatformSchemeString& entry : platformSchemeStrings) {
    if (entry.IsMatch(platform, argPlatformTypeiOS, argPlatformTypeAndroid, argEnvironmentType)) {
      ++matches;
    }
  }
  if (matches == 0) _lastValidationFailedWithMissingDevice = true;
  if (matches >= 2) _lastValidationFailedWithDuplicateDevice = true;
}

rt::NStr KVXPlatformStrings::platformValue() const {
  for (const KVXEnvironmentStrings& entry : values) {
    if (entry.platform == KVXUtil::GetCompiledPlatform()) return entry.environmentValue();
  }
  return rt::NStr();
}

}  // namespace KVX
