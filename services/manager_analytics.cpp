#include "services/manager_analytics.h"

#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/static_reset.h"
#include "net/protocol/game_room_records.h"
#include "services/analytics_defines.h"

namespace Corvel::Plugins {

namespace manager_analytics {
std::shared_ptr<IAnalyticsSink>& Sink() {
  static std::shared_ptr<IAnalyticsSink> sink;
  static const bool registered = rt::StaticReset::Register([] { Sink().reset(); });
  (void)registered;
  return sink;
}

bool& Started() {
  static bool started = false;
  static const bool registered = rt::StaticReset::Register([] { Started() = false; });
  (void)registered;
  return started;
}

// Parameters whose values identify the device and never reach the log.
bool IsIdentifierParameter(const std::string& key) { return key == "device_activate_time"; }

void Send(AnalyticsEvent event) {
  // Held across the call: the sink may replace itself.
  const std::shared_ptr<IAnalyticsSink> sink = Sink();
  if (sink) {
    sink->Send(event);
    return;
  }
  std::string line = std::string("(no send)") + (event.attribution ? "Attribution " : "Analytics ") + event.name;
  for (const auto& [key, value] : event.parameters) {
    line += " " + key + "=" + (IsIdentifierParameter(key) ? "(" + std::to_string(value.size()) + " chars)" : value);
  }
  eng::Log::Info(line);
}
}  // namespace manager_analytics

void Manager_Analytics::Initialize() {
  bool& started = manager_analytics::Started();
  if (started) return;
  started = true;
  eng::Log::Info("[Firebase] Start Initialize");
  // Held across the call: the sink may replace itself.
  if (const std::shared_ptr<IAnalyticsSink> sink = manager_analytics::Sink()) sink->Initialize();
}

bool Manager_Analytics::IsInitialized() { return manager_analytics::Started(); }

void Manager_Analytics::SetSink(std::shared_ptr<IAnalyticsSink> sink) { manager_analytics::Sink() = std::move(sink); }

void Manager_Analytics::LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
  manager_analytics::Send({std::move(name), std::move(parameters), false});
}

void Manager_Analytics::LogAttributionEvent(std::string name) { manager_analytics::Send({std::move(name), {}, true}); }

void Manager_Analytics::LogEvent_CompleteTutorial(const std::string& step) {
  LogEvent("complete_guide", {{"guide_step", step}});
  if (step == "first_tutorialgame_End" || step == "first_tutorialgame_skip") LogAttributionEvent("complete_tutorial");
}

void Manager_Analytics::LogEvent_GameEnd(const Shared::GameEnd& response) {
  const int32_t times = eng::StoredSettings::Shared().GetInt(AnalyticsDefines::keyGamePlayTimes(), 0);
  LogEvent("level_completed", {{"game_times", std::to_string(times)},
                               {"level_type", rt::ToString(static_cast<Shared::LEAGUE_CATEGORY>(response.category))},
                               {"level_id", std::to_string(response.leagueId)}});
  if (times == 3 || times == 5 || times == 7 || times == 10) LogEvent("level_completed_" + std::to_string(times));
}

void Manager_Analytics::LogEvent_GameStart(Shared::LEAGUE_CATEGORY category, int32_t leagueId) {
  LogEvent("game_start", {{"level_type", rt::ToString(category)}, {"level_id", std::to_string(leagueId)}});
}

void Manager_Analytics::LogEvent_DeviceActiviate() {
  LogEvent("device_activiate", {{"device_activate_time", eng::DeviceInfo::deviceUniqueIdentifier()},
                                {"first_check_id", rt::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss", rt::Culture::Invariant())}});
}

void Manager_Analytics::LogEvent_ClaimDivedadaCashoutReward() { LogEvent("claim_DivedadaCashoutreward"); }

}  // namespace Corvel::Plugins
