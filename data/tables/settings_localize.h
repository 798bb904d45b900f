// The languages the application supports, in display order: the built-in settings asset
// "Settings/Settings_Localize" (its JSON override lists "_localizeInfos"). Loaded once and
// kept; without the asset an empty one, which supports no language.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform_types.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"

namespace Corvel::Data {

struct Info_Localize {
  eng::SystemLanguage SystemLanguage = eng::SystemLanguage::English;
  // The culture that formats numbers and dates in this language ("de-DE").
  std::string CultureInfoName;
  // The display name.
  std::string Language;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.Info_Localize"));
    v.Member(rt::Field("SystemLanguage", &Info_Localize::SystemLanguage));
    v.Member(rt::Field("CultureInfoName", &Info_Localize::CultureInfoName));
    v.Member(rt::Field("Language", &Info_Localize::Language));
  }
};

class Settings_Localize {
 public:
  static constexpr std::string_view SettingsPath = "Settings/";
  static constexpr std::string_view SettingsAssetName = "Settings_Localize";
  static constexpr std::string_view SettingsExtension = ".asset";

  std::vector<Info_Localize> _localizeInfos;

  // The asset loaded before, else the one loaded now, else a new empty one.
  static std::shared_ptr<Settings_Localize> Instance();
  // The loaded asset or none (loads it when not loaded yet).
  static std::shared_ptr<Settings_Localize> NullableInstance();
  // The first entry of the language; none when the list has none.
  const Info_Localize* GetInfo_Localize(eng::SystemLanguage language) const;
  bool IsSupported(eng::SystemLanguage language) const {
    return GetInfo_Localize(language) != nullptr;
  }

  // Makes the asset loadable from the built-in resources.
  static void Register();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.Settings_Localize"));
    v.Member(rt::Field("_localizeInfos", &Settings_Localize::_localizeInfos));
  }
};
RT_JSON_DECLARE(Settings_Localize)

}  // namespace Corvel::Data
