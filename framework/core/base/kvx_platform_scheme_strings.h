// Configuration texts that differ by store platform, store flavour and environment: each
// entry carries flag masks saying for which combinations its text is meant, and the running
// platform picks the first entry that matches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/platform_types.h"
#include "engine/runtime/nullable.h"

namespace KVX {

enum class PlatformTypeiOS : int32_t { Free = 1, Paid = 2 };
enum class PlatformTypeAndroid : int32_t { Google = 1, Amazon = 2 };
enum class EnvironmentType : int32_t { Local = 1, Dev = 2, Test = 4, Stage = 8, Prod = 16 };

constexpr PlatformTypeiOS operator|(PlatformTypeiOS a, PlatformTypeiOS b) {
  return static_cast<PlatformTypeiOS>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr PlatformTypeAndroid operator|(PlatformTypeAndroid a, PlatformTypeAndroid b) {
  return static_cast<PlatformTypeAndroid>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr EnvironmentType operator|(EnvironmentType a, EnvironmentType b) {
  return static_cast<EnvironmentType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

struct KVXPlatformSchemeString {
  std::string value;
  PlatformTypeiOS platformTypeiOS = static_cast<PlatformTypeiOS>(-1);
  PlatformTypeAndroid platformTypeAndroid = static_cast<PlatformTypeAndroid>(-1);
  EnvironmentType environmentType = static_cast<EnvironmentType>(-1);

  // For the running platform (KVXUtil::GetCompiledPlatform).
  bool IsMatch(PlatformTypeiOS argPlatformTypeiOS, PlatformTypeAndroid argPlatformTypeAndroid,
               EnvironmentType argEnvironmentType) const;
  // Every bit of each tested argument must be set in the entry (0 matches everything); on
  // Android only the Android mask is tested, on iPhone only the iOS mask, elsewhere neither;
  // the environment always.
  bool IsMatch(eng::RuntimePlatform argCompiledPlatform, PlatformTypeiOS argPlatformTypeiOS,
               PlatformTypeAndroid argPlatformTypeAndroid,
               EnvironmentType argEnvironmentType) const;
};

class KVXPlatformSchemeStrings {
 public:
  std::vector<KVXPlatformSchemeString> platformSchemeStrings{KVXPlatformSchemeString{}};

  // GetValue(Free, Google, Local).
  rt::NStr value() const;
  // The first matching entry's text; the last entry's when none matches; null when there
  // are none.
  rt::NStr GetValue(PlatformTypeiOS argPlatformTypeiOS, PlatformTypeAndroid argPlatformTypeAndroid,
                    EnvironmentType argEnvironmentType) const;

  // What the asset tools run whenever the asset changes: every environment with the four
  // device types must match exactly one entry.
  void OnValidate();
  void ValidateDeviceType(eng::RuntimePlatform platform, PlatformTypeiOS argPlatformTypeiOS,
                          PlatformTypeAndroid argPlatformTypeAndroid,
                          EnvironmentType argEnvironmentType);

  bool lastValidationFailedWithMissingDevice() const {
    return _lastValidationFailedWithMissingDevice;
  }
  void SetLastValidationFailedWithMissingDevice(bool v) {
    _lastValidationFailedWithMissingDevice = v;
  }
  bool lastValidationFailedWithDuplicateDevice() const {
    return _lastValidationFailedWithDuplicateDevice;
  }
  void SetLastValidationFailedWithDuplicateDevice(bool v) {
    _lastValidationFailedWithDuplicateDevice = v;
  }

 private:
  bool _lastValidationFailedWithMissingDevice = false;
  bool _lastValidationFailedWithDuplicateDevice = false;
};

struct KVXEnvironmentStrings {
  eng::RuntimePlatform platform = eng::RuntimePlatform::Android;
  eng::RuntimePlatform supportedPlatform() const { return platform; }
  // Carries no value in this configuration.
  rt::NStr environmentValue() const { return rt::NStr(); }
};

struct KVXPlatformStrings {
  std::vector<KVXEnvironmentStrings> values;
  // The environment value of the running platform's entry; null without one.
  rt::NStr platformValue() const;
};

struct KVXSchemeStrings {
  std::string freeValue;
  const std::string& schemeValue() const { return freeValue; }
};

}  // namespace KVX
