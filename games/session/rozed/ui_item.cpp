/*
 * Runs an item view from opening to close. Open stores the listener and item, picks the icon,
 * wires its tap and starts the appear animation and effects; the animation's end event then
 * reports the slot and plays the icon. Close hands the view to the callback set beforehand.
 */
#include "games/session/rozed/ui_item.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "games/session/rozed/icon_ui_item.h"

namespace Corvel::Game::Rozed::UI {

void UI_Item::Open(IListener* listener, const GameLogic::Rozed::OnGenItem& item) {
  _listener = listener;
  _item = item;
  if (Icon_UI_Item* icon = GetIcon(item)) {
    // The callback keeps a checked pointer, not a bare `this`, because the icon may hold it after
    // the view is destroyed.
    const eng::ObjPtr<UI_Item> self(this);
    icon->SetCallback([self] {
      if (UI_Item* view = self.Get()) view->OnClick();
    });
  }
  if (eng::Animator* animator = Animator.Get()) animator->Play(AppearState);
  PlayParticles();
}

void UI_Item::PlayParticles() {
  if (!ParticleSystems) return;
  // OnEnable switches the effects off, so they must be active again before playing.
  SetActiveParticles(true);
  for (const auto& effect : *ParticleSystems) {
    if (eng::ParticleSystem* particles = effect.Get()) {
      // Stopped first, so an effect still running starts from its beginning.
      particles->Stop();
      particles->Play();
    }
  }
}

void UI_Item::SetActiveParticles(bool active) {
  if (!ParticleSystems) return;
  for (const auto& effect : *ParticleSystems) {
    if (eng::ParticleSystem* particles = effect.Get())
      particles->GetSceneObject()->SetActive(active);
  }
}

Icon_UI_Item* UI_Item::GetIcon(const GameLogic::Rozed::OnGenItem& item) {
  // Cleared first, so an item with no matching icon leaves none from its predecessor.
  _currIcon = nullptr;
  for (const ItemIcon& entry : ItemIcons) {
    Icon_UI_Item* icon = entry.Icon.Get();
    if (!icon) continue;
    const bool match = entry.ItemType == item.ItemType;
    icon->GetSceneObject()->SetActive(match);
    if (match) _currIcon = icon;
  }
  return _currIcon.Get();
}

void UI_Item::OnClick() {
  if (IListener* listener = _listener) listener->OnClick(this);
}

void UI_Item::Close() {
  // Moved out and cleared before the call, so the callback may set a new one or close again
  // without running twice.
  auto callback = std::move(_closeCallback);
  _closeCallback = nullptr;
  if (callback) callback(this);
}

void UI_Item::OnAnimationEvent(const eng::AnimationEvent& event) {
  if (event.functionName == EndAnimEvent) OnEndAnim(event.stringParameter);
}

void UI_Item::OnEndAnim(std::string_view) {
  const eng::ObjPtr<UI_Item> self(this);
  if (IListener* listener = _listener) listener->OnEndAnim(_item.SlotIndex);
  // The listener may have destroyed this view.
  if (!self) return;
  if (Icon_UI_Item* icon = _currIcon.Get()) icon->Play();
}

}  // namespace Corvel::Game::Rozed::UI
