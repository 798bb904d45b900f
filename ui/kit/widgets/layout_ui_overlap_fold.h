// The fold layout whose rectangle follows its items: each item beyond the minimum slides along
// the stacking axis to -Offset (under the first items, or over them with Reverse) when folding
// and is given back to its spawner there; unfolding spawns them again and slides them back to
// their places. With nothing beyond the minimum a fold or unfold settles at once.
#pragma once

#include "ui/kit/widgets/layout_ui_fold.h"

namespace Corvel::UI::Component {

class Layout_UI_Overlap_Fold
    : public eng::Cloneable<Layout_UI_Overlap_Fold, FoldLayout::Layout_UI_Fold> {
 public:
  bool Reverse = false;
  float Offset = 0.0f;

  void ForceUpdateRectOnce() { _forceUpdateRectOnce = true; }
  int GetSiblingIndex(int index) const { return Reverse ? ItemCount() - index : index; }
  // The distance between the last holder's fold and unfold positions.
  float GetMaxDistance() const;
  // 0 when that distance is 0, else the share of it the item still has to go.
  float GetCurveTime(const FoldLayout::ItemHolder& holder, const eng::Vector2& target) const;

 protected:
  void Update() override;
  void UpdateRect() override;
  void SetLastSibling(FoldLayout::IItem* item) override;
  void PlayFoldTween() override;
  void PlayUnfoldTween() override;
  void CancelFolding() override;
  void CancelUnfolding() override;

 private:
  void CancelMoves();

  bool _forceUpdateRectOnce = false;
};

}  // namespace Corvel::UI::Component
