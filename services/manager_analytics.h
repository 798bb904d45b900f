// The analytics events the client reports: named events with text parameters, and the
// attribution events some of them also raise. They go to the installed sink (the analytics
// service); without one they are only written to the log.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/protocol/shared_values.h"

namespace Corvel::Shared {
struct GameEnd;
}

namespace Corvel::Plugins {

struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
  // An attribution event rather than an analytics one.
  bool attribution = false;
};

class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  // The analytics service's start, asked once per run.
  virtual void Initialize() {}
  virtual void Send(const AnalyticsEvent& event) = 0;
};

class Manager_Analytics {
 public:
  Manager_Analytics() = delete;

  // Null removes it; reset between tests.
  static void SetSink(std::shared_ptr<IAnalyticsSink> sink);

  // Starts the analytics service: the installed sink's Initialize, once per run ("[Firebase]
  // Start Initialize"); a later call does nothing. Without a sink it only marks the start.
  static void Initialize();
  static bool IsInitialized();

  static void LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {});
  static void LogAttributionEvent(std::string name);
  // "complete_guide" with "guide_step"; the end or skip of the first tutorial game also raises
  // the attribution event "complete_tutorial".
  static void LogEvent_CompleteTutorial(const std::string& step);
  // "level_completed" with "game_times" (the stored count of games played), "level_type"
  // (the league category's name) and "level_id"; at a count of 3, 5, 7 or 10 also
  // "level_completed_{count}".
  static void LogEvent_GameEnd(const Shared::GameEnd& response);
  // "game_start" with "level_type" (the league category's name) and "level_id".
  static void LogEvent_GameStart(Shared::LEAGUE_CATEGORY category, int32_t leagueId);
  // "device_activiate" with "device_activate_time" (the device's unique identifier) and
  // "first_check_id" (UTC now as "yyyy-MM-dd HH:mm:ss"); sent at each call. The identifier
  // is written to the log by size only.
  static void LogEvent_DeviceActiviate();
  // "claim_DivedadaCashoutreward", without parameters.
  static void LogEvent_ClaimDivedadaCashoutReward();
};

}  // namespace Corvel::Plugins
