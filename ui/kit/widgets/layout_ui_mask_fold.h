// The fold layout that keeps its items in place and resizes its own rectangle along the
// stacking axis, a clipping mask on its object hiding what lies outside (added when missing).
#pragma once

#include "ui/kit/widgets/layout_ui_fold.h"

namespace Corvel::UI::Component {

class Layout_UI_Mask_Fold : public eng::Cloneable<Layout_UI_Mask_Fold, FoldLayout::Layout_UI_Fold> {
 public:
  // 1 when full and minimum size are equal, else the share of that range still to go.
  float GetCurveTime(const eng::Vector2& targetSize) const;

 protected:
  void OnCreate() override;
  void UpdateRect() override;
  void SetLastSibling(FoldLayout::IItem* item) override;
  void PlayFoldTween() override;
  void PlayUnfoldTween() override;
  void CancelFolding() override;
  void CancelUnfolding() override;

 private:
  void PlaySizeTween(float size, bool fold);
};

}  // namespace Corvel::UI::Component
