#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/animation/kvx_generic_tweener.h"

namespace ZVM::Leagues {

Badge_ZVM_Leagues_Points_Tally::Badge_ZVM_Leagues_Points_Tally(const Badge_ZVM_Leagues_Points_Tally& other)
    : Cloneable(other), badgeImage(other.badgeImage), pointsLabel(other.pointsLabel) {}

std::string Badge_ZVM_Leagues_Points_Tally::FormatPoints(int32_t pointsDelta) {
  if (pointsDelta > 0) return "+" + std::to_string(pointsDelta);
  return std::to_string(pointsDelta);
}

void Badge_ZVM_Leagues_Points_Tally::SetPointsTallyBadgePoints(int32_t pointsDelta) {
  GetSceneObject()->SetActive(true);
  if (eng::Label* label = pointsLabel.Get()) label->SetText(FormatPoints(pointsDelta));
}

void Badge_ZVM_Leagues_Points_Tally::InitiateBadgeTransitionWithOriginImage(eng::Image* origin) {
  eng::LayoutRect* own = GetComponent<eng::LayoutRect>();
  if (origin == nullptr || own == nullptr) return;
  if (eng::Image* image = badgeImage.Get()) image->SetSprite(origin->GetSprite());
  GetTransform()->SetPosition(origin->GetTransform()->Position());
  eng::Vector2 size(0.0f, 0.0f);
  if (auto* rect = origin->GetComponent<eng::LayoutRect>()) size = eng::Vector2(rect->GetRect().width, rect->GetRect().height);
  own->SetSizeDelta(size);
  GetSceneObject()->SetActive(true);
  if (grow_) grow_->Remove(false, false);
  const eng::ObjPtr<eng::LayoutRect> rect(own);
  grow_ = std::make_shared<KVX::Animations::KVXGenericTweener>(
      KVX::Animations::KVXGenericTweener::PerformTweenFunction([rect, size](float t, bool) {
        if (eng::LayoutRect* shown = rect.Get()) {
          const float scale = 1.0f + (BADGE_GROWTH - 1.0f) * t;
          shown->SetSizeDelta(eng::Vector2(size.x * scale, size.y * scale));
        }
      }),
      BADGE_INIT_ANIM_TIME, 0.0f, KVX::KVXITweener::TweenEasing::CubeOut, nullptr, KVX::KVXITweener::PlayStyle::Once,
      nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  grow_->Start();
}

void Badge_ZVM_Leagues_Points_Tally::ForcePointsTallyBadgeToTop() { GetTransform()->SetAsLastSibling(); }

void Badge_ZVM_Leagues_Points_Tally::OnDestroy() {
  if (auto grow = std::move(grow_)) grow->Remove(false, false);
}

void Badge_ZVM_Leagues_Points_Tally::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(badgeImage);
  remap.Remap(pointsLabel);
}

}  // namespace ZVM::Leagues
