// The progression bar's daily-streak port over the shell's streak port and the shell: the
// feature, the filling of the tracker the bar hosts and whether its badge shows are the
// streak's answers (Port_ZVM_Shell_Daily_Streak; without a streak the feature is off, the
// tracker is left as it is and no badge shows), and the badge template is a copy of the
// shell's badge template kept under an inactive holder of the installing manager.
//
// The registered standard UI manager installs the one adapter when it is created, unless
// another port is installed already, and removes it when it goes (only the manager that
// installed it does):
//   Adapter_ZVM_Progression_Streak::InstallFor(this);   // OnCreate
//   Adapter_ZVM_Progression_Streak::UninstallFor(this); // OnDestroy
// Main thread only; rt::StaticReset forgets the installer.
#pragma once

#include "engine/core/object.h"
#include "meta/progression/levels/port_zvm_progression_streak.h"

namespace eng {
class SceneObject;
}

namespace KVX {
class KVXBadge;
}

namespace ZVM::Shell {

class Manager_ZVM_Standard_UI;

class Adapter_ZVM_Progression_Streak final
    : public ZVM::Progression::UI::Port_ZVM_Progression_Streak {
 public:
  static Adapter_ZVM_Progression_Streak& Shared();
  // Installs the shared adapter for owner when no port is installed.
  static void InstallFor(Manager_ZVM_Standard_UI* owner);
  // Removes it (and the badge copy) when owner installed it and it is still installed.
  static void UninstallFor(const Manager_ZVM_Standard_UI* owner);

  bool IsFeatureAvailable() override;
  void ConfigureUITracker(eng::SceneObject* tracker) override;
  bool ShouldShowTrackerBadge() override;
  // None without the installing manager or its badge template.
  const KVX::KVXBadge* BadgeTemplate() override;
};

}  // namespace ZVM::Shell
