/*
 * Moves one badge picture through a two-step transition: it grows on the spot where another image
 * stands, then flies to a destination image. Both steps are one-shot tweens that write size or
 * position to the same rectangle, and isTransitioning_ links them. The flag is set once the growth
 * has started, is required by the flight, and is cleared when the flight ends or the transition is
 * cancelled. The tween callbacks reach the badge and its rectangle through checked object
 * pointers.
 */
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/number_format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/ui/animation/kvx_generic_tweener.h"

namespace ZVM::Leagues {

namespace {

using KVX::Animations::KVXGenericTweener;

eng::Vector2 TallyCentre(const eng::Rect& rect) {
  return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
}

// Both steps share this one-shot cube-out setup; the completion may be null, as it is for the
// growth.
std::shared_ptr<KVXGenericTweener> TallyTween(float duration,
                                              KVXGenericTweener::PerformTweenFunction step,
                                              KVX::KVXTweenerBase::OnTweenCompletedCallback done) {
  return std::make_shared<KVXGenericTweener>(
      std::move(step), duration, 0.0f, KVX::KVXITweener::TweenEasing::CubeOut, std::move(done),
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

}  // namespace

// Only the references are copied. The tweens and the transition flag start empty, so a clone
// cannot stop or finish the original's animation.
Badge_ZVM_Leagues_Points_Tally::Badge_ZVM_Leagues_Points_Tally(
    const Badge_ZVM_Leagues_Points_Tally& other)
    : Cloneable(other),
      tallyBadgeImage(other.tallyBadgeImage),
      tallyBadgePoints(other.tallyBadgePoints) {}

// The three sections are for positive, negative and zero: 12 gives "+12", -5 gives "-5" and 0
// gives "0".
std::string Badge_ZVM_Leagues_Points_Tally::FormatPoints(int32_t pointsDelta) {
  return rt::ToString(static_cast<int>(pointsDelta), "+#;-#;0", rt::Culture::Current());
}

// The picture's own rectangle is preferred; without an image, or without a rectangle on it, the
// badge's rectangle moves instead.
eng::LayoutRect* Badge_ZVM_Leagues_Points_Tally::MovedRect() const {
  if (const eng::Image* image = tallyBadgeImage.Get()) {
    if (auto* rect = image->GetComponent<eng::LayoutRect>()) return rect;
  }
  return GetComponent<eng::LayoutRect>();
}

void Badge_ZVM_Leagues_Points_Tally::SetPointsTallyBadgePoints(int32_t pointsDelta) {
  if (eng::Label* label = tallyBadgePoints.Get()) label->SetText(FormatPoints(pointsDelta));
}

void Badge_ZVM_Leagues_Points_Tally::SetPointsTallyBadgeSprite(
    std::shared_ptr<eng::Sprite> sprite) {
  if (eng::Image* image = tallyBadgeImage.Get()) image->SetSprite(std::move(sprite));
}

void Badge_ZVM_Leagues_Points_Tally::InitiateBadgeTransitionWithOriginImage(eng::Image* origin) {
  if (origin == nullptr) return;
  // Cancelling comes before the rectangle checks, so a call that then finds no rectangle still
  // ends the earlier transition and leaves the badge hidden.
  CancelTransitionAnimation();
  eng::LayoutRect* moved = MovedRect();
  const auto* originRect = origin->GetComponent<eng::LayoutRect>();
  if (moved == nullptr || originRect == nullptr) return;
  SetPointsTallyBadgeSprite(origin->GetSprite());
  const eng::Rect r = KVX::RectTransformExtensions::GetCanvasSpaceRect(*originRect, false);
  const eng::Vector2 size(r.width, r.height);
  const eng::Vector2 endSize(r.width * BADGE_INITIAL_SCALE_MODIFIER,
                             r.height * BADGE_INITIAL_SCALE_MODIFIER);
  const eng::Vector2 centre = TallyCentre(r);
  moved->SetSizeDelta(size);
  // Canvas rectangles count y downwards and anchored positions upwards, hence the minus. An origin
  // at (100, 200) sized 80 by 40 has its centre at (140, 220), so the badge goes to (140, -220)
  // and grows to 120 by 60.
  moved->SetAnchoredPosition(eng::Vector2(centre.x, -centre.y));
  const eng::ObjPtr<eng::LayoutRect> rect(moved);
  badgeInitialAnimation = TallyTween(
      BADGE_INIT_ANIM_TIME,
      [rect, size, endSize](float t, bool) {
        eng::LayoutRect* shown = rect.Get();
        if (shown == nullptr) return;
        const float f = std::clamp(t, 0.0f, 1.0f);
        shown->SetSizeDelta(
            eng::Vector2(size.x + f * (endSize.x - size.x), size.y + f * (endSize.y - size.y)));
      },
      nullptr);
  badgeInitialAnimation->Start();
  SetPointsTallyBadgeActive(true);
  // Set after the early returns, so the flight is refused when no growth was started.
  isTransitioning_ = true;
}

void Badge_ZVM_Leagues_Points_Tally::SetBadgeToTravelToDestination(eng::Image* destination) {
  if (destination == nullptr || !isTransitioning_) return;
  eng::LayoutRect* moved = MovedRect();
  const auto* target = destination->GetComponent<eng::LayoutRect>();
  if (moved == nullptr || target == nullptr) return;
  // The start is measured now, so the flight begins at the size and place the badge has at this
  // moment.
  const eng::Rect c = KVX::RectTransformExtensions::GetCanvasSpaceRect(*moved, false);
  const eng::Rect t = KVX::RectTransformExtensions::GetCanvasSpaceRect(*target, false);
  const eng::Vector2 from = TallyCentre(c);
  const eng::Vector2 to = TallyCentre(t);
  const eng::ObjPtr<eng::LayoutRect> rect(moved);
  const eng::ObjPtr<Badge_ZVM_Leagues_Points_Tally> self(this);
  if (badgeTravelAnimation) badgeTravelAnimation->Remove(false, false);
  badgeTravelAnimation = TallyTween(
      BADGE_TRANSITION_ANIM_TIME,
      [rect, c, t, from, to](float factor, bool) {
        eng::LayoutRect* shown = rect.Get();
        if (shown == nullptr) return;
        const float f = std::clamp(factor, 0.0f, 1.0f);
        shown->SetSizeDelta(
            eng::Vector2(c.width + f * (t.width - c.width), c.height + f * (t.height - c.height)));
        // Halfway from centre (100, 200) to (300, 100) the centre is (200, 150), written as (200,
        // -150).
        shown->SetAnchoredPosition(
            eng::Vector2(from.x + f * (to.x - from.x), -(from.y + f * (to.y - from.y))));
      },
      [self] {
        Badge_ZVM_Leagues_Points_Tally* badge = self.Get();
        if (badge == nullptr) return;
        badge->SetPointsTallyBadgeActive(false);
        badge->isTransitioning_ = false;
      });
  badgeTravelAnimation->Start();
  SetPointsTallyBadgeActive(true);
}

void Badge_ZVM_Leagues_Points_Tally::StopTweens() {
  // Moving the pointer out empties the member before Remove runs, so a second call finds nothing
  // to stop.
  if (auto grow = std::move(badgeInitialAnimation)) grow->Remove(false, false);
  if (auto travel = std::move(badgeTravelAnimation)) travel->Remove(false, false);
}

void Badge_ZVM_Leagues_Points_Tally::CancelTransitionAnimation() {
  if (isTransitioning_) StopTweens();
  SetPointsTallyBadgeActive(false);
  isTransitioning_ = false;
}

void Badge_ZVM_Leagues_Points_Tally::SetPointsTallyBadgeActive(bool active) {
  GetSceneObject()->SetActive(active);
  if (active) ForcePointsTallyBadgeToTop();
}

void Badge_ZVM_Leagues_Points_Tally::ForcePointsTallyBadgeToTop() {
  GetTransform()->SetAsLastSibling();
}

// Stops both tweens without touching the scene object's active state, unlike a cancel.
void Badge_ZVM_Leagues_Points_Tally::OnDestroy() {
  StopTweens();
}

void Badge_ZVM_Leagues_Points_Tally::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(tallyBadgeImage);
  remap.Remap(tallyBadgePoints);
}

}  // namespace ZVM::Leagues
