/*
 * Clones a badge template onto a target, gives it a default text, then lets the options found on
 * that target override placement, scale, text visibility and, when enabled, colour. Placement has
 * two routes: one pins the badge to an anchor of its parent rectangle, the other works out a point
 * from the measured text of a label. The setters tolerate a missing label or picture, so a
 * template may have only one of them. The options constructors at the end fill in a few values and
 * leave the rest at their member defaults.
 */
#include "framework/ui/widgets/kvx_badge.h"

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/layout_rect.h"

namespace KVX {

KVXBadge* KVXBadge::Attach(const KVXBadge* badgeTemplate, eng::Transform* argTransform) {
  if (argTransform == nullptr || badgeTemplate == nullptr) return nullptr;
  // Must run before the copy is made, or the search would find the new badge too. If cloning then
  // fails, the target is left with no badge.
  Remove(argTransform);
  eng::SceneObject* copy =
      eng::Instantiate(badgeTemplate->GetSceneObject(), argTransform->GetSceneObject(), false);
  if (copy == nullptr) return nullptr;
  auto* badge = copy->GetComponent<KVXBadge>();
  if (badge == nullptr) return nullptr;
  // Comes before the options because SetContent switches the text object on; run afterwards, it
  // would undo a textVisible of false.
  badge->SetContent(DEFAULT_BADGE_TEXT);
  // Without options on the target itself, the copy keeps the placement, scale and colour of its
  // template.
  if (auto* options = argTransform->GetSceneObject()->GetComponent<KVXBadgeOptions>())
    badge->ApplyOptions(*options);
  return badge;
}

KVXBadge* KVXBadge::Attach(const KVXBadge* badgeTemplate, const eng::Behaviour* argTarget) {
  if (argTarget == nullptr) return nullptr;
  return Attach(badgeTemplate, argTarget->GetTransform());
}

void KVXBadge::Remove(eng::Transform* argTransform) {
  if (argTransform == nullptr) return;
  // The search covers the whole subtree, so removing from a panel, or attaching to it, also strips
  // the badges of buttons inside it.
  for (KVXBadge* badge : argTransform->GetSceneObject()->GetComponentsInChildren<KVXBadge>(false)) {
    // Destroys the badge's whole object, not just the component, so its label and picture go too.
    eng::Destroy(badge->GetSceneObject());
  }
}

void KVXBadge::Remove(const eng::Behaviour* argTarget) {
  if (argTarget != nullptr) Remove(argTarget->GetTransform());
}

AnchorPreset KVXBadge::GetAnchorPresetForLocation(Location argLocation) {
  switch (argLocation) {
    case Location::TopRight:
      return AnchorPreset::TopRight;
    case Location::TopCenter:
      return AnchorPreset::TopCenter;
    case Location::TopLeft:
      return AnchorPreset::TopLeft;
    case Location::MiddleLeft:
      return AnchorPreset::MiddleLeft;
    case Location::MiddleCenter:
      return AnchorPreset::MiddleCenter;
    case Location::MiddleRight:
      return AnchorPreset::MiddleRight;
    case Location::BottomRight:
      return AnchorPreset::BottomRight;
    case Location::BottomCenter:
      return AnchorPreset::BottomCenter;
    case Location::BottomLeft:
      return AnchorPreset::BottomLeft;
  }
  // Reached only by a number cast to Location that matches no enumerator.
  return AnchorPreset::MiddleCenter;
}

eng::Vector2 KVXBadge::GetOffsetFactorForLocation(Location argLocation) {
  const int32_t value = static_cast<int32_t>(argLocation);
  if (value < 0 || value > 8) return {0.0f, 0.0f};
  float x = 0.0f;
  // Columns are compared by name because the numbering snakes: right is 0 in the top row but 5 in
  // the middle one, so a remainder by 3 would not give the column.
  if (argLocation == Location::TopRight || argLocation == Location::MiddleRight ||
      argLocation == Location::BottomRight) {
    x = 1.0f;
  } else if (argLocation == Location::TopLeft || argLocation == Location::MiddleLeft ||
             argLocation == Location::BottomLeft) {
    x = -1.0f;
  }
  float y = 0.0f;
  // Rows do follow the numbering: 0 to 2 top, 3 to 5 middle, 6 to 8 bottom. BottomLeft, 8,
  // therefore gives (-1, -1).
  if (value <= 2) {
    y = 1.0f;
  } else if (value >= 6) {
    y = -1.0f;
  }
  return {x, y};
}

// Also turns a hidden text back on, even when the options had hidden it.
void KVXBadge::SetContent(const std::string& argBadgeText) {
  if (eng::Label* text = textComponent.Get()) {
    text->GetSceneObject()->SetActive(true);
    text->SetText(argBadgeText);
  }
}

// Only hides the text; the label keeps its string, which returns if the text is made visible
// again.
void KVXBadge::RemoveContent() {
  SetTextComponentVisible(false);
}

void KVXBadge::SetTextComponentVisible(bool argVisible) {
  if (eng::Label* text = textComponent.Get()) text->GetSceneObject()->SetActive(argVisible);
}

void KVXBadge::SetImageComponentColor(const eng::Color& color) {
  if (eng::Image* picture = imageComponent.Get()) picture->SetColor(color);
}

void KVXBadge::SetImageComponentAlpha(float argAlpha) {
  if (eng::Image* picture = imageComponent.Get()) picture->SetAlpha(argAlpha);
}

void KVXBadge::SetTextComponentAlpha(float argAlpha) {
  if (eng::Label* text = textComponent.Get()) text->SetAlpha(argAlpha);
}

// Sets an absolute scale, so repeated calls do not accumulate.
void KVXBadge::SetScale(float argScale) {
  GetTransform()->SetLocalScale({argScale, argScale, argScale});
}

void KVXBadge::SetPosition(Location argLocation, PivotPreset argPivot,
                           const eng::Vector2& argOffset) {
  eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject());
  if (rect == nullptr) return;
  RectTransformExtensions::SetAnchor(*rect, GetAnchorPresetForLocation(argLocation));
  RectTransformExtensions::SetPivot(*rect, argPivot);
  // Clears the depth as well, which the two-component offset below cannot set.
  rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
  rect->SetAnchoredPosition(argOffset);
}

void KVXBadge::SetPosition(const eng::Label& argLabel, Location argLocation, PivotPreset argPivot,
                           const eng::Vector2& argOffset) {
  eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject());
  if (rect == nullptr) return;
  RectTransformExtensions::SetAnchor(*rect, AnchorPreset::MiddleCenter);
  RectTransformExtensions::SetPivot(*rect, argPivot);
  const eng::Rect box = argLabel.Box();
  const eng::TextInfo& info = argLabel.GetTextInfo();
  const eng::Vector2 factor = GetOffsetFactorForLocation(argLocation);
  // Starts at the box centre and moves half the text size towards the location. With box.x -100,
  // box.width 200, text width 60, a right-hand location and offset 5, x is 5 - 100 + 100 + 30 =
  // 35. Box values are used as local coordinates without conversion.
  rect->SetLocalPosition({argOffset.x + box.x + box.width * 0.5f + factor.x * info.width * 0.5f,
                          argOffset.y + box.y + box.height * 0.5f + factor.y * info.height * 0.5f,
                          0.0f});
}

void KVXBadge::ApplyOptions(const KVXBadgeOptions& argOptions) {
  SetPosition(argOptions.badgeLocation(), argOptions.pivotLocation(), argOptions.offset());
  SetScale(argOptions.scale());
  SetTextComponentVisible(argOptions.textVisible());
  // With the flag off the current colour stays, so applying such options later does not restore an
  // earlier one.
  if (argOptions.useCustomColor()) SetImageComponentColor(argOptions.customColor());
}

KVXButtonBadgeOptions::KVXButtonBadgeOptions(float scale) : _scale(scale) {}

KVXButtonBadgeOptions::KVXButtonBadgeOptions(KVXBadge::Location location, PivotPreset pivotPosition)
    : _badgeLocation(location), _pivot(pivotPosition) {}

KVXButtonBadgeOptions::KVXButtonBadgeOptions(const eng::Vector2& positionOffset)
    : _offset(positionOffset) {}

KVXButtonBadgeOptions::KVXButtonBadgeOptions(const eng::Vector2& positionOffset, float scale)
    : _scale(scale), _offset(positionOffset) {}

// The only constructor that takes a template; text visibility and custom colour keep their
// defaults here as well.
KVXButtonBadgeOptions::KVXButtonBadgeOptions(KVXBadge::Location location, PivotPreset pivotPosition,
                                             const eng::Vector2& positionOffset, float scale,
                                             KVXBadge* badgeTemplate)
    : _badgeTemplate(badgeTemplate),
      _scale(scale),
      _offset(positionOffset),
      _badgeLocation(location),
      _pivot(pivotPosition) {}

}  // namespace KVX
