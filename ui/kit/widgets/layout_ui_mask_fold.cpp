/*
 * Folds and unfolds by resizing the root rectangle alone. Folding runs the size tween first and
 * switches the items to their folded form once it completes; unfolding switches them and builds
 * the layout first, so the growing rectangle has content to reveal. Both directions share one
 * tween helper, whose completion callback settles the state.
 */
#include "ui/kit/widgets/layout_ui_mask_fold.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_tweens.h"

namespace Corvel::UI::Component {

using FoldLayout::State;

void Layout_UI_Mask_Fold::OnCreate() {
  Layout_UI_Fold::OnCreate();
  if (!GetSceneObject()->GetComponent<eng::RectMask>())
    GetSceneObject()->AddComponent<eng::RectMask>();
}

void Layout_UI_Mask_Fold::UpdateRect() {
  SetRootMainSize(GetExpectedFullSize());
}

void Layout_UI_Mask_Fold::SetLastSibling(FoldLayout::IItem* item) {
  if (item && item->RectTransform()) item->RectTransform()->SetAsLastSibling();
}

// With a full size of 300, a minimum of 100 and a root now at 250, folding to 100 gives 150 / 200
// = 0.75. The range check also keeps the division from meeting zero.
float Layout_UI_Mask_Fold::GetCurveTime(const eng::Vector2& targetSize) const {
  const float range = GetExpectedFullSize() - GetExpectedMinimumSize();
  if (range <= 0.0f || !Root()) return 1.0f;
  const eng::Vector2 size = Root()->SizeDelta();
  const float dx = size.x - targetSize.x, dy = size.y - targetSize.y;
  return std::sqrt(dx * dx + dy * dy) / range;
}

void Layout_UI_Mask_Fold::PlaySizeTween(float size, bool fold) {
  eng::LayoutRect* root = Root();
  if (!root) return;
  const eng::Vector2 target = Settings.Resize(root->SizeDelta(), size);
  const float curve = GetCurveTime(target);
  const float duration = fold ? GetFoldDuration(curve) : GetUnfoldDuration(curve);
  auto tween = eng::UiTweens::SizeDelta(root, target, duration);
  // The component may be gone when the tween ends, so the callback holds a handle and tests it.
  eng::ObjPtr<Layout_UI_Mask_Fold> self(this);
  tween->OnComplete([self, fold] {
    if (!self) return;
    if (fold) self->SetFold();
    self->SetState(fold ? State::Fold : State::Unfold);
  });
  (fold ? FoldTweenOption : UnfoldTweenOption).SetOptions(*tween, curve);
}

void Layout_UI_Mask_Fold::PlayFoldTween() {
  PlaySizeTween(GetExpectedMinimumSize(), true);
}

void Layout_UI_Mask_Fold::PlayUnfoldTween() {
  SetUnfold();
  BuildLayout();
  PlaySizeTween(GetExpectedFullSize(), false);
}

void Layout_UI_Mask_Fold::CancelFolding() {
  if (Root()) eng::TweenManager::Kill(Root(), false);
}

void Layout_UI_Mask_Fold::CancelUnfolding() {
  if (Root()) eng::TweenManager::Kill(Root(), false);
}

}  // namespace Corvel::UI::Component
