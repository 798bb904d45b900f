// What the progression bar asks of the daily streak, which sits above it: whether the
// feature is on, filling the tracker the bar hosts, whether its badge shows, and the shell's
// badge template. The streak's owner installs the port while it lives (Install/Uninstall);
// without it the bar hides its tracker.
#pragma once

namespace eng {
class SceneObject;
}

namespace KVX {
class KVXBadge;
}

namespace ZVM::Progression::UI {

class Port_ZVM_Progression_Streak {
 public:
  virtual ~Port_ZVM_Progression_Streak() = default;

  static Port_ZVM_Progression_Streak* installed();
  static void Install(Port_ZVM_Progression_Streak* streak);
  // Clears the slot only when it holds the given port.
  static void Uninstall(const Port_ZVM_Progression_Streak* streak);

  virtual bool IsFeatureAvailable() = 0;
  // Fills the tracker object (earned states handled) when it is shown.
  virtual void ConfigureUITracker(eng::SceneObject* tracker) = 0;
  // The badge shows while the streak asks for it and no freeze award is pending.
  virtual bool ShouldShowTrackerBadge() = 0;
  virtual const KVX::KVXBadge* BadgeTemplate() = 0;
};

}  // namespace ZVM::Progression::UI
