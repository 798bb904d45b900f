// The shell's progression bar port over the real bar: each request of the standard UI manager
// goes to the bar's own call (the bar slides in and out itself and hands back the callbacks
// as it runs them). A fill starts from a marker object under the bar ("ParticleOrigin"),
// placed at the given world position, so the particles have a transform to leave from for as
// long as the bar lives.
//
// The registered standard UI manager installs the one adapter when it is created, unless
// another port is installed already, and removes it when it goes (only the manager that
// installed it does):
//   Adapter_ZVM_Progression_Bar::InstallFor(this);   // OnCreate
//   Adapter_ZVM_Progression_Bar::UninstallFor(this); // OnDestroy
// Main thread only; rt::StaticReset forgets the installer.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/vector3.h"
#include "framework/ui/views/kvx_layout.h"
#include "meta/shell/ui/port_zvm_progression_bar.h"

namespace eng {
class Transform;
}

namespace ZVM::Shell {

class Adapter_ZVM_Progression_Bar final : public Port_ZVM_Progression_Bar {
 public:
  static constexpr const char* kParticleOriginName = "ParticleOrigin";

  static Adapter_ZVM_Progression_Bar& Shared();
  // Installs the shared adapter for owner when no port is installed.
  static void InstallFor(const void* owner);
  // Removes it when owner installed it and it is still installed.
  static void UninstallFor(const void* owner);

  void ShowProgressionUI(Bar& bar, const KVX::KVXLayout& layout, bool argIsInteractable,
                         std::function<void()> onShown) override;
  void HideProgressionUI(Bar& bar, std::function<void()> onHidden) override;
  void SetInteractable(Bar& bar, bool argIsInteractable) override;
  void BringToFront(Bar& bar) override;
  void ShowTitlesUnlocked(Bar& bar) override;
  void StartProgressionAnimation(Bar& bar, const eng::Vector3& particleOrigin, uint32_t amount,
                                 std::function<void()> onComplete) override;
  void CancelAnimation(Bar& bar, bool useOnCompleteCallback) override;
  void ReloadView(Bar& bar) override;

  // The bar's marker, made on first use, at the world position.
  static eng::Transform* ParticleOrigin(Bar& bar, const eng::Vector3& position);
};

}  // namespace ZVM::Shell
