// What the game shell asks of the daily streak, which sits above it: whether the feature is
// on, filling the streak trackers of the results screen and of the progression bar, whether
// the bar's tracker shows its badge, and a streak restore read from a launch link. The live streak
// manager fills the port (Install on creation, Uninstall when it goes); without it the results
// screen hides its tracker and a restore link is refused with a logged error. Main thread only;
// rt::StaticReset empties the slot.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}

namespace ZVM::Shell {

class Port_ZVM_Shell_Daily_Streak {
 public:
  virtual ~Port_ZVM_Shell_Daily_Streak() = default;

  static Port_ZVM_Shell_Daily_Streak* installed();
  static void Install(Port_ZVM_Shell_Daily_Streak* streak);
  // Clears the slot only when it holds the given port.
  static void Uninstall(const Port_ZVM_Shell_Daily_Streak* streak);
  // The installed streak's answer; false without one.
  static bool FeatureAvailable();
  // Hands the codes to the installed streak; without one the restore is refused (logged) and
  // false is returned.
  static bool RestoreStreakFromUrl(const std::string& code, const std::string& hash);

  virtual bool IsStreakFeatureAvailable() = 0;
  // Fills the results screen's tracker object.
  virtual void ConfigureResultsTracker(eng::SceneObject* tracker) = 0;
  // Fills the progression bar's tracker object, earned states handled.
  virtual void ConfigureBarTracker(eng::SceneObject* tracker) = 0;
  // The bar's badge shows while the streak asks for it and no freeze award is pending.
  virtual bool ShouldShowTrackerBadge() = 0;
  virtual void AttemptRestoreStreakFromUrl(const std::string& code, const std::string& hash) = 0;
};

}  // namespace ZVM::Shell
