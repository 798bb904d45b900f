// The base of interactive controls: interactable, and the visual state it shows
// (normal, highlighted when hovered, pressed while held, selected, disabled when not
// interactable or a canvas group above forbids interaction), shown by a colour tint on its
// target graphic, a sprite swap on a target image, or an animation trigger (kept by name and
// handed to the animator on the same object).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Graphic;
class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  SpritePtr highlightedSprite;
  SpritePtr pressedSprite;
  SpritePtr selectedSprite;
  SpritePtr disabledSprite;
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable and allowed by the canvas groups above.
  bool IsInteractable() const;

  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition value) { transition_ = value; }
  Graphic* TargetGraphic() const { return target_graphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { target_graphic_ = graphic; }
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& value) { colors_ = value; }
  const SpriteState& GetSpriteState() const { return sprite_state_; }
  void SetSpriteState(const SpriteState& value) { sprite_state_ = value; }
  const AnimationTriggers& GetAnimationTriggers() const { return triggers_; }
  void SetAnimationTriggers(const AnimationTriggers& value) { triggers_ = value; }
  // The trigger most recently fired by an animation transition ("" before any).
  const std::string& LastAnimationTrigger() const { return last_trigger_; }

  SelectionState CurrentSelectionState() const;
  bool IsPressed() const { return pointer_down_ && pointer_inside_; }
  bool IsHighlighted() const { return pointer_inside_; }
  void Select();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RemapReferences(const ObjectRemap& remap) override;
  // Applies the visual of the current state when it changed.
  void RefreshState();
  // Shows a state: the tint, sprite or trigger of the transition. Derived controls that put
  // more on a state change (extra graphics, icons) override it and call this one first.
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ObjPtr<Graphic> target_graphic_;
  ColorBlock colors_;
  SpriteState sprite_state_;
  AnimationTriggers triggers_;
  std::string last_trigger_;
  bool pointer_down_ = false;
  bool pointer_inside_ = false;
  bool has_selection_ = false;
  SelectionState shown_ = SelectionState::Normal;
  bool shown_valid_ = false;
  SpritePtr normal_sprite_;
  bool normal_sprite_taken_ = false;
};

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
 public:
  Button() = default;

  UIEvent<>& OnClick() { return on_click_; }
  void OnPointerClick(PointerEventData& data) override;
  // What a click does, without a pointer (tests, keyboard submit).
  void Press();

 private:
  UIEvent<> on_click_;
};

}  // namespace eng
