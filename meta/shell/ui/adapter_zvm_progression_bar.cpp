/*
 * Passes progression bar requests through to the bar given with each call; callbacks are moved on,
 * so the adapter keeps none of them. Starting an animation takes one step more, because the bar
 * wants a transform and the port supplies a position. The shared state is the installer pointer:
 * InstallFor sets it after installing the adapter, and UninstallFor compares against it before
 * removing anything.
 */
#include "meta/shell/ui/adapter_zvm_progression_bar.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/static_reset.h"
#include "meta/progression/levels/controller_zvm_progression.h"

namespace ZVM::Shell {

namespace adapter_zvm_progression_bar {

// Returned by reference so that the install and uninstall calls write the same pointer they read.
// It is compared as an address and not followed, hence the untyped pointer.
const void*& Installer() {
  static const void* installer = nullptr;
  // A static initialiser runs once, so repeated calls do not register the reset again.
  static const bool registered = rt::StaticReset::Register([] { installer = nullptr; });
  (void)registered;
  return installer;
}

}  // namespace adapter_zvm_progression_bar

Adapter_ZVM_Progression_Bar& Adapter_ZVM_Progression_Bar::Shared() {
  static Adapter_ZVM_Progression_Bar adapter;
  return adapter;
}

void Adapter_ZVM_Progression_Bar::InstallFor(const void* owner) {
  // The first owner wins. A later one is not recorded, so its UninstallFor leaves the port alone.
  if (Port_ZVM_Progression_Bar::installed() != nullptr) return;
  Port_ZVM_Progression_Bar::Install(&Shared());
  adapter_zvm_progression_bar::Installer() = owner;
}

void Adapter_ZVM_Progression_Bar::UninstallFor(const void* owner) {
  const void*& installer = adapter_zvm_progression_bar::Installer();
  // Null needs its own test: with nothing installed the installer is null too, and the comparison
  // alone would let a null owner through.
  if (owner == nullptr || installer != owner) return;
  installer = nullptr;
  Port_ZVM_Progression_Bar::Uninstall(&Shared());
}

void Adapter_ZVM_Progression_Bar::ShowProgressionUI(Bar& bar, const KVX::KVXLayout& layout,
                                                    bool argIsInteractable,
                                                    std::function<void()> onShown) {
  bar.ShowProgressionUI(layout, argIsInteractable, std::move(onShown));
}

void Adapter_ZVM_Progression_Bar::HideProgressionUI(Bar& bar, std::function<void()> onHidden) {
  bar.HideProgressionUI(std::move(onHidden));
}

void Adapter_ZVM_Progression_Bar::SetInteractable(Bar& bar, bool argIsInteractable) {
  bar.SetInteractable(argIsInteractable);
}

void Adapter_ZVM_Progression_Bar::BringToFront(Bar& bar) {
  bar.BringToFront();
}

void Adapter_ZVM_Progression_Bar::ReloadView(Bar& bar) {
  bar.ReloadView();
}

void Adapter_ZVM_Progression_Bar::ShowTitlesUnlocked(Bar& bar) {
  bar.ShowTitlesUnlocked();
}

void Adapter_ZVM_Progression_Bar::StartProgressionAnimation(Bar& bar,
                                                            const eng::Vector3& particleOrigin,
                                                            uint32_t amount,
                                                            std::function<void()> onComplete) {
  bar.StartProgressionAnimation(ParticleOrigin(bar, particleOrigin), amount, std::move(onComplete));
}

void Adapter_ZVM_Progression_Bar::CancelAnimation(Bar& bar, bool useOnCompleteCallback) {
  bar.CancelAnimation(useOnCompleteCallback);
}

eng::Transform* Adapter_ZVM_Progression_Bar::ParticleOrigin(Bar& bar,
                                                            const eng::Vector3& position) {
  eng::SceneObject* root = bar.GetSceneObject();
  eng::SceneObject* marker = root->FindChild(kParticleOriginName);
  // Found by name, so a second animation on the same bar moves the existing marker instead of
  // adding another child.
  if (marker == nullptr) marker = eng::SceneObject::Create(kParticleOriginName, root);
  marker->GetTransform()->SetPosition(position);
  return marker->GetTransform();
}

}  // namespace ZVM::Shell
