// Badges: a small picture with an optional text ("1" by default) put on a button or any UI
// element to draw attention to it. Attach puts a copy of a badge template on a target,
// replacing any badge already there, and places it by the KVXBadgeOptions the target carries.
//
//   KVXBadge* badge = KVXBadge::Attach(badgeTemplate, playButton->GetTransform());
//   badge->SetContent("3");
//   KVXBadge::Remove(playButton->GetTransform());
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/rect_transform_extensions.h"

namespace KVX {

class KVXBadgeOptions;

class KVXBadge : public eng::Cloneable<KVXBadge> {
 public:
  enum class Location : int32_t {
    TopRight = 0,
    TopCenter = 1,
    TopLeft = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomRight = 6,
    BottomCenter = 7,
    BottomLeft = 8,
  };

  static inline const std::string DEFAULT_BADGE_TEXT = "1";

  eng::ObjPtr<eng::Label> textComponent;
  eng::ObjPtr<eng::Image> imageComponent;

  // Null for a null target or template.
  static KVXBadge* Attach(const KVXBadge* badgeTemplate, eng::Transform* argTransform);
  static KVXBadge* Attach(const KVXBadge* badgeTemplate, const eng::Behaviour* argTarget);
  // Destroys every active badge on the target and under it; inactive ones stay.
  static void Remove(eng::Transform* argTransform);
  static void Remove(const eng::Behaviour* argTarget);
  // MiddleCenter for a value outside the enumeration.
  static AnchorPreset GetAnchorPresetForLocation(Location argLocation);
  // (±1 or 0, ±1 or 0) towards the location; (0, 0) outside the enumeration.
  static eng::Vector2 GetOffsetFactorForLocation(Location argLocation);

  void SetContent(const std::string& argBadgeText);
  void RemoveContent();
  void SetTextComponentVisible(bool argVisible);
  void SetImageComponentColor(const eng::Color& color);
  void SetImageComponentAlpha(float argAlpha);
  void SetTextComponentAlpha(float argAlpha);
  void SetScale(float argScale);
  void SetPosition(Location argLocation, PivotPreset argPivot, const eng::Vector2& argOffset);
  // Beside the label's rendered text rather than its box.
  void SetPosition(const eng::Label& argLabel, Location argLocation, PivotPreset argPivot,
                   const eng::Vector2& argOffset);
  void ApplyOptions(const KVXBadgeOptions& argOptions);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(textComponent);
    remap.Remap(imageComponent);
  }
};

class KVXButtonBadgeOptions {
 public:
  explicit KVXButtonBadgeOptions(float scale);
  KVXButtonBadgeOptions(KVXBadge::Location location, PivotPreset pivotPosition);
  explicit KVXButtonBadgeOptions(const eng::Vector2& positionOffset);
  KVXButtonBadgeOptions(const eng::Vector2& positionOffset, float scale);
  KVXButtonBadgeOptions(KVXBadge::Location location, PivotPreset pivotPosition,
                        const eng::Vector2& positionOffset, float scale, KVXBadge* badgeTemplate);

  KVXBadge* badgeTemplate() const { return _badgeTemplate.Get(); }
  float scale() const { return _scale; }
  const eng::Vector2& offset() const { return _offset; }
  KVXBadge::Location badgeLocation() const { return _badgeLocation; }
  PivotPreset pivot() const { return _pivot; }
  bool textVisible() const { return _textVisible; }
  bool useCustomColor() const { return _useCustomColor; }
  const eng::Color& customColor() const { return _customColor; }

  // Authored values (the asset's fields).
  eng::ObjPtr<KVXBadge> _badgeTemplate;
  float _scale = 1.0f;
  eng::Vector2 _offset;
  KVXBadge::Location _badgeLocation = KVXBadge::Location::BottomRight;
  PivotPreset _pivot = PivotPreset::MiddleCenter;
  bool _textVisible = true;
  bool _useCustomColor = false;
  eng::Color _customColor = eng::Color::White();
};

// The badge placement a target carries.
class KVXBadgeOptions : public eng::Cloneable<KVXBadgeOptions> {
 public:
  KVXButtonBadgeOptions _badgeOptions{1.0f};

  const KVXButtonBadgeOptions& badgeOptions() const { return _badgeOptions; }
  KVXBadge::Location badgeLocation() const { return _badgeOptions.badgeLocation(); }
  PivotPreset pivotLocation() const { return _badgeOptions.pivot(); }
  float scale() const { return _badgeOptions.scale(); }
  const eng::Vector2& offset() const { return _badgeOptions.offset(); }
  bool textVisible() const { return _badgeOptions.textVisible(); }
  bool useCustomColor() const { return _badgeOptions.useCustomColor(); }
  const eng::Color& customColor() const { return _badgeOptions.customColor(); }
};

}  // namespace KVX
