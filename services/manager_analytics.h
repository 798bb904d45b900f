// The client's product analytics: named events with typed parameters and user properties for
// the analytics service, a few conversion events and the ad revenue for the conversion
// service, and the signed-in account's id for the analytics and crash-report services (the
// stand-ins of engine/sdk/analytics_sdk.h).
//
// Everything logged before the analytics service has started is queued and sent, in arrival
// order, once it has: the remembered user id first, then the events, then the property sets.
// Each event is sent with the super parameters of its sending time (account, lifetime, level,
// balances, app version, debug flag); on a key clash the super parameter wins. A start that
// fails clears the queues and nothing more is queued; before the start each queue holds at
// most 1000 entries, later ones dropped with one warning.
//
// Consent: the analytics service's four consent kinds and its collection switch follow the
// player's privacy consent (KVXUserDataRightsFlagHandler::HasUserConsented), read at the start
// and again at every call (RefreshConsent reads it at once; a revocation sets them denied).
// Until consent is given the identifying data is held back: the "device_id" and "user_name"
// properties, the "account_id" super parameter, the user id and the "device_activiate" event
// go to no service; they are sent once consent is given.
//
// Every operation is fire-and-forget: nothing is returned but LogEventOnce's answer, nothing
// waits and no service failure reaches the caller. Identifiers and tokens never reach the
// log: their values are written by size. Main thread only; rt::StaticReset forgets the state.
//
// Calls for the account code:
//   Manager_Analytics::LogEvent_SignUp();            // at an account's registration
//   Manager_Analytics::LogEvent_Login(first);        // at each completed sign-in
//   Manager_Analytics::LogEventOnce("name", {{"key", value}});   // true the first time only
//   Manager_Analytics::UserSet({{"property", "text"}}, /*once=*/false);
//   Manager_Analytics::SetLoginCompleteSource([] { return
//   Process_Login::Instance().IsLoginComplete(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/runtime/decimal.h"
#include "engine/runtime/named_enum.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Shared {
struct GameEnd;
}

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Plugins {

// One event parameter: a text, a 32- or 64-bit integer, a double, a float, a decimal, a bool
// or absent. 64-bit integers are sent as integers, doubles as numbers, the rest as text
// (bools as "True" or "False"); an absent value cannot be sent.
class AnalyticsValue {
 public:
  using Storage =
      std::variant<std::monostate, std::string, int32_t, int64_t, double, float, bool, rt::Decimal>;
  AnalyticsValue() = default;
  AnalyticsValue(std::nullopt_t) {}
  AnalyticsValue(std::string text) : value_(std::move(text)) {}
  AnalyticsValue(const char* text) : value_(std::string(text)) {}
  AnalyticsValue(int32_t number) : value_(number) {}
  AnalyticsValue(int64_t number) : value_(number) {}
  AnalyticsValue(double number) : value_(number) {}
  AnalyticsValue(float number) : value_(number) {}
  AnalyticsValue(bool flag) : value_(flag) {}
  AnalyticsValue(rt::Decimal number) : value_(number) {}
  const Storage& Value() const { return value_; }
  bool IsAbsent() const { return std::holds_alternative<std::monostate>(value_); }
  // The text form; none for an absent value.
  std::optional<std::string> Text() const;

 private:
  Storage value_;
};

// Parameters in the order given.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
using UserProperties = std::vector<std::pair<std::string, std::string>>;

// What the client logged, as a sink sees it: the name and the caller's own parameters in text
// form (an absent value as ""), and whether it went to the conversion or attribution service.
struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
  // A conversion or attribution event rather than an analytics one.
  bool attribution = false;
};

// An observer of what the client logs, told at each call (before the start-up queue), for the
// headless client's tools and tests. Without one each event is written to the log (identifiers
// by size).
class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  // Told at the analytics service's start, once per run.
  virtual void Initialize() {}
  virtual void Send(const AnalyticsEvent& event) = 0;
};

RT_ENUM(ShowAdsType, int32_t, (reward, 0)(interstitial, 1))

// The ad network's record of a paid impression.
struct AdRevenueInfo {
  double Revenue = 0;
  std::string RevenuePrecision;
  std::string NetworkName;
  std::string AdFormat;
  std::string AdUnitIdentifier;
};

class Manager_Analytics {
 public:
  Manager_Analytics() = delete;

  enum class InitState { None = 0, Processing = 1, Success = 2, Failed = 3 };

  static constexpr const char* Key_Analytics_Reward_Ad_Watch_Count =
      "analytics_reward_ad_watch_count_firebase";
  static constexpr const char* Key_Register_Time = "analytics_register_time_singular";
  static constexpr const char* Key_Analytics_Ad_Watch_Count = "analytics_ad_watch_count_singular";
  static constexpr std::size_t kQueueLimit = 1000;

  // Null removes it; reset between tests.
  static void SetSink(std::shared_ptr<IAnalyticsSink> sink);
  // Whether the sign-in has completed (the account layer fills it at start-up); without it the
  // "account_id" super parameter is never added.
  static void SetLoginCompleteSource(std::function<bool()> source);

  // Starts the analytics service once per run ("[Firebase] Start Initialize"); a later call
  // does nothing, whatever the state.
  static void Initialize();
  static void InitializeAsync_Firebase() { Initialize(); }
  // The conversion service starts from its own configuration.
  static void InitializeAsync_Singular() {}
  // The properties every player carries ("device_id", "APP_VERSION", "system", "IS_DEBUG"),
  // set (not once) when the service has started; queued like any other set before that.
  static void SetCommonParameters();
  // Whether the start was asked for.
  static bool IsInitialized();
  // Whether the analytics service has started.
  static bool IsFirebaseInitialized();
  static InitState State();

  // Reads the player's consent now and applies a change to the services (see above).
  static void RefreshConsent();

  static void SetUserId(const std::string& userId);
  static void LogEvent(std::string name, AnalyticsParameters parameters = {});
  // True, logging the event, the first time on this install ("firebase_event_once_" + name);
  // false and nothing sent afterwards, also when the first one is still queued.
  static bool LogEventOnce(const std::string& name, AnalyticsParameters parameters = {});
  // In once mode a property set before on this install ("firebase_user_set_" + name) is
  // skipped.
  static void UserSet(UserProperties properties, bool once = false);
  // Adds to the property's stored running total and sets the property to it.
  static void UserAdd(const std::string& propName, float value);
  static float GetUserAddValue(const std::string& propName);
  // A conversion-service event; without attributes when none are given.
  static void LogAppEvent_Singular(
      const std::string& name,
      std::optional<std::vector<std::pair<std::string, AnalyticsValue>>> attributes = {});
  // An attribution event ("# AF EVENT " + name in the log).
  static void LogAttributionEvent(std::string name);
  // An attribution event with its parameters, in the order given ("# AF event: " + name and the
  // parameters as JSON in the log).
  static void LogAttributionEvent(std::string name, AnalyticsParameters parameters);

  // The leave report: balances, level, name and lifetime, and the play time since the last one.
  static void OnQuit();

  static void LogEvent_SignUp();
  static void LogEvent_Login(bool first);
  // Once per install: "device_activiate" with "device_activate_time" (the device's identifier)
  // and "first_check_id" (UTC now as "yyyy-MM-dd HH:mm:ss").
  static void LogEvent_DeviceActiviate();

  // "Cash", "Gem", "GemCash" or "Undefinded".
  static std::string GetGameType(const std::shared_ptr<Data::LeagueInfo>& leagueInfo);
  // Counts the game and sends "level_start"; a missing league sends "level_id" "格式错误".
  static void LogEvent_GameStart(const std::shared_ptr<Data::LeagueInfo>& leagueInfo);
  // The league looked up by id.
  static void LogEvent_GameStart(Shared::LEAGUE_CATEGORY category, int32_t leagueId);
  static void LogEvent_GameEnd(const Shared::GameEnd& response);
  static void LogEvent_CompleteTutorial(const std::string& step);
  static void LogEvent_ClaimReward();
  static void LogEvent_ClaimDivedadaCashoutReward();
  static void LogEvent_ClaimLevelUpFirstReward();
  static void LogEvent_ClaimLevelUpSecondReward();
  static void LogEvent_ClaimLevelUpThirdReward();
  static void LogEvent_LevelUp(int32_t level);
  static void LogEvent_Cashout_Begin(int32_t cashLevel, int32_t phase);
  static void LogEvent_Cashout_Complete(int32_t cashLevel, int32_t phase);
  static void LogEvent_Vibration_Failed(const std::string& source, const std::string& msg);

  static void LogEvent_ShowAd(const std::string& placement, ShowAdsType adsType);
  static void LogEvent_ShowAdCompleted(const std::string& placement, float watchTime,
                                       ShowAdsType adsType);

  // A paid impression, in this order.
  static void LogEvent_AdValue(const AdRevenueInfo& adInfo);
  static void LogEvent_tROAS(const AdRevenueInfo& adInfo);
  // The conversion service's share of the revenue, batched in its own cache to one cent:
  // "purchase" with the batch, part of LogEvent_tROAS.
  static void LogAppEvent_Singular_tROAS(const AdRevenueInfo& adInfo);
  static void LogEvent_Ad_Impression(const AdRevenueInfo& adInfo);
  static void LogEvent_Singular_AdRevenue(const AdRevenueInfo& adInfo);
  // All four.
  static void LogAdRevenue(const AdRevenueInfo& adInfo);
};

}  // namespace Corvel::Plugins
