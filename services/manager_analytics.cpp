#include "services/manager_analytics.h"

#include "engine/core/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/static_reset.h"
#include "net/protocol/game_room_records.h"
#include "services/analytics_defines.h"

namespace Corvel::Plugins {

Manager_Analytics& Manager_Analytics::Instance() {
  static Manager_Analytics instance;
  static const bool registered = rt::StaticReset::Register([] { instance = Manager_Analytics{}; });
  (void)registered;
  return instance;
}

void Manager_Analytics::LogEvent(const std::string& name, const Parameters& parameters) {
  if (sink_) {
    // Copied: the sink may replace itself.
    const Sink sink = sink_;
    sink(name, parameters);
    return;
  }
  std::string line = "[Analytics] " + name;
  for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
  eng::Log::Info(line);
}

void Manager_Analytics::LogEvent_GameEnd(const Shared::GameEnd& response) {
  const int32_t times = eng::StoredSettings::Shared().GetInt(AnalyticsDefines::keyGamePlayTimes(), 0);
  LogEvent("level_completed", {{"game_times", std::to_string(times)},
                               {"level_type", rt::ToString(static_cast<Shared::LEAGUE_CATEGORY>(response.category))},
                               {"level_id", std::to_string(response.leagueId)}});
  if (times == 3 || times == 5 || times == 7 || times == 10) {
    LogEvent("level_completed_" + std::to_string(times), {});
  }
}

void Manager_Analytics::LogEvent_CompleteTutorial(const std::string& step) {
  LogEvent("complete_guide", {{"guide_step", step}});
  if (step == "first_tutorialgame_End" || step == "first_tutorialgame_skip") LogEvent("complete_tutorial", {});
}

}  // namespace Corvel::Plugins
