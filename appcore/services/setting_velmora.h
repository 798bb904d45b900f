// The settings asset holding an outside SDK's application keys for Android and iOS. The
// values are the deployment's (the shipped content leaves them empty); no code reads them
// and nothing writes them to a log.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"

namespace Corvel {

struct Setting_Velmora {
  static constexpr const char* SettingsPath = "Assets/Resources/Settings/";
  static constexpr const char* SettingsAssetName = "Setting_Velmora";
  static constexpr const char* SettingsExtension = ".asset";
  static constexpr const char* VELMORA_SETTINGS_ASSET_PATH =
      "Assets/Resources/Settings/Setting_Velmora.asset";

  std::string AndroidAppKey;
  std::string IOSAppKey;

  // The held asset, else the built-in one loaded now, else a new empty one; held from then on.
  static std::shared_ptr<Setting_Velmora> Instance();
  // The held or newly loaded asset, or null when there is none.
  static std::shared_ptr<Setting_Velmora> NullableInstance();
  // The built-in resource path: the asset path without "Assets/Resources/" and its extension.
  static std::string ResourcePath();
  // Makes the asset loadable from the built-in resources.
  static void Register();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Setting_Velmora"));
    v.Member(rt::Field("AndroidAppKey", &Setting_Velmora::AndroidAppKey));
    v.Member(rt::Field("IOSAppKey", &Setting_Velmora::IOSAppKey));
  }
};
RT_JSON_DECLARE(Setting_Velmora)

}  // namespace Corvel
