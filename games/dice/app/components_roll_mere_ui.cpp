/*
 * Drives small scene components through references that may be empty: text, clip and animation
 * calls are skipped when their target is absent, and durations then read as 0. Switching a scene
 * object on or off can run code that destroys the caller, so the methods that do it hold a weak
 * reference to themselves and stop when it is gone.
 */
#include "games/dice/app/components_roll_mere_ui.h"

namespace Rollmere {

void Tooltip_Roll_Mere::TrySetVisible(bool visible) {
  if (visible == showing) return;
  if (visible) {
    PlayShowAnimation();
  } else {
    Hide();
  }
}

void Tooltip_Roll_Mere::PlayShowAnimation() {
  const eng::ObjPtr<Tooltip_Roll_Mere> self(this);
  GetSceneObject()->SetActive(true);
  if (!self) return;
  if (eng::Animation* animation = animationComponent.Get()) {
    animation->Stop();
    // Without a show clip the player is left stopped with no clip, yet the tooltip still counts as
    // shown.
    animation->SetClip(showAnimationClip);
    if (showAnimationClip) animation->Play();
  }
  showing = true;
}

void Tooltip_Roll_Mere::Hide() {
  const eng::ObjPtr<Tooltip_Roll_Mere> self(this);
  GetSceneObject()->SetActive(false);
  if (!self) return;
  if (animationComponent) animationComponent->Stop();
  showing = false;
}

void Tooltip_Roll_Mere::SetText(const std::string& value) {
  if (text) text->SetText(value);
}

std::string Tooltip_Roll_Mere::GetText() const {
  return text ? text->Text() : std::string();
}

float Tooltip_Roll_Mere::GetShowAnimationDuration() const {
  return showAnimationClip ? showAnimationClip->Length() : 0.0f;
}

void FX_Roll_Mere_Text_Animation::SetText(const std::string& value) {
  if (scoreTMP) scoreTMP->SetText(value);
}

void FX_Roll_Mere_Text_Animation::PlayEffect() {
  if (fxAnimation) fxAnimation->Play();
}

float FX_Roll_Mere_Text_Animation::GetDuration() const {
  if (!fxAnimation || !fxAnimation->Clip()) return 0.0f;
  return fxAnimation->Clip()->Length();
}

void Helper_Roll_Mere_Tutorial_Animation::SetDiceActive(bool active) {
  const eng::ObjPtr<Helper_Roll_Mere_Tutorial_Animation> self(this);
  // Loops over a copy, since SetActive can run code that changes diceObjects or destroys this
  // helper.
  const std::vector<eng::ObjPtr<eng::SceneObject>> objects = diceObjects;
  for (const auto& object : objects) {
    if (eng::SceneObject* die = object.Get()) die->SetActive(active);
    if (!self) return;
  }
}

}  // namespace Rollmere
