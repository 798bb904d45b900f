// Two small components drawing an event's emblem. Widget_ZVM_Event_Icon is the icon with an
// optional year label and an optional timer label (the playfield button and the prompt use
// it). Widget_ZVM_Event_Hub_Badge is the earned badge of the reward collection: a tinted icon
// inside a tinted border, a newly-earned mark and the recolour and gleam materials.
//
// Tinting gives the image its own copy of its material (one copy per tint, made when a row is
// filled, never per frame) and sets "_Color" and the "_EffectToggle" switch on it: 0 for
// opaque white (no recolour), 1 for any other colour.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/image_fit_mode.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ratio_fitter.h"

namespace ZVM::Events::UI {

class Widget_ZVM_Event_Icon : public eng::Cloneable<Widget_ZVM_Event_Icon> {
 public:
  eng::Image* icon() const { return _icon.Get(); }
  void SetIcon(std::shared_ptr<eng::Sprite> argSprite);
  void SetYearText(const std::string& argText);
  void SetYearTextVisible(bool argVisible);
  void SetTimerText(const std::string& argText);
  // The timer container as a whole.
  void SetTimerTextVisible(bool argVisible);

  eng::ObjPtr<eng::Image> _icon;
  eng::ObjPtr<eng::Label> yearLabel;
  eng::ObjPtr<eng::Label> timerLabel;
  eng::ObjPtr<eng::SceneObject> timerContainer;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Widget_ZVM_Event_Hub_Badge
    : public eng::Cloneable<Widget_ZVM_Event_Hub_Badge, Widget_ZVM_Event_Icon> {
 public:
  static constexpr const char* BADGE_TINT_SHADER_PROPERTY = "_Color";
  static constexpr const char* BADGE_SHADER_ENABLED_PROPERTY = "_EffectToggle";

  // Icon, badge colour, border sprite and border colour; the year label is hidden.
  void SetEvent(std::shared_ptr<eng::Sprite> argBadgeSprite,
                std::shared_ptr<eng::Sprite> argBadgeBorderSprite, const eng::Color& argBadgeColor,
                const eng::Color& argBadgeBorderColor);
  void SetBadgeColor(const eng::Color& argColor);
  // No sprite disables the border image.
  void SetBorderSprite(std::shared_ptr<eng::Sprite> argSprite);
  // Nothing without a border image.
  void SetBorderColor(const eng::Color& argColor);
  void SetEventIconAspectRatioFitterConfig(eng::AspectMode argAspectMode, float argAspectRatio);
  void SetBorderImageScale(const eng::Vector3& argScale);
  void SetAlpha(float argAlpha);
  void SetNewlyEarned(bool argNewlyEarned);
  // The icon (and the border, when there is one) draw with the gleam material when set, the
  // recolour material when not.
  void ToggleGleamEffect(bool argOn);

  eng::Image* badgeBorderImage() const { return _badgeBorderImage.Get(); }

  eng::ObjPtr<eng::AspectRatioFitter> iconAspectRatioFitter;
  eng::ObjPtr<eng::LayoutRect> badgeBorderRectTransform;
  eng::ObjPtr<eng::Image> _badgeBorderImage;
  eng::ObjPtr<eng::CanvasGroup> badgeCanvasGroup;
  eng::ObjPtr<eng::SceneObject> newlyEarnedIndicator;
  // Artwork for earned-badge presentations; nothing here changes them.
  eng::ObjPtr<eng::Image> badgeEarnedDimmerImage;
  eng::ObjPtr<eng::Image> containerImage;
  eng::ObjPtr<eng::CanvasGroup> dimmerCanvasGroup;
  eng::ObjPtr<eng::SceneObject> badgeCompleteConfetti;
  eng::ObjPtr<eng::SceneObject> godrays;
  std::shared_ptr<eng::Material> recolorEffectMaterial;
  std::shared_ptr<eng::Material> gleamEffectMaterial;

  // Colour, own material copy, "_Color" and the effect switch.
  static void TintImage(eng::Image& argImage, const eng::Color& argColor);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Events::UI
