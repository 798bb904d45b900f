// The install and version history of the application, kept in the framework's preference
// store: first install, install of the current version, last run, oldest version ever run,
// calendar days with a start since the current version was first started, and whether the
// user ran an earlier version. Loading tells the app manager whether this start is a fresh
// install or the first start of a new version. Days are counted per start.
//
// All data are static (rt::StaticReset clears them); instance() is created on first use and
// records the boot time.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/runtime/date_time.h"
#include "engine/runtime/nullable.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace KVX {

class KVXAppSessionInfo {
 public:
  using Callback = std::function<void()>;

  static constexpr std::string_view FRESH_INSTALL_TIME_KEY = "FreshInstallTime";
  static constexpr std::string_view CURR_VERSION_INSTALL_TIME_KEY = "CurrVersionInstallTime";
  static constexpr std::string_view GAME_LAST_RAN_TIME_KEY = "GameLastRanTime";
  static constexpr std::string_view LAST_APP_VERSION_RAN_KEY = "LastAppVersionRan";
  static constexpr std::string_view OLDEST_APP_VERSION_RAN_KEY = "OldestAppVersionRan";
  static constexpr std::string_view REAL_DAYS_PLAYED_SINCE_LAST_UPDATE_KEY =
      "RealDaysPlayedSinceLastUpdate";
  static constexpr std::string_view LAST_REAL_DAY_PLAYED_KEY = "LastRealDayPlayed";
  static constexpr std::string_view IS_EXISTING_USER_KEY = "IsExistingUser";

  static KVXAppSessionInfo& instance();

  void SaveMyData(KVXIStorageWriter* argWriter);
  void LoadMyData(KVXIStorageReader* argReader, const Callback& argFreshInstallCallback,
                  const Callback& argNewVersionCallback);
  void NewVersionDetected(const Callback& callback);
  void FreshInstallDetected(const Callback& callback);

  static bool isFreshInstall;
  static rt::DateTime freshInstallDateTime;
  static rt::DateTime currVersionInstallDateTime;
  static rt::DateTime gameLastRanDateTime;
  static rt::DateTime gameBootDateTime;
  static rt::NStr oldestAppVersionRan;
  static rt::NStr lastAppVersionRan;
  static int32_t realDaysPlayedSinceLastUpdate;
  static rt::DateTime lastRealDayPlayed;
  static bool isExistingUser;

 private:
  KVXAppSessionInfo();
};

}  // namespace KVX
