/*
 * Derives one visual state from a few input flags and shows it when it changes. Pointer handlers,
 * Select and SetInteractable update the flags and call RefreshState, which asks
 * CurrentSelectionState for the state and passes a new one to DoStateTransition. Update repeats
 * this each frame, so changes that arrive without an event are picked up too. Button adds a click
 * event behind the same interactability check.
 */
#include "engine/ui/selectable.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace eng {

// Forgetting the press means that a control switched off while held does not come back as pressed
// when it is switched on again.
void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  if (!value) pointer_down_ = false;
  RefreshState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(GetSceneObject());
}

// The order of the tests is the priority. A press counts only while the pointer is inside: holding
// the button and sliding off a selected control shows Selected, and sliding back shows Pressed
// again.
SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (pointer_inside_) return SelectionState::Highlighted;
  if (has_selection_) return SelectionState::Selected;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(GetSceneObject());
  // Set directly so that the visual changes at once; Update recomputes the flag from the event
  // system on each frame.
  has_selection_ = true;
  RefreshState();
}

// An inactive control shows nothing new and leaves the record alone. While shown_valid_ is false
// the state is applied even if it equals shown_, which is how OnEnable forces a first transition.
void Selectable::RefreshState() {
  if (!IsActiveAndEnabled()) return;
  SelectionState state = CurrentSelectionState();
  if (shown_valid_ && state == shown_) return;
  // Recorded before the transition runs, so a nested call with the same state returns early
  // instead of repeating it.
  shown_ = state;
  shown_valid_ = true;
  DoStateTransition(state, false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Graphic* graphic = target_graphic_.Get();
      if (!graphic) break;
      // The normal look is the default, and at most one of the tests below replaces it, since they
      // compare the same state.
      const Color* tint = &colors_.normalColor;
      if (state == SelectionState::Highlighted) tint = &colors_.highlightedColor;
      if (state == SelectionState::Pressed) tint = &colors_.pressedColor;
      if (state == SelectionState::Selected) tint = &colors_.selectedColor;
      if (state == SelectionState::Disabled) tint = &colors_.disabledColor;
      graphic->CrossFadeColor(*tint * colors_.colorMultiplier,
                              instant ? 0.0f : colors_.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap: {
      auto* image = dynamic_cast<Image*>(target_graphic_.Get());
      if (!image) break;
      if (!normal_sprite_taken_) {
        normal_sprite_ = image->GetSprite();
        normal_sprite_taken_ = true;
      }
      // For Normal the sprite stays empty, so the override set by an earlier state is replaced by
      // an empty one.
      SpritePtr sprite;
      if (state == SelectionState::Highlighted) sprite = sprite_state_.highlightedSprite;
      if (state == SelectionState::Pressed) sprite = sprite_state_.pressedSprite;
      if (state == SelectionState::Selected) sprite = sprite_state_.selectedSprite;
      if (state == SelectionState::Disabled) sprite = sprite_state_.disabledSprite;
      image->SetOverrideSprite(sprite);
      break;
    }
    case Transition::Animation: {
      const std::string* trigger = &triggers_.normalTrigger;
      if (state == SelectionState::Highlighted) trigger = &triggers_.highlightedTrigger;
      if (state == SelectionState::Pressed) trigger = &triggers_.pressedTrigger;
      if (state == SelectionState::Selected) trigger = &triggers_.selectedTrigger;
      if (state == SelectionState::Disabled) trigger = &triggers_.disabledTrigger;
      // Kept even when there is no animator on the object, so the last trigger can still be read.
      last_trigger_ = *trigger;
      if (auto* animator = GetSceneObject()->GetComponent<Animator>())
        animator->SetTrigger(*trigger);
      break;
    }
  }
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  pointer_down_ = true;
  // A press implies the pointer is over the control, so Pressed shows even if no enter event came
  // first.
  pointer_inside_ = true;
  if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(GetSceneObject());
  RefreshState();
}

// Interactability is not checked, unlike in OnPointerDown: a release must clear the press even if
// the control was disabled while held.
void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  pointer_down_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
  pointer_inside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
  pointer_inside_ = false;
  RefreshState();
}

void Selectable::OnEnable() {
  // A target that was set explicitly is kept; only an empty one falls back to a graphic found
  // through GetComponent.
  if (!target_graphic_) target_graphic_ = GetComponent<Graphic>();
  shown_valid_ = false;
  RefreshState();
}

// Clears the input flags, since a release or exit may not arrive while disabled and would leave
// the control looking held or hovered.
void Selectable::OnDisable() {
  pointer_down_ = false;
  pointer_inside_ = false;
  has_selection_ = false;
  shown_valid_ = false;
}

// Canvas groups above can change without telling us; the state follows each frame.
void Selectable::Update() {
  EventSystem* system = EventSystem::Current();
  // Without an event system nothing counts as selected.
  has_selection_ = system && system->CurrentSelectedGameObject() == GetSceneObject();
  RefreshState();
}

void Selectable::RemapReferences(const ObjectRemap& remap) {
  remap.Remap(target_graphic_);
}

// Clicks and direct calls share this check, so an inactive or disabled button never raises its
// event.
void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  on_click_.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  Press();
}

}  // namespace eng
