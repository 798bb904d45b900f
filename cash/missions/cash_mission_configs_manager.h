// The cash-mission configuration: the mission templates every cycle is built from, and the
// cash levels offered to a player, chosen by the player's user version. The user version is
// the profile's when the client holds one, otherwise the one kept in the stored settings under
// "VERSION_ISNEWPLAYER" (USER_VERSION_KEY); the first profile seen is kept there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cash/missions/data_cash_exchange.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"

namespace Corvel {

// One mission template; a record points to it by id.
struct CashMissionConfig {
  int32_t id = 0;
  int32_t targetValue = 0;
  // Phases are numbered from 1; the screens draw three.
  int32_t phase = 1;
  CashMissionType type = CashMissionType::None;
  // The description's text key; its text has one placeholder for the target.
  std::string key;

  template <class V>
  static void Describe(V& v) {
    using R = CashMissionConfig;
    v.Type(rt::RecordType("Corvel.CashMissionConfig"));
    v.Member(rt::Field("id", &R::id));
    v.Member(rt::Field("targetValue", &R::targetValue));
    v.Member(rt::Field("phase", &R::phase));
    v.Member(rt::Field("type", &R::type));
    v.Member(rt::Field("key", &R::key));
  }
};

// The cash levels (whole currency units, in display order) of one user version.
struct Exchanage {
  int32_t userVersion = 0;
  std::vector<int32_t> exchanagesLists;

  int32_t UserVersion() const { return userVersion; }
  const std::vector<int32_t>& ExchanagesLists() const { return exchanagesLists; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Exchanage"));
    v.Member(rt::Field("userVersion", &Exchanage::userVersion));
    v.Member(rt::Field("exchanagesLists", &Exchanage::exchanagesLists));
  }
};

// The whole configuration as one record.
struct CashMissionJsonConfig {
  std::vector<CashMissionConfig> configs;
  std::vector<int32_t> exchanagesLists;
  std::vector<Exchanage> exchanages;

  template <class V>
  static void Describe(V& v) {
    using R = CashMissionJsonConfig;
    v.Type(rt::RecordType("Corvel.CashMissionJsonConfig"));
    v.Member(rt::Field("configs", &R::configs));
    v.Member(rt::Field("exchanagesLists", &R::exchanagesLists));
    v.Member(rt::Field("exchanages", &R::exchanages));
  }
};
RT_JSON_DECLARE(CashMissionJsonConfig)

class CashMissionConfigsManager {
 public:
  static constexpr const char* VERSION_ISNEWPLAYER = "VERSION_ISNEWPLAYER";
  static constexpr const char* USER_VERSION_KEY = VERSION_ISNEWPLAYER;

  CashMissionConfigsManager() = delete;

  // The player's user version: the profile's when there is one (and kept in the stored
  // settings the first time), otherwise the stored one (1 when it is not a number), else 0.
  static int32_t UserVersion();
  // Writes the version into the held profile, when there is one, and the stored settings.
  static void SetUserVersion(int32_t value);

  // The mission templates; every cycle gets one record per template, in this order.
  static std::vector<CashMissionConfig>& Configs();
  // The default cash levels, and the levels per user version.
  static std::vector<int32_t>& DefaultExchanagesLists();
  static std::vector<Exchanage>& Exchanages();
  // Replaces the whole configuration.
  static void SetConfiguration(CashMissionJsonConfig config);

  // The configuration the application ships, in the content folder as
  // "Settings/CashMissionJsonConfig.json".
  static constexpr const char* ShippedPath = "Settings/CashMissionJsonConfig";
  // Makes the shipped configuration loadable, then loads it and sets it; without the file (or
  // with one that does not read) the built-in configuration stays.
  static void RegisterShipped();
  static void LoadShipped();

  // The cash levels offered to this player: those of the first entry of its user version,
  // else the default levels.
  static std::vector<int32_t> ExchanagesLists();
  // The first template with this id.
  static std::optional<CashMissionConfig> GetTargetConfigForId(int32_t id);
  static std::optional<CashMissionConfig> GetTargetConfigForCash(int32_t id) {
    return GetTargetConfigForId(id);
  }
};

}  // namespace Corvel
