// The currency regions (the first is the default one) with the flag icons per language,
// loaded from the built-in resources at "Settings/Settings_Currency"; and the advertising
// mediation's settings holder, which has no values of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/info_currency.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"

namespace Corvel::App {

struct Settings_Currency {
  static constexpr const char* SettingsPath = "Settings/";
  static constexpr const char* SettingsAssetName = "Settings_Currency";

  std::vector<Info_Currency> info_Currency;
  std::string ip;                          // not read by the client
  std::string _target;                     // not read by the client
  std::vector<std::string> LanguageIcons;  // sprite GUIDs, one per language

  // The loaded settings, or new empty ones (kept) when there are none.
  static std::shared_ptr<Settings_Currency> Instance();
  // The loaded settings (loading them on first use), or null.
  static std::shared_ptr<Settings_Currency> NullableInstance();
  // Makes the built-in asset loadable.
  static void Register();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Settings_Currency"));
    v.Member(rt::Field("info_Currency", &Settings_Currency::info_Currency));
    v.Member(rt::Field("ip", &Settings_Currency::ip));
    v.Member(rt::Field("_target", &Settings_Currency::_target));
    v.Member(rt::Field("LanguageIcons", &Settings_Currency::LanguageIcons));
  }
};
RT_JSON_DECLARE(Settings_Currency)

class Settings_AdvertisingMediation {
 public:
  // The held settings, created empty when there are none.
  static std::shared_ptr<Settings_AdvertisingMediation> Instance();
  static std::shared_ptr<Settings_AdvertisingMediation> NullableInstance();
};

}  // namespace Corvel::App
