// The engine's own usage analytics, as switches an app sets before its first scene loads:
// collection, its start-up initialisation, performance reporting, device statistics and
// limited user tracking. Nothing is collected headless; the switches are what the app asked
// for, for whoever reports. Defaults: everything on, tracking not limited. rt::StaticReset
// restores them. Main thread only.
#pragma once

namespace eng {

class EngineAnalytics {
 public:
  EngineAnalytics() = delete;

  static bool Enabled();
  static void SetEnabled(bool value);
  static bool InitializeOnStartup();
  static void SetInitializeOnStartup(bool value);
  static bool PerformanceReportingEnabled();
  static void SetPerformanceReportingEnabled(bool value);
  static bool DeviceStatsEnabled();
  static void SetDeviceStatsEnabled(bool value);
  static bool LimitUserTracking();
  static void SetLimitUserTracking(bool value);
};

}  // namespace eng
