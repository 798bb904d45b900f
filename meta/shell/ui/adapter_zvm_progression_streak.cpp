/*
 * Answers the progression bar's streak questions by asking the installed streak port, and builds
 * the badge template on demand. One State record ties the calls together: InstallFor fills in the
 * owner, BadgeTemplate uses that owner to make and cache the copy, and UninstallFor clears the
 * record and destroys the copy's holder. BadgeTemplate therefore has nothing to build from until
 * InstallFor has succeeded.
 */
#include "meta/shell/ui/adapter_zvm_progression_streak.h"

#include <memory>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "meta/shell/ui/port_zvm_shell_daily_streak.h"

namespace ZVM::Shell {

namespace adapter_zvm_progression_streak {

struct State {
  // Kept for comparing identities in UninstallFor; calls on the manager go through the handle
  // below, which can be tested first.
  const Manager_ZVM_Standard_UI* installer = nullptr;
  eng::ObjPtr<Manager_ZVM_Standard_UI> owner;
  eng::ObjPtr<eng::SceneObject> badgeHolder;
  eng::ObjPtr<KVX::KVXBadge> badge;
};

State& Current() {
  static State state;
  // Assigning a fresh State forgets the handles but does not destroy the badge holder.
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

}  // namespace adapter_zvm_progression_streak

using adapter_zvm_progression_streak::Current;

Adapter_ZVM_Progression_Streak& Adapter_ZVM_Progression_Streak::Shared() {
  static Adapter_ZVM_Progression_Streak adapter;
  return adapter;
}

void Adapter_ZVM_Progression_Streak::InstallFor(Manager_ZVM_Standard_UI* owner) {
  if (owner == nullptr || Port_ZVM_Progression_Streak::installed() != nullptr) return;
  Port_ZVM_Progression_Streak::Install(&Shared());
  // The whole record is replaced, so badge handles from an earlier owner cannot carry over.
  Current() = {owner, eng::ObjPtr<Manager_ZVM_Standard_UI>(owner), nullptr, nullptr};
}

void Adapter_ZVM_Progression_Streak::UninstallFor(const Manager_ZVM_Standard_UI* owner) {
  adapter_zvm_progression_streak::State& state = Current();
  if (owner == nullptr || state.installer != owner) return;
  // Copied out first, because clearing the state on the next line would lose the holder that still
  // has to be destroyed.
  const eng::ObjPtr<eng::SceneObject> holder = state.badgeHolder;
  state = {};
  Port_ZVM_Progression_Streak::Uninstall(&Shared());
  if (holder) eng::Destroy(holder.Get());
}

bool Adapter_ZVM_Progression_Streak::IsFeatureAvailable() {
  return Port_ZVM_Shell_Daily_Streak::FeatureAvailable();
}

void Adapter_ZVM_Progression_Streak::ConfigureUITracker(eng::SceneObject* tracker) {
  Port_ZVM_Shell_Daily_Streak* streak = Port_ZVM_Shell_Daily_Streak::installed();
  if (tracker != nullptr && streak != nullptr) streak->ConfigureBarTracker(tracker);
}

bool Adapter_ZVM_Progression_Streak::ShouldShowTrackerBadge() {
  Port_ZVM_Shell_Daily_Streak* streak = Port_ZVM_Shell_Daily_Streak::installed();
  return streak != nullptr && streak->ShouldShowTrackerBadge();
}

const KVX::KVXBadge* Adapter_ZVM_Progression_Streak::BadgeTemplate() {
  adapter_zvm_progression_streak::State& state = Current();
  // The cached copy is returned while it lives; if it has been destroyed, the handle is empty and
  // a new one is built.
  if (KVX::KVXBadge* made = state.badge.Get()) return made;
  Manager_ZVM_Standard_UI* owner = state.owner.Get();
  if (owner == nullptr || !owner->badgePrefab()) return nullptr;
  // The copy waits under an inactive holder of the manager: badges are copies of it.
  eng::SceneObject* holder =
      eng::SceneObject::Create("StreakBadgeTemplate", owner->GetSceneObject());
  // Switched off before the copy is made under it, so the copy is not active in the scene at any
  // point.
  holder->SetActive(false);
  eng::SceneObject* copy = eng::Instantiate(*owner->badgePrefab(), holder, false);
  KVX::KVXBadge* badge = copy != nullptr ? copy->GetComponent<KVX::KVXBadge>() : nullptr;
  if (badge == nullptr) {
    KVX::KVXLogger::LogError("The badge template holds no badge");
    // The holder takes the copy with it. The state is still unset here, so the next call tries
    // again without leftovers piling up.
    eng::DestroyImmediate(holder);
    return nullptr;
  }
  state.badgeHolder = eng::ObjPtr<eng::SceneObject>(holder);
  state.badge = eng::ObjPtr<KVX::KVXBadge>(badge);
  return badge;
}

}  // namespace ZVM::Shell
