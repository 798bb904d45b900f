// The login settings: which sign-in platforms the application offers at all. The asset may
// name a platform more than once; the first entry of a platform decides.
#pragma once

#include <optional>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "net/protocol/account_records.h"

namespace Corvel {

struct Settings_Login : Object_Singleton_Scriptable<Settings_Login> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  struct LoginPlatformSetting {
    Shared::LOGIN_PLATFORM_TYPE Type = Shared::LOGIN_PLATFORM_TYPE::GUEST;
    bool IsSupported = false;

    template <class V>
    static void Describe(V& v) {
      using S = LoginPlatformSetting;
      v.Type(rt::RecordType("Corvel.Settings_Login+LoginPlatformSetting"));
      v.Member(rt::Field("Type", &S::Type));
      v.Member(rt::Field("IsSupported", &S::IsSupported));
    }
  };

  // Absent when the asset names no platform.
  std::optional<std::vector<LoginPlatformSetting>> PlatformSettings;

  // The first entry of the platform decides; false without a list or an entry.
  bool IsSupported(Shared::LOGIN_PLATFORM_TYPE type) const;
  // Sets every entry of the platform; adds none.
  void SetPlatformSupported(Shared::LOGIN_PLATFORM_TYPE type, bool value);

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Settings_Login"));
    v.Member(rt::Field("PlatformSettings", &Settings_Login::PlatformSettings));
  }
};
RT_JSON_DECLARE(Settings_Login)

}  // namespace Corvel
