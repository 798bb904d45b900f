#include "engine/platform/engine_analytics.h"

#include "engine/runtime/static_reset.h"

namespace eng {

namespace {

struct Switches {
  bool enabled = true;
  bool initializeOnStartup = true;
  bool performanceReporting = true;
  bool deviceStats = true;
  bool limitUserTracking = false;
};

Switches& State() {
  static Switches state;
  static const bool registered = rt::StaticReset::Register([] { state = Switches{}; });
  (void)registered;
  return state;
}

}  // namespace

bool EngineAnalytics::Enabled() {
  return State().enabled;
}
void EngineAnalytics::SetEnabled(bool value) {
  State().enabled = value;
}
bool EngineAnalytics::InitializeOnStartup() {
  return State().initializeOnStartup;
}
void EngineAnalytics::SetInitializeOnStartup(bool value) {
  State().initializeOnStartup = value;
}
bool EngineAnalytics::PerformanceReportingEnabled() {
  return State().performanceReporting;
}
void EngineAnalytics::SetPerformanceReportingEnabled(bool value) {
  State().performanceReporting = value;
}
bool EngineAnalytics::DeviceStatsEnabled() {
  return State().deviceStats;
}
void EngineAnalytics::SetDeviceStatsEnabled(bool value) {
  State().deviceStats = value;
}
bool EngineAnalytics::LimitUserTracking() {
  return State().limitUserTracking;
}
void EngineAnalytics::SetLimitUserTracking(bool value) {
  State().limitUserTracking = value;
}

}  // namespace eng
