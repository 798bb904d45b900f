// Small components of the dice screens: a tooltip with a show animation, the floating score
// text effect, the dice slider, a pair of anchor points, and the helper that hides the real
// dice while a tutorial animation shows its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"

namespace Rollmere {

class Tooltip_Roll_Mere : public eng::Cloneable<Tooltip_Roll_Mere> {
 public:
  // Shows or hides when the request differs from what is shown; an equal request does nothing.
  void TrySetVisible(bool visible);
  void PlayShowAnimation();
  void Hide();
  void SetText(const std::string& value);
  std::string GetText() const;
  // The show clip's length in seconds; 0 without a clip.
  float GetShowAnimationDuration() const;

  eng::ObjPtr<eng::Animation> animationComponent;
  std::shared_ptr<eng::AnimationClip> showAnimationClip;
  eng::ObjPtr<eng::Label> text;
  bool showing = false;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(animationComponent);
    remap.Remap(text);
  }
};

class FX_Roll_Mere_Text_Animation : public eng::Cloneable<FX_Roll_Mere_Text_Animation> {
 public:
  void SetText(const std::string& value);
  void PlayEffect();
  // The length in seconds of the player's clip; 0 without a player or a clip.
  float GetDuration() const;

  eng::ObjPtr<eng::Animation> fxAnimation;
  eng::ObjPtr<eng::Label> scoreTMP;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(fxAnimation);
    remap.Remap(scoreTMP);
  }
};

// The engine's slider; its pointer release is the selectable's, nothing more.
class Slider_Roll_Mere : public eng::Cloneable<Slider_Roll_Mere, eng::Slider> {
 public:
  void OnPointerUp(eng::PointerEventData& data) override { eng::Selectable::OnPointerUp(data); }
};

// A settings asset: two points in normalized anchor coordinates, the full area by default.
struct Anchors_Roll_Mere_UI {
  eng::Vector2 min{0.0f, 0.0f};
  eng::Vector2 max{1.0f, 1.0f};
};

class Helper_Roll_Mere_Tutorial_Animation
    : public eng::Cloneable<Helper_Roll_Mere_Tutorial_Animation> {
 public:
  std::vector<eng::ObjPtr<eng::SceneObject>> diceObjects;

 protected:
  void OnEnable() override { SetDiceActive(false); }
  void OnDisable() override { SetDiceActive(true); }
  void RemapReferences(const eng::ObjectRemap& remap) override {
    for (auto& object : diceObjects) remap.Remap(object);
  }

 private:
  void SetDiceActive(bool active);
};

}  // namespace Rollmere
