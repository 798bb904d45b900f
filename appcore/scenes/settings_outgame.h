// The out-of-game settings: how the league list groups its leagues, the currency collect
// effects, the location service, the card-payment gateway and the rules of new Solitaire
// leagues. The service keys (the reverse-geocoding key, the gateway's tokenization keys) are
// the deployment's: the shipped content leaves them empty and nothing writes them to a log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "data/client/client_ports.h"
#include "data/info/league_group.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/named_enum.h"

namespace Corvel::App {

// The league groups are the client data model's.
using Corvel::Data::LeagueGroup;

RT_ENUM(CurrencyEffectType, int32_t,
        (None, 0)(Cash, 1)(Gem, 2)(Exp, 3)(EventPoint, 4)(ExpPercent, 5)(Ticket, 6)(VipPoint, 7)(
            SeasonalQuest, 8)(GameExp, 9)(CashMine, 10)(VipPurchasePoint, 11))

struct LeagueSetting {
  bool DefaultFoldValue = false;  // league groups start folded
  bool FixUnfold = false;         // groups cannot be folded
  std::vector<LeagueGroup> GroupOrder;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.LeagueSetting"));
    v.Member(rt::Field("DefaultFoldValue", &LeagueSetting::DefaultFoldValue));
    v.Member(rt::Field("FixUnfold", &LeagueSetting::FixUnfold));
    v.Member(rt::Field("GroupOrder", &LeagueSetting::GroupOrder));
  }
};

struct CurrencyEffectCountInfo {
  int32_t Min = 0;
  int32_t Max = 0;
  float Unit = 0.0f;
  int32_t CountPerUnit = 0;

  // The number of flying icons for an amount: amount / Unit (Unit 0 counts as 1) times
  // CountPerUnit, floored, within [Min, Max]; Max when that overflows.
  int32_t GetCount(const rt::Decimal& amount) const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.CurrencyEffectCountInfo"));
    v.Member(rt::Field("Min", &CurrencyEffectCountInfo::Min));
    v.Member(rt::Field("Max", &CurrencyEffectCountInfo::Max));
    v.Member(rt::Field("Unit", &CurrencyEffectCountInfo::Unit));
    v.Member(rt::Field("CountPerUnit", &CurrencyEffectCountInfo::CountPerUnit));
  }
};

struct CurrencyEffectSetting {
  CurrencyEffectType Type = CurrencyEffectType::None;
  std::string PrefabGuid;  // the flying icon
  std::string StartSoundCode;
  std::string SoundCode;
  std::string HapticCode;
  std::string TempTargetPrefabGuid;  // stands in for a counter that is not on screen
  CurrencyEffectCountInfo CountInfo;

  template <class V>
  static void Describe(V& v) {
    using S = CurrencyEffectSetting;
    v.Type(rt::RecordType("Corvel.CurrencyEffectSetting"));
    v.Member(rt::Field("Type", &S::Type));
    v.Member(rt::Field("PrefabGuid", &S::PrefabGuid));
    v.Member(rt::Field("StartSoundCode", &S::StartSoundCode));
    v.Member(rt::Field("SoundCode", &S::SoundCode));
    v.Member(rt::Field("HapticCode", &S::HapticCode));
    v.Member(rt::Field("TempTargetPrefabGuid", &S::TempTargetPrefabGuid));
    v.Member(rt::Field("CountInfo", &S::CountInfo));
  }
};

struct CurrencyEffectSettings {
  std::vector<CurrencyEffectSetting> Settings;
  std::string DefaultStartSoundCode;
  std::vector<CurrencyEffectType> Order;  // the order in which collect effects play

  // The first setting of the type; an empty one (logged as an error) when none is.
  CurrencyEffectSetting GetSetting(CurrencyEffectType type) const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.CurrencyEffectSettings"));
    v.Member(rt::Field("Settings", &CurrencyEffectSettings::Settings));
    v.Member(rt::Field("DefaultStartSoundCode", &CurrencyEffectSettings::DefaultStartSoundCode));
    v.Member(rt::Field("Order", &CurrencyEffectSettings::Order));
  }
};

struct LocationSettings {
  std::string Reverse_Geocode_API_Key;  // a service key: never logged
  std::vector<std::string> AdditionalLocationCode;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.LocationSettings"));
    v.Member(rt::Field("Reverse_Geocode_API_Key", &LocationSettings::Reverse_Geocode_API_Key));
    v.Member(rt::Field("AdditionalLocationCode", &LocationSettings::AdditionalLocationCode));
  }
};

// The card-payment gateway; the keys are service keys, never logged.
struct BraintreeSettings {
  std::string tokenizationKeys;
  std::string merchantId;
  std::string currencyCode;
  std::string sandboxTokenizationKeys;
  std::string sandboxMerchantId;

  template <class V>
  static void Describe(V& v) {
    using B = BraintreeSettings;
    v.Type(rt::RecordType("Corvel.BraintreeSettings"));
    v.Member(rt::Field("tokenizationKeys", &B::tokenizationKeys));
    v.Member(rt::Field("merchantId", &B::merchantId));
    v.Member(rt::Field("currencyCode", &B::currencyCode));
    v.Member(rt::Field("sandboxTokenizationKeys", &B::sandboxTokenizationKeys));
    v.Member(rt::Field("sandboxMerchantId", &B::sandboxMerchantId));
  }
};

struct LeagueRandomProbabilityConfig {
  int32_t RandomValue = 0;
  int32_t RandomProbabilityValue = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.LeagueRandomProbabilityConfig"));
    v.Member(rt::Field("RandomValue", &LeagueRandomProbabilityConfig::RandomValue));
    v.Member(rt::Field("RandomProbabilityValue",
                       &LeagueRandomProbabilityConfig::RandomProbabilityValue));
  }
};

struct LeagueCreateConfig {
  int32_t LeagueIdValue = 0;
  bool UseRandom = false;
  LeagueRandomProbabilityConfig MinRandomProbabilityConfig;
  LeagueRandomProbabilityConfig MaxRandomProbabilityConfig;

  template <class V>
  static void Describe(V& v) {
    using L = LeagueCreateConfig;
    v.Type(rt::RecordType("Corvel.LeagueCreateConfig"));
    v.Member(rt::Field("LeagueIdValue", &L::LeagueIdValue));
    v.Member(rt::Field("UseRandom", &L::UseRandom));
    v.Member(rt::Field("MinRandomProbabilityConfig", &L::MinRandomProbabilityConfig));
    v.Member(rt::Field("MaxRandomProbabilityConfig", &L::MaxRandomProbabilityConfig));
  }
};

struct LeagueRandomConfig {
  int32_t RandomValue = 0;
  int32_t StockValue = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.LeagueRandomConfig"));
    v.Member(rt::Field("RandomValue", &LeagueRandomConfig::RandomValue));
    v.Member(rt::Field("StockValue", &LeagueRandomConfig::StockValue));
  }
};

struct LeagueCreateSetting {
  std::vector<LeagueCreateConfig> LeagueConfig;
  std::vector<LeagueRandomConfig> randomConfig;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.LeagueCreateSetting"));
    v.Member(rt::Field("LeagueConfig", &LeagueCreateSetting::LeagueConfig));
    v.Member(rt::Field("randomConfig", &LeagueCreateSetting::randomConfig));
  }
};

struct Settings_Outgame : Corvel::Object_Singleton_Scriptable<Settings_Outgame> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  LeagueSetting League;
  CurrencyEffectSettings CurrencyEffect;
  LocationSettings Location;
  BraintreeSettings Braintree;
  LeagueCreateSetting LeagueCreate;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Settings_Outgame"));
    v.Member(rt::Field("League", &Settings_Outgame::League));
    v.Member(rt::Field("CurrencyEffect", &Settings_Outgame::CurrencyEffect));
    v.Member(rt::Field("Location", &Settings_Outgame::Location));
    v.Member(rt::Field("Braintree", &Settings_Outgame::Braintree));
    v.Member(rt::Field("LeagueCreate", &Settings_Outgame::LeagueCreate));
  }
};
RT_JSON_DECLARE(Settings_Outgame)

// The data model's league-settings port answered from the settings asset: no asset, no
// group order. The start-up fills the port with it (ClientPorts::SetLeagueSettings).
class LeagueSettingsPort final : public Corvel::Data::ILeagueSettings {
 public:
  std::optional<std::vector<LeagueGroup>> GroupOrder() override;
};

}  // namespace Corvel::App
